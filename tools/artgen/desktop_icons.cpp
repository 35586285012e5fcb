// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the desktop entry's icon in the sizes of the hicolor theme.
//
//   jkv_icons --out DIR --name NAME --sizes N[,N...]
//
// writes DIR/NxN/apps/NAME.png for every size: the program's red chip with its gold J, from
// 48 pixels on with an ace and a king fanned behind it.

#include "command_line.h"
#include "paint_kit.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

using namespace artgen;

namespace {

// A card on a 1024 canvas, turned about its lower middle so the pair fans out.
void fanned_card(QPainter& p, const QString& rank, int suit, double angle) {
    p.save();
    p.translate(512, 820);
    p.rotate(angle);
    const QRectF r(-210, -760, 420, 590);
    p.setPen(QPen(QColor(52, 52, 62), 14));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(r, 46, 46);
    const QColor ink = suit_is_red(suit) ? QColor(200, 16, 32) : QColor(20, 20, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(text_path(rank, serif_bold(190), QPointF(r.left() + 92, r.top() + 120)));
    p.drawPath(suit_path(suit, QRectF(r.left() + 42, r.top() + 222, 100, 104)));
    p.restore();
}

QImage icon(int size) {
    QImage big = canvas(1024, 1024);
    QPainter p(&big);
    antialias(p);
    const bool with_cards = size >= 48;
    if (with_cards) {
        fanned_card(p, QStringLiteral("A"), 3, -20);
        fanned_card(p, QStringLiteral("K"), 2, 20);
    }
    // Alone, the chip fills the square; with the cards, it sits in front of their lower half.
    const QRectF chip = with_cards ? QRectF(232, 424, 560, 560) : QRectF(24, 24, 976, 976);
    paint_chip(p, chip, chip_look(25), QString());
    const double r = chip.width() / 2;
    // Small sizes keep the letter large and its outline heavy so that it still reads.
    const double letter = size <= 24 ? r * 1.25 : r * 0.95;
    const double outline = size <= 24 ? r * 0.08 : r * 0.035;
    draw_fancy_text(
        p, QStringLiteral("J"), serif_bold(letter), chip.center() + QPointF(0, r * 0.02),
        gold_gradient(chip.center() - QPointF(0, r * 0.5), chip.center() + QPointF(0, r * 0.5)),
        QColor(80, 20, 0), outline, 0);
    p.end();
    return downscale(big, size, size).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString out = arg_after(args, QStringLiteral("--out"));
    const QString name = arg_after(args, QStringLiteral("--name"));
    const QStringList sizes =
        arg_after(args, QStringLiteral("--sizes")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (out.isEmpty() || name.isEmpty() || sizes.isEmpty()) {
        std::fprintf(stderr, "usage: jkv_icons --out DIR --name NAME --sizes N[,N...]\n");
        return 2;
    }
    int failures = 0;
    for (const QString& text : sizes) {
        const int size = text.toInt();
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "jkv_icons: no icon of size %s\n", qPrintable(text));
            ++failures;
            continue;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(dir) || !icon(size).save(dir + QLatin1Char('/') + name + ".png")) {
            std::fprintf(stderr, "jkv_icons: cannot write the %d pixel icon\n", size);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
