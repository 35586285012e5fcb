// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
// Supplies the surfaces, fonts, colours, shapes and materials that the pictures are painted from.
// The paint factor here is shared by the whole program: set_paint_factor() must run before a
// picture is begun, and canvas(), texture() and downscale() then make images with that many times
// the pixels and a matching device pixel ratio. Painters can therefore go on drawing in 1x
// coordinates. Felt and wood are computed pixel by pixel, so they divide by the factor themselves
// to keep their patterns the same size. Chips, suits and lettering are drawn as paths, which stay
// sharp at a larger factor.
int g_paint_factor = 1;
}

// A factor below 1 becomes 1, so that no image gets an empty size and no division by the factor
// meets zero. Images made earlier keep their old ratio, so the factor must not change in the
// middle of a picture.
void set_paint_factor(int factor) {
    g_paint_factor = std::max(1, factor);
}

int paint_factor() {
    return g_paint_factor;
}

// Takes 1x sizes: 65 by 73 at factor 2 becomes 130 by 146 pixels, on which a painter still uses
// coordinates up to 65 and 73. The format has alpha, so the fill may be transparent.
QImage canvas(int w, int h, const QColor& fill) {
    QImage img(w * g_paint_factor, h * g_paint_factor, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_paint_factor);
    img.fill(fill);
    return img;
}

// The pixels start out undefined, and the caller has to write them all. The width() and height()
// of the result count real pixels, not 1x ones, which is what the loops in paint_felt() and
// paint_wood() run over.
QImage texture(QSize size, QImage::Format format) {
    QImage img(size * g_paint_factor, format);
    img.setDevicePixelRatio(g_paint_factor);
    return img;
}

// The wanted size is in 1x pixels, while the source is measured in its real ones, whatever its
// ratio. A source smaller than the target is enlarged by the last step.
QImage downscale(const QImage& big, int w, int h) {
    // Halving in steps averages every source pixel, which one large smooth step does not.
    QImage img = big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    w *= g_paint_factor;
    h *= g_paint_factor;
    // Stops before either side would fall below the target. At factor 1, 1040 by 1168 reaches 65
    // by 73 in four halvings; at factor 3 the target is 195 by 219, so two halvings give 260 by
    // 292 and the step below does the rest.
    while (img.width() >= 2 * w && img.height() >= 2 * h)
        img = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    if (img.width() != w || img.height() != h)
        img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Set last, so that the result carries the current factor and not a ratio brought along from
    // the source.
    img.setDevicePixelRatio(g_paint_factor);
    return img;
}

// Lays the picture over an opaque background, for formats and steps that cannot keep transparency.
QImage flatten(const QImage& img, const QColor& background) {
    QImage out(img.size(), QImage::Format_RGB32);
    // The ratio must match before the painter starts. Otherwise a picture of ratio 2 would be
    // drawn at half its size in the corner.
    out.setDevicePixelRatio(img.devicePixelRatio());
    out.fill(background);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.end();
    return out;
}

// Gives each pixel the nearest palette entry on its own, without spreading the error to its
// neighbours. Alpha plays no part in the choice, and an index is stored in one byte, so the
// palette can have at most 256 entries.
QImage to_palette(const QImage& img, const QVector<QRgb>& palette) {
    const QImage src = img.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setDevicePixelRatio(img.devicePixelRatio());
    out.setColorTable(palette);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            int best = 0;
            // Minus one means that no entry has been tried yet, so the first is taken whatever its
            // distance.
            long best_d = -1;
            for (int i = 0; i < palette.size(); ++i) {
                const long dr = qRed(line[x]) - qRed(palette[i]);
                const long dg = qGreen(line[x]) - qGreen(palette[i]);
                const long db = qBlue(line[x]) - qBlue(palette[i]);
                // Squared differences weighted by channel: being off by 10 costs 400 in green, 300
                // in red and 200 in blue, so a mismatch in green is avoided first.
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                // A strict comparison, so among equally near or duplicate entries the lowest index
                // wins.
                if (best_d < 0 || d < best_d) {
                    best_d = d;
                    best = i;
                }
            }
            dst[x] = static_cast<uchar>(best);
        }
    }
    return out;
}

// The hints stay on the painter until it is restored or ended. The last one smooths images that
// are drawn at another size, such as those Scene::put() stretches.
void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString& family, double pixel_size, int weight, bool italic) {
    QFont f(family);
    // Rounded to whole pixels and never below 1, since QFont does not accept a size of zero. The
    // size is in 1x pixels; the image's device pixel ratio enlarges the glyphs.
    f.setPixelSize(std::max(1, int(std::lround(pixel_size))));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont serif_bold(double pixel_size) {
    return font(QStringLiteral("DejaVu Serif"), pixel_size, QFont::Bold);
}

QFont sans_bold(double pixel_size) {
    return font(QStringLiteral("Liberation Sans"), pixel_size, QFont::Bold);
}

// The dark band just past the middle, between two lighter ones, is what makes the colour look like
// polished metal. Beyond the two points the end colours simply continue.
QLinearGradient gold_gradient(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(255, 244, 180));
    g.setColorAt(0.35, QColor(242, 196, 72));
    g.setColorAt(0.55, QColor(184, 128, 24));
    g.setColorAt(0.8, QColor(236, 190, 80));
    g.setColorAt(1.0, QColor(150, 98, 18));
    return g;
}

QLinearGradient chrome_gradient(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(250, 250, 252));
    g.setColorAt(0.3, QColor(190, 194, 202));
    g.setColorAt(0.5, QColor(110, 114, 124));
    g.setColorAt(0.7, QColor(210, 214, 222));
    g.setColorAt(1.0, QColor(130, 134, 142));
    return g;
}

// Gives a at t = 0 and b at t = 1, alpha included: reds of 200 and 100 at 0.25 make 175. Clamping
// t keeps the channels between the two colours.
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

namespace {

// Outlines in a box from 0 to 1 with y pointing down, for suit_path() to stretch. Numbers other
// than 1, 2 and 3 give clubs. The shapes are mirrored about x = 0.5, so a point changed on one
// side needs its partner at 1 - x changed too.
QPainterPath unit_suit(int suit) {
    QPainterPath path;
    switch (suit) {
    case 2: // hearts
        path.moveTo(0.5, 0.98);
        path.cubicTo(0.38, 0.8, 0.0, 0.6, 0.0, 0.3);
        path.cubicTo(0.0, 0.1, 0.14, 0.0, 0.27, 0.0);
        path.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.2);
        path.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
        path.cubicTo(0.86, 0.0, 1.0, 0.1, 1.0, 0.3);
        path.cubicTo(1.0, 0.6, 0.62, 0.8, 0.5, 0.98);
        break;
    case 1: // diamonds
        // Spans 0.1 to 0.9 across, so a diamond comes out narrower than its box.
        path.moveTo(0.5, 0.0);
        path.quadTo(0.66, 0.28, 0.9, 0.5);
        path.quadTo(0.66, 0.72, 0.5, 1.0);
        path.quadTo(0.34, 0.72, 0.1, 0.5);
        path.quadTo(0.34, 0.28, 0.5, 0.0);
        break;
    case 3: // spades
        path.moveTo(0.5, 0.0);
        path.cubicTo(0.38, 0.2, 0.0, 0.36, 0.0, 0.6);
        path.cubicTo(0.0, 0.78, 0.13, 0.86, 0.26, 0.86);
        path.cubicTo(0.36, 0.86, 0.43, 0.81, 0.47, 0.74);
        path.quadTo(0.45, 0.92, 0.32, 1.0);
        path.lineTo(0.68, 1.0);
        path.quadTo(0.55, 0.92, 0.53, 0.74);
        path.cubicTo(0.57, 0.81, 0.64, 0.86, 0.74, 0.86);
        path.cubicTo(0.87, 0.86, 1.0, 0.78, 1.0, 0.6);
        path.cubicTo(1.0, 0.36, 0.62, 0.2, 0.5, 0.0);
        break;
    default: { // clubs
        QPainterPath lobes;
        lobes.addEllipse(QPointF(0.5, 0.235), 0.235, 0.235);
        lobes.addEllipse(QPointF(0.235, 0.58), 0.235, 0.235);
        lobes.addEllipse(QPointF(0.765, 0.58), 0.235, 0.235);
        QPainterPath middle;
        // Fills the gap between the three lobes, which would otherwise show as a hole in the
        // middle.
        middle.addEllipse(QPointF(0.5, 0.5), 0.17, 0.17);
        QPainterPath stem;
        stem.moveTo(0.47, 0.55);
        stem.quadTo(0.46, 0.9, 0.3, 1.0);
        stem.lineTo(0.7, 1.0);
        stem.quadTo(0.54, 0.9, 0.53, 0.55);
        stem.closeSubpath();
        // Joins the pieces into one outline, so that a stroke along it does not show the circles'
        // edges inside the shape.
        QPainterPath all;
        all.setFillRule(Qt::WindingFill);
        for (const QPainterPath& piece : {lobes, middle, stem})
            all = all.united(piece);
        path = all.simplified();
        break;
    }
    }
    path.closeSubpath();
    return path;
}

} // namespace

// QTransform applies the last call to a point first, so points are scaled and then moved. In a box
// at (10, 20) of 30 by 40, the unit point (0.5, 1) lands on (25, 60). A box that is not square
// stretches the suit.
QPainterPath suit_path(int suit, const QRectF& box) {
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(unit_suit(suit));
}

// Must agree with the numbering in unit_suit(), where 1 is diamonds and 2 is hearts.
bool suit_is_red(int suit) {
    return suit == 1 || suit == 2;
}

// Centres the ink of the text, not its line box or baseline. If the glyphs cover (1, -10) to (21,
// 0), their middle is (11, -5), and a centre of (50, 50) moves them by (39, 55). An empty text
// gives an empty path.
QPainterPath text_path(const QString& text, const QFont& f, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

// Paints from back to front: shadow, outline, fill. A shadow or outline width of 0 leaves that
// layer out.
void draw_fancy_text(QPainter& p, const QString& text, const QFont& f, QPointF centre,
                     const QBrush& fill, const QColor& outline, double outline_width,
                     double shadow) {
    const QPainterPath path = text_path(text, f, centre);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow > 0) {
        // Four faint copies, each a quarter of the shadow further right and down. Where all four
        // overlap they darken the ground by about 58 percent, and towards the far edge fewer
        // overlap, so the shadow fades out.
        for (int i = 1; i <= 4; ++i) {
            const double d = shadow * i / 4.0;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 50));
            p.drawPath(path.translated(d, d));
        }
    }
    if (outline_width > 0) {
        // The pen runs centred on the path and the fill drawn afterwards covers its inner half, so
        // twice the width leaves outline_width showing outside the letters.
        p.setPen(QPen(outline, outline_width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Computes a lit, woven surface at the full pixel grid and draws it at r. The random numbers come
// from one generator, first for the streaks and then one for each pixel, so an added draw would
// change the values that follow.
void paint_felt(QPainter& p, const QRect& r, const QColor& base, std::uint32_t seed) {
    QImage tex = texture(r.size(), QImage::Format_RGB32);
    Noise noise(seed);
    const int f = g_paint_factor;
    // The light is centred a little above the middle and falls off with the square of the
    // distance. On a square it goes from 1.12 at the centre to about 0.86 in the bottom corners,
    // before the noise.
    const double cx = tex.width() / 2.0, cy = tex.height() * 0.42;
    const double reach = std::hypot(tex.width() * 0.62, tex.height() * 0.75);
    // One strength for each diagonal line of the weave. Pixels with the same x + y share one value
    // and those with the same x - y another, which makes two crossing sets of fibres. The extra 2
    // keeps the size above zero for the modulo below, and the 2 * height added to x - y there
    // keeps that index from going negative.
    std::vector<double> streak(static_cast<size_t>(tex.width() + tex.height()) + 2);
    for (double& s : streak)
        s = noise.range(-1.0, 1.0);
    for (int y = 0; y < tex.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(tex.scanLine(y));
        for (int x = 0; x < tex.width(); ++x) {
            const double fine = noise.range(-1.0, 1.0);
            // Fibres a 1x pixel wide whatever the factor: the finer grid draws them smoother.
            const double fibre =
                streak[static_cast<size_t>((x + y) / f) % streak.size()] * 0.5 +
                streak[static_cast<size_t>((x + 2 * tex.height() - y) / f) % streak.size()] * 0.5;
            const double d = std::hypot(x - cx, y - cy) / reach;
            const double light = 1.12 - 0.42 * d * d + fine * 0.035 + fibre * 0.025;
            // The light can reach 1.18 with both noises at their highest, which would push a
            // channel above 216 past 255, so the result is clamped.
            line[x] = qRgb(std::clamp(int(base.red() * light), 0, 255),
                           std::clamp(int(base.green() * light), 0, 255),
                           std::clamp(int(base.blue() * light), 0, 255));
        }
    }
    p.drawImage(r.topLeft(), tex);
}

// Computes the grain for the whole bounds and lets the clip cut it to the area. The pattern is
// counted from the corner of the bounds, so moving the piece moves its grain along with it.
void paint_wood(QPainter& p, const QPainterPath& area, const QRectF& bounds, const QColor& light,
                const QColor& dark, std::uint32_t seed) {
    // Grows the bounds outwards to whole pixels, so that the texture reaches under the partly
    // covered edges of the area.
    const QRect box = bounds.toAlignedRect();
    if (box.isEmpty())
        return;
    QImage tex = texture(box.size(), QImage::Format_RGB32);
    const double f = g_paint_factor;
    Noise noise(seed);
    // Random starting points for the waves, nearly a full turn wide, so that different seeds give
    // differently placed grain.
    const double ph1 = noise.range(0, 6.28), ph2 = noise.range(0, 6.28), ph3 = noise.range(0, 6.28);
    // Grain lines run along x and wander; a slow figure and fine pores break up the stripes.
    std::vector<double> pores(size_t(box.width()) * 3 + 7);
    for (double& v : pores)
        v = noise.range(-1, 1);
    for (int py = 0; py < tex.height(); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(tex.scanLine(py));
        // Back to 1x units, so that the grain keeps its width at larger factors and just gets
        // smoother.
        const double y = py / f;
        for (int px = 0; px < tex.width(); ++px) {
            const double x = px / f;
            // Pushes the grain lines up or down by at most 18 pixels, in slow waves along x.
            const double warp = 9.0 * std::sin(x * 0.006 + ph1) + 3.0 * std::sin(x * 0.021 + ph2) +
                                6.0 * std::sin(y * 0.013 + x * 0.004 + ph3);
            // One light and dark cycle takes about 39 pixels down the board; the figure below
            // takes about 140, so the two do not repeat in step.
            const double g = 0.5 + 0.5 * std::sin((y + warp) * 0.16);
            const double figure = 0.5 + 0.5 * std::sin((y + 2 * warp) * 0.045 + ph2);
            // One value for each 1x pixel. Multiplying by 3 and 7 spreads neighbouring pixels over
            // the table, and the modulo wraps the index on tall pieces.
            const double pore = pores[size_t(int(x) * 3 + int(y) * 7) % pores.size()];
            // Cubing g narrows the light lines and widens the dark between them. The sum stays
            // between 0.14 and 0.91, so neither colour is reached in full.
            const double t = 0.2 + 0.35 * g * g * g + 0.3 * figure + 0.06 * pore;
            line[px] = mix(dark, light, t).rgb();
        }
    }
    p.save();
    // Intersecting keeps any clip the caller has set, and the restore below brings that clip back.
    p.setClipPath(area, Qt::IntersectClip);
    p.drawImage(box.topLeft(), tex);
    p.restore();
}

// A dark stroke 1.5 wider goes underneath and leaves a 0.75 edge on both sides of the gold. The
// gradient spans the whole path from top to bottom, so all its parts seem lit by the same light.
void stroke_gold(QPainter& p, const QPainterPath& path, double width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = path.boundingRect();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 60, 10), width + 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QBrush(gold_gradient(b.topLeft(), b.bottomLeft())), width, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// Sets the letters one by one around the middle angle. With y pointing down, angles grow
// clockwise: -90 is the top of the circle and 90 the bottom. The radius must not be zero, since
// arc lengths are divided by it.
void text_on_arc(QPainter& p, const QString& text, const QFont& f, QPointF centre, double radius,
                 double mid_angle_deg, bool below, const QColor& colour) {
    const QFontMetricsF fm(f);
    const double total = fm.horizontalAdvance(text);
    double run = 0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double mid = mid_angle_deg * M_PI / 180.0;
    for (const QChar ch : text) {
        const double w = fm.horizontalAdvance(ch);
        // The distance along the arc from the middle of the text to the middle of this letter.
        // Widths of 10, 20 and 10 give -15, 0 and 15; at radius 100, 15 is 0.15 radians, about 8.6
        // degrees.
        const double along = run + w / 2 - total / 2;
        // Along the bottom the letters must run against the angle to read from left to right, and
        // they are turned the other way so that their feet point outwards.
        const double theta = below ? mid - along / radius : mid + along / radius;
        const QPointF at(centre.x() + radius * std::cos(theta),
                         centre.y() + radius * std::sin(theta));
        const double rot = theta * 180.0 / M_PI + (below ? -90.0 : 90.0);
        QPainterPath glyph;
        // Half the width to the left centres the letter on its point. Below, the baseline is also
        // moved outwards by three quarters of the ascent, so that the letters stand outside the
        // circle there as they do at the top.
        glyph.addText(-w / 2, below ? fm.ascent() * 0.75 : 0, f, QString(ch));
        QTransform t;
        // The glyph is turned about its own origin first and then carried to its place on the arc;
        // the other order would swing it around the picture's corner.
        t.translate(at.x(), at.y());
        t.rotate(rot);
        p.drawPath(t.map(glyph));
        run += w;
    }
    p.restore();
}

// Values other than 25 and 50 share the white chip, so a new value needs its own case to be told
// apart.
ChipLook chip_look(int value) {
    switch (value) {
    case 25:
        return {QColor(196, 24, 34), QColor(250, 248, 240), QColor(250, 244, 228),
                QColor(150, 8, 16)};
    case 50:
        return {QColor(28, 62, 176), QColor(250, 248, 240), QColor(250, 244, 228),
                QColor(16, 36, 120)};
    default:
        return {QColor(244, 244, 238), QColor(26, 78, 190), QColor(255, 255, 255),
                QColor(20, 20, 30)};
    }
}

// Expects a square: the radius comes from the width alone. All measures are fractions of that
// radius, so the chip looks the same at any size. The layers cover one another, so their order
// matters: rim, body, spots, ring, inlay, label and gloss.
void paint_chip(QPainter& p, const QRectF& sq, const ChipLook& look, const QString& label) {
    p.save();
    antialias(p);
    const QPointF c = sq.center();
    const double R = sq.width() / 2.0;
    // A dark rim keeps even the white chip apart from a light background.
    p.setPen(Qt::NoPen);
    p.setBrush(look.body.darker(look.body.lightness() > 200 ? 190 : 230));
    p.drawEllipse(c, R, R);
    // The highlight sits up and to the left. The far edge of the body is about 1.47 R away from
    // it, so a radius of 1.5 R brings the darkest colour just to the lower right rim.
    QRadialGradient body(c - QPointF(R * 0.35, R * 0.4), R * 1.5);
    body.setColorAt(0.0, look.body.lighter(118));
    body.setColorAt(0.6, look.body);
    body.setColorAt(1.0, look.body.darker(135));
    p.setBrush(body);
    p.drawEllipse(c, R * 0.94, R * 0.94);
    // Six edge spots, each a curved insert between the rim and the inner ring.
    for (int i = 0; i < 6; ++i) {
        // Spots are 24 degrees wide and start 12 before their middle, so the first is centred on
        // 90, the top, and the others follow at steps of 60.
        const double a0 = i * 60.0 - 12.0 + 90.0;
        QPainterPath spot;
        const QRectF outer(c.x() - R * 0.94, c.y() - R * 0.94, R * 1.88, R * 1.88);
        const QRectF inner(c.x() - R * 0.7, c.y() - R * 0.7, R * 1.4, R * 1.4);
        spot.arcMoveTo(outer, a0);
        spot.arcTo(outer, a0, 24.0);
        // Runs backwards along the inner circle, so that closing the path gives a curved band and
        // not a crossed shape.
        spot.arcTo(inner, a0 + 24.0, -24.0);
        spot.closeSubpath();
        QColor sc = look.spot;
        // On a light chip every second spot is red, so its edge shows two colours in turn.
        if (look.body.lightness() > 200 && (i % 2))
            sc = QColor(200, 30, 40);
        p.setBrush(sc);
        p.drawPath(spot);
    }
    // The inner ring and the inlay that carries the value.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.body.lightness() > 200 ? QColor(26, 78, 190) : look.spot, R * 0.05));
    p.drawEllipse(c, R * 0.66, R * 0.66);
    QRadialGradient inlay(c - QPointF(R * 0.2, R * 0.25), R * 0.8);
    inlay.setColorAt(0.0, look.inlay.lighter(104));
    inlay.setColorAt(1.0, look.inlay.darker(108));
    p.setPen(QPen(look.body.darker(120), R * 0.03));
    p.setBrush(inlay);
    // The inlay with its edge reaches 0.615 R and the ring begins at 0.635 R, so a thin line of
    // the body stays visible between them.
    p.drawEllipse(c, R * 0.6, R * 0.6);
    if (!label.isEmpty()) {
        QFont f = sans_bold(R * 0.72);
        // Tightens the letters a little, so that a value of several digits takes less of the
        // inlay's width.
        f.setLetterSpacing(QFont::PercentageSpacing, 92);
        p.setPen(Qt::NoPen);
        p.setBrush(look.text);
        p.drawPath(text_path(label, f, c));
    }
    // A soft gloss on the upper left.
    QRadialGradient gloss(c - QPointF(R * 0.45, R * 0.5), R * 0.9);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // Goes over the label as well, as a shine on the surface would, but stops at the body's edge
    // and leaves the dark rim as it is.
    p.drawEllipse(c, R * 0.94, R * 0.94);
    p.restore();
}

} // namespace artgen
