// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"

#include <QRadialGradient>

namespace artgen {

// Draws the chip icons and the money bag picture with QPainter and hands them over as one list.
// Each picture is painted on a canvas larger than its final size and then passed through
// downscale, so that curves and thin lines come out smooth. The chip icon breaks this path at one
// point: its number is drawn after the shrinking, straight onto the 32-pixel image. paint_chips
// calls the two painters and pairs each result with a file name and the format it is to be saved
// in.
QImage chip_icon(int value) {
    QImage big = canvas(256, 256);
    {
        // The inner block ends this painter before big is read by downscale; Qt wants no painter
        // active on an image that is being used elsewhere.
        QPainter p(&big);
        paint_chip(p, QRectF(2, 2, 252, 252), chip_look(value), QString());
    }
    QImage icon = downscale(big, 32, 32);
    // The value goes on at the final size, where hinting keeps the digits crisp.
    QPainter p(&icon);
    antialias(p);
    QFont f = sans_bold(11);
    // Slightly tightened spacing helps two digits fit inside the 32-pixel face.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    p.setFont(f);
    p.setPen(chip_look(value).text);
    // The box starts half a pixel down, which nudges the centred number to the chip's optical
    // middle.
    p.drawText(QRectF(0, 0.5, 32, 32), Qt::AlignCenter, QString::number(value));
    return icon;
}

QImage money_bag(int w, int h) {
    // Everything is drawn at S times the final size: 73 by 47 becomes a canvas of 292 by 188.
    // Positions are fractions of W and H, while pen widths are multiples of S, so a width of S *
    // 0.9 ends up as 0.9 of a pixel.
    const int S = 4;
    const double W = w * S, H = h * S;
    QImage big = canvas(int(W), int(H));
    QPainter p(&big);
    antialias(p);
    const double cx = W / 2;
    const QColor canvas_light(238, 218, 176), canvas_mid(214, 184, 132), canvas_dark(150, 112, 64);

    // Body of the sack, wide enough to carry the bankroll figure across its middle.
    QPainterPath body;
    // The outline runs from the left of the neck down to the middle of the base, and the last two
    // curves mirror the first two. Change both halves together or the sack becomes lopsided.
    body.moveTo(cx - W * 0.12, H * 0.27);
    body.cubicTo(cx - W * 0.34, H * 0.33, cx - W * 0.49, H * 0.52, cx - W * 0.47, H * 0.76);
    body.cubicTo(cx - W * 0.46, H * 0.95, cx - W * 0.3, H * 0.985, cx, H * 0.985);
    body.cubicTo(cx + W * 0.3, H * 0.985, cx + W * 0.46, H * 0.95, cx + W * 0.47, H * 0.76);
    body.cubicTo(cx + W * 0.49, H * 0.52, cx + W * 0.34, H * 0.33, cx + W * 0.12, H * 0.27);
    body.closeSubpath();
    QRadialGradient shade(QPointF(cx - W * 0.08, H * 0.58), W * 0.55);
    shade.setColorAt(0.0, canvas_light);
    shade.setColorAt(0.55, canvas_mid);
    shade.setColorAt(1.0, canvas_dark);
    p.setPen(QPen(QColor(96, 66, 30), S * 0.9));
    p.setBrush(shade);
    p.drawPath(body);

    // Folds gathered towards the neck.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 112, 64, 150), S * 0.7, Qt::SolidLine, Qt::RoundCap));
    // The sign in side mirrors both folds about cx, so one set of numbers serves left and right.
    for (int side : {-1, 1}) {
        QPainterPath fold;
        fold.moveTo(cx + side * W * 0.06, H * 0.32);
        fold.quadTo(cx + side * W * 0.22, H * 0.42, cx + side * W * 0.3, H * 0.62);
        p.drawPath(fold);
        QPainterPath fold2;
        fold2.moveTo(cx + side * W * 0.02, H * 0.33);
        fold2.quadTo(cx + side * W * 0.1, H * 0.45, cx + side * W * 0.12, H * 0.56);
        p.drawPath(fold2);
    }

    // The gathered top above the tie.
    QPainterPath top;
    top.moveTo(cx - W * 0.08, H * 0.25);
    top.cubicTo(cx - W * 0.2, H * 0.18, cx - W * 0.19, H * 0.05, cx - W * 0.14, H * 0.02);
    top.quadTo(cx - W * 0.07, H * 0.09, cx - W * 0.03, H * 0.03);
    top.quadTo(cx + W * 0.02, H * 0.1, cx + W * 0.07, H * 0.02);
    top.quadTo(cx + W * 0.11, H * 0.08, cx + W * 0.15, H * 0.03);
    top.cubicTo(cx + W * 0.2, H * 0.07, cx + W * 0.19, H * 0.18, cx + W * 0.08, H * 0.25);
    top.closeSubpath();
    QLinearGradient top_shade(cx - W * 0.2, 0, cx + W * 0.2, 0);
    top_shade.setColorAt(0.0, canvas_dark);
    top_shade.setColorAt(0.45, canvas_light);
    top_shade.setColorAt(1.0, canvas_mid.darker(115));
    p.setPen(QPen(QColor(96, 66, 30), S * 0.9));
    p.setBrush(top_shade);
    p.drawPath(top);

    // The cord round the neck, with its knot.
    const QRectF cord(cx - W * 0.13, H * 0.22, W * 0.26, H * 0.08);
    QLinearGradient rope(cord.topLeft(), cord.bottomLeft());
    rope.setColorAt(0.0, QColor(190, 60, 40));
    rope.setColorAt(0.5, QColor(140, 30, 20));
    rope.setColorAt(1.0, QColor(90, 16, 10));
    p.setPen(QPen(QColor(70, 12, 8), S * 0.6));
    p.setBrush(rope);
    p.drawRoundedRect(cord, cord.height() / 2, cord.height() / 2);
    p.setPen(QPen(QColor(220, 110, 80, 160), S * 0.5));
    // Five slanted strands at sixths of the cord's width; i stops short of 0 and 6, where the
    // rounded ends are.
    for (int i = 1; i < 6; ++i) {
        const double x = cord.left() + cord.width() * i / 6.0;
        p.drawLine(QPointF(x - S, cord.top() + S), QPointF(x + S, cord.bottom() - S));
    }
    p.setPen(QPen(QColor(140, 30, 20), S * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + W * 0.1, H * 0.28), QPointF(cx + W * 0.16, H * 0.38));
    p.drawLine(QPointF(cx + W * 0.11, H * 0.28), QPointF(cx + W * 0.2, H * 0.34));
    // The painter has to finish before downscale reads big.
    p.end();
    return downscale(big, w, h);
}

Pictures paint_chips() {
    Pictures out;
    out.push_back({QStringLiteral("wht_Coin.ico"), chip_icon(10), Format::Ico});
    out.push_back({QStringLiteral("red_Coin.ico"), chip_icon(25), Format::Ico});
    out.push_back({QStringLiteral("blu_Coin.ico"), chip_icon(50), Format::Ico});
    out.push_back({QStringLiteral("moneybag.png"), money_bag(73, 47), Format::Png});
    return out;
}

} // namespace artgen
