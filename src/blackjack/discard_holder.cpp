// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/discard_holder.h"

#include "blackjack/blackjack_layout.h"
#include "cards/cardback_art.h"
#include "shell/data_files.h"
#include "shell/twips.h"

#include <QLinearGradient>
#include <QPainter>

namespace jkv::blackjack {

using namespace blackjack_layout;

// Draws the holder as a stack of translucent and solid layers that lets mouse events through. The
// constructor loads the card back once; load_back() can be called again later, and its update()
// schedules a repaint with the new picture.
DiscardHolder::DiscardHolder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("discard_holder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    load_back();
}

void DiscardHolder::load_back() {
    back_ = load_data_picture(QStringLiteral("cardback.bmp"));
    // Without a readable picture a painted back is used instead.
    if (back_.isNull())
        back_ = painted_cardback(0);
    update();
}

void DiscardHolder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The layout sizes are in twips, so dividing by kTwipsPerPixel gives the size at 100 %; a
    // widget twice that wide draws at scale 2.
    p.scale(width() / (kDiscardWidth / kTwipsPerPixel),
            height() / (kDiscardHeight / kTwipsPerPixel));
    const QRectF box(0, 0, 58, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(box.translated(2, 3), 4, 4);
    // Six played cards lying a little askew, each showing the back.
    for (int i = 0; i < 6; ++i) {
        // The sixth card (i = 5) starts at 9, 9.5 and ends at 53, 37.5, still inside the 58 by 40
        // box.
        const QRectF card(box.left() + 6 + i * 0.6, box.top() + 5 + i * 0.9, box.width() - 14,
                          box.height() - 12);
        p.setPen(QPen(QColor(240, 240, 240), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 3, 3);
        p.drawImage(card.adjusted(2, 2, -2, -2), back_);
    }
    // Painted last, so that the cards show through it.
    QLinearGradient acrylic(box.topLeft(), box.topRight());
    acrylic.setColorAt(0.0, QColor(60, 60, 70, 90));
    acrylic.setColorAt(0.5, QColor(200, 210, 230, 30));
    acrylic.setColorAt(1.0, QColor(40, 40, 50, 90));
    p.setPen(QPen(QColor(200, 205, 220, 170), 1.2));
    p.setBrush(acrylic);
    p.drawRoundedRect(box, 4, 4);
}

} // namespace jkv::blackjack
