// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_clip.h"

#include "cards/card.h"
#include "shell/data_files.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

namespace jkv {

// Supplies card faces either as cells of a strip picture or, when that cannot be read, as faces
// painted here. load starts the read and usually answers from the file's header, leaving the
// result pending in reading_. The first has_strip, cell_size or cell call then goes through
// take_strip, which waits for the picture and hands it to strip_. A true from load is therefore no
// promise: the strip may still fail, and cell then falls back to plain faces.
bool CardClip::load() {
    const QString name = QStringLiteral("Cards.bmp");
    strip_.set_picture(QImage());
    reading_ = load_data_picture_later(name);
    // Whether there is a strip to read, from its header alone; a file damaged further on shows
    // when it is cut.
    const QSize size = picture_file_size(data_file(name));
    // At least one pixel for each of 13 columns and 4 rows; otherwise the answer waits for the
    // full read.
    if (size.isValid() && size.width() >= 13 && size.height() >= 4)
        return true;
    take_strip();
    return strip_.is_loaded();
}

bool CardClip::load_file(const QString& path) {
    // Drops a pending read, whose picture would otherwise replace this file's at the next
    // take_strip.
    reading_ = {};
    return strip_.load(path);
}

void CardClip::take_strip() const {
    if (!reading_.valid())
        return;
    // Blocks until the read is done. Clearing reading_ afterwards makes this happen once per load.
    const QImage picture = reading_.get();
    reading_ = {};
    strip_.set_picture(picture);
}

QPixmap CardClip::cell(int code) const {
    if (!is_card_code(code))
        return {};
    if (has_strip())
        return strip_.cell(code);
    return QPixmap::fromImage(plain_card_face(code, kPlainFaceSize, picture_density()));
}

QImage plain_card_face(int code, QSize size, double density) {
    QImage face = density_canvas(size, density);
    face.fill(Qt::white);
    if (!is_card_code(code))
        return face;
    QPainter p(&face);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(face.rect().adjusted(0, 0, -1, -1));

    const int suit = card_suit(code);
    p.setPen(is_red_suit(suit) ? QColor(200, 0, 0) : Qt::black);
    static const QChar kSuitSigns[4] = {QChar(0x2663), QChar(0x2666), QChar(0x2665), QChar(0x2660)};
    const QString rank = QString::fromStdString(rank_symbol(card_rank(code)));
    const int h = size.height();

    QFont corner(QStringLiteral("Liberation Sans"));
    // Text sizes are shares of the height with a floor: 73 pixels give 16, while 30 give 6, raised
    // to 8.
    corner.setPixelSize(std::max(8, h * 16 / 73));
    corner.setBold(true);
    p.setFont(corner);
    p.drawText(QRect(3, 2, size.width() - 6, h / 4), Qt::AlignLeft | Qt::AlignTop,
               rank + kSuitSigns[suit]);

    QFont sign(QStringLiteral("Liberation Sans"));
    sign.setPixelSize(std::max(10, h * 30 / 73));
    p.setFont(sign);
    p.drawText(QRect(0, h / 5, size.width(), h / 2), Qt::AlignCenter, QString(kSuitSigns[suit]));

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(std::max(7, h * 10 / 73));
    p.setFont(name);
    p.drawText(QRect(1, h * 3 / 4 - 2, size.width() - 2, h / 4),
               Qt::AlignHCenter | Qt::AlignVCenter,
               QCoreApplication::translate("Card", suit_name(suit).c_str()));
    p.end();
    return shown_at_table_size(face);
}

} // namespace jkv
