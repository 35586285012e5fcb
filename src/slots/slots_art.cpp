// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/slots_art.h"

#include "chips/picture.h"
#include "shell/twips.h"
#include "slots/outcome.h"

#include <QPainter>
#include <QPainterPath>

namespace jkv {
namespace slot_machine {

// Paints the slot machine's artwork with QPainter: single symbols, the two symbol strips, the
// payoff sign and the cabinet. The three functions that return a pixmap share one path: loaded_or
// asks load_picture for a bitmap by name and, when that comes back null, calls the matching
// painter function instead. Both strip painters place their symbols through this function, so a
// change to a symbol's shape shows in the reels and in the payoff table alike. No pixmap is kept
// here between calls. paint_cabinet stands apart: it draws straight onto the caller's painter and
// loads nothing.
void paint_symbol(QPainter& p, const QRectF& box, int code) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The margins are fractions of the box, so a symbol scales with it. A 50 x 50 box gives an r
    // of 32 x 38 starting at (9, 6); a 50 x 35 payoff cell gives 32 x 26.6.
    const QRectF r = box.adjusted(box.width() * 0.18, box.height() * 0.12, -box.width() * 0.18,
                                  -box.height() * 0.12);
    const QPointF c = r.center();
    p.setPen(QPen(Qt::black, 1));
    switch (code) {
    case kBar: {
        p.setBrush(Qt::black);
        const QRectF bar(r.left(), c.y() - r.height() * 0.3, r.width(), r.height() * 0.6);
        p.drawRect(bar);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        // In a 50 x 50 box the bar is 22.8 high and the text 18 pixels. The floor of 6 keeps the
        // size positive for tiny boxes, since QFont does not accept a pixel size of zero.
        f.setPixelSize(std::max(6, static_cast<int>(bar.height() * 0.8)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(bar, Qt::AlignCenter, QStringLiteral("BAR"));
        break;
    }
    case kLemon:
        p.setBrush(QColor(250, 230, 40));
        p.drawEllipse(r.adjusted(0, r.height() * 0.1, 0, -r.height() * 0.1));
        break;
    case kBell: {
        QPainterPath bell;
        bell.moveTo(r.left(), r.bottom() - r.height() * 0.1);
        bell.cubicTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5, r.left(), r.top(),
                     c.x(), r.top());
        bell.cubicTo(r.right(), r.top(), r.right() - r.width() * 0.2, r.top() + r.height() * 0.5,
                     r.right(), r.bottom() - r.height() * 0.1);
        // Closing the path draws the straight rim from the right foot back to the left one.
        bell.closeSubpath();
        p.setBrush(QColor(230, 180, 30));
        p.drawPath(bell);
        // Drawn after the bell so that it overlaps the rim. It reaches 0.05 of r's height below r,
        // which the 12% margin of the box absorbs.
        p.drawEllipse(QPointF(c.x(), r.bottom() - r.height() * 0.05), r.width() * 0.1,
                      r.height() * 0.1);
        break;
    }
    case kCherries: {
        p.setPen(QPen(QColor(30, 120, 30), 1.5));
        const QPointF top(c.x() + r.width() * 0.1, r.top());
        const QPointF a(r.left() + r.width() * 0.28, r.bottom() - r.height() * 0.25);
        const QPointF b(r.right() - r.width() * 0.28, r.bottom() - r.height() * 0.25);
        // The stems go first so that the fruits cover their lower ends.
        p.drawLine(top, a);
        p.drawLine(top, b);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(210, 20, 30));
        // With r at 32 x 38 the radius is 8 and the centres are about 14 apart, so the right
        // cherry slightly overlaps the left.
        const double rad = std::min(r.width(), r.height()) * 0.25;
        p.drawEllipse(a, rad, rad);
        p.drawEllipse(b, rad, rad);
        break;
    }
    case kOrange:
        p.setBrush(QColor(250, 140, 20));
        // A true circle as wide as r is high: 38 in a 50 x 50 box, 3 beyond r on either side but
        // still inside the box.
        p.drawEllipse(QRectF(c.x() - r.height() / 2, r.top(), r.height(), r.height()));
        break;
    case kPlum:
        p.setBrush(QColor(120, 40, 150));
        p.drawEllipse(r.adjusted(r.width() * 0.1, 0, -r.width() * 0.1, 0));
        break;
    // An unknown code paints nothing, but still reaches the restore() that balances the save()
    // above.
    default:
        break;
    }
    p.restore();
}

namespace {
QPixmap painted_reel_strip() {
    QPixmap strip(50, 400);
    strip.fill(Qt::white);
    QPainter p(&strip);
    // Each symbol is 50 high and so spans two of the strip's 25-high cells: symbol s fills cells
    // 2s and 2s + 1. The last two symbols repeat the first two.
    const int codes[8] = {kBar, kLemon, kBell, kCherries, kOrange, kPlum, kBar, kLemon};
    for (int s = 0; s < 8; ++s)
        paint_symbol(p, QRectF(0, s * 50, 50, 50), codes[s]);
    return strip;
}

QPixmap painted_payoff_strip() {
    QPixmap strip(50, 300);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    // Runs parallel to kPayoffRows, so both must keep the same order. The last cell ends at 258 +
    // 35 = 293, inside the 300 of the strip.
    const int codes[6] = {kLemon, kBell, kCherries, kOrange, kPlum, kBar};
    for (int i = 0; i < 6; ++i)
        paint_symbol(p, QRectF(0, kPayoffRows[i], 50, kPayoffCellHeight), codes[i]);
    return strip;
}

QPixmap painted_sign() {
    QPixmap sign(230, 44);
    sign.fill(QColor(20, 20, 90));
    QPainter p(&sign);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(QColor(250, 215, 60));
    p.drawText(sign.rect(), Qt::AlignCenter, QStringLiteral("PAYOFFS"));
    return sign;
}

QPixmap loaded_or(const char* name, QPixmap (*paint)()) {
    const QPixmap pic = load_picture(QString::fromLatin1(name));
    if (!pic.isNull())
        return pic;
    QPixmap painted = paint();
    // Set only after painting, so the painter functions work in plain pixels. With a table_scale()
    // of 2 the ratio is 0.5 and a 50-pixel-wide strip measures 100 logical pixels.
    painted.setDevicePixelRatio(1.0 / table_scale());
    return painted;
}
} // namespace

QPixmap reel_strip() {
    return loaded_or("slots_reels.bmp", painted_reel_strip);
}
QPixmap payoff_strip() {
    return loaded_or("slots_payoffs.bmp", painted_payoff_strip);
}
QPixmap payoff_sign() {
    return loaded_or("slots_sign.bmp", painted_sign);
}

// Only the curtains follow box; the cabinet's parts have fixed coordinates, so moving box does not
// move them.
void paint_cabinet(QPainter& p, const QRect& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Curtains: dark red folds.
    for (int x = box.left(); x < box.right(); x += 20) {
        // The gradient is in painter coordinates, not relative to the filled rectangle, so each
        // fold needs its own one starting at its x.
        QLinearGradient g(x, 0, x + 20, 0);
        g.setColorAt(0, QColor(110, 0, 10));
        g.setColorAt(0.5, QColor(190, 20, 30));
        g.setColorAt(1, QColor(110, 0, 10));
        p.fillRect(QRect(x, box.top(), 20, box.height()), g);
    }
    // The cabinet: chrome body, top with the coin slot, reel panel and the tray at the foot.
    const QRectF body(238, 40, 268, 400);
    QLinearGradient chrome(body.left(), 0, body.right(), 0);
    chrome.setColorAt(0, QColor(120, 120, 130));
    chrome.setColorAt(0.5, QColor(225, 225, 235));
    chrome.setColorAt(1, QColor(110, 110, 120));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(chrome);
    // The parts are painted back to front: the top piece, the panel, the tray and the socket each
    // overlap the body and must come after it.
    p.drawRoundedRect(body, 18, 18);
    p.setBrush(QColor(170, 130, 40));
    p.drawRoundedRect(QRectF(290, 4, 80, 46), 10, 10);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(322, 12, 16, 30), 4, 4);
    p.setBrush(QColor(150, 20, 20));
    p.drawRoundedRect(QRectF(248, 100, 248, 110), 8, 8);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(275, 390, 143, 44), 8, 8);
    // The arm's socket on the cabinet's side.
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(500, 360, 50, 30), 6, 6);
    p.restore();
}

} // namespace slot_machine
} // namespace jkv
