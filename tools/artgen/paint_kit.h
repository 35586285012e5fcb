// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

namespace artgen {

// How a picture is stored: 24-bit BMP, 4-bit BMP with its own palette, PNG with alpha, ICO.
enum class Format { Bmp, Bmp16, Png, Ico };

// Where a picture goes: the data directory or the card-back folder compiled into the program.
enum class Folder { Data, Cardbacks };

struct Picture {
    QString name;
    QImage image;
    Format format = Format::Bmp;
    Folder folder = Folder::Data;
};

using Pictures = std::vector<Picture>;

// The transparent colour of the wheel frames and other keyed bitmaps.
inline const QColor kKeyYellow(255, 255, 0);

// A deterministic generator, so that every build paints the same pixels.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

  private:
    std::uint32_t state_;
};

// Every picture is painted at a factor: 1 for the files the tables load, 2 and 3 for the
// variants beside them. The painters work in 1x pixels; canvas() makes an image of factor times
// the size with that device pixel ratio, so every stroke, text and gradient lands on the finer
// grid, and the textures below make their grain at the finer grid too.
void set_paint_factor(int factor);
int paint_factor();

// An image of w x h 1x pixels at the paint factor.
QImage canvas(int w, int h, const QColor& fill = Qt::transparent);
// The painted image (a canvas, perhaps larger for supersampling) reduced to w x h 1x pixels at
// the paint factor.
QImage downscale(const QImage& big, int w, int h);
// A texture of w x h 1x pixels at the paint factor, to be filled pixel by pixel: the fill is
// called with each device pixel's scan line and the row's and columns' positions in 1x pixels.
QImage texture(QSize size, QImage::Format format);
// Opaque copy on the given background (for BMP files).
QImage flatten(const QImage& img, const QColor& background);
QImage to_palette(const QImage& img, const QVector<QRgb>& palette);

void antialias(QPainter& p);

QFont font(const QString& family, double pixel_size, int weight = QFont::Normal,
           bool italic = false);
QFont serif_bold(double pixel_size);
QFont sans_bold(double pixel_size);

QLinearGradient gold_gradient(QPointF from, QPointF to);
QLinearGradient chrome_gradient(QPointF from, QPointF to);
QColor mix(const QColor& a, const QColor& b, double t);

// The four suits as shapes filling the box (0 clubs, 1 diamonds, 2 hearts, 3 spades).
QPainterPath suit_path(int suit, const QRectF& box);
bool suit_is_red(int suit);

// Text as a path, centred on a point; fill, outline and soft drop shadow.
QPainterPath text_path(const QString& text, const QFont& f, QPointF centre);
void draw_fancy_text(QPainter& p, const QString& text, const QFont& f, QPointF centre,
                     const QBrush& fill, const QColor& outline, double outline_width,
                     double shadow = 0.0);

// Casino baize: a colour with fine fibres and a soft vignette.
void paint_felt(QPainter& p, const QRect& r, const QColor& base, std::uint32_t seed);
// Polished wood with grain along x.
void paint_wood(QPainter& p, const QPainterPath& area, const QRectF& bounds, const QColor& light,
                const QColor& dark, std::uint32_t seed);
// A glossy gold rail, flat band between two points on a path.
void stroke_gold(QPainter& p, const QPainterPath& path, double width);

// Printed felt lettering along a circular arc (centre, radius, middle angle in degrees; text
// reads left to right along the lower part of the circle when below is true).
void text_on_arc(QPainter& p, const QString& text, const QFont& f, QPointF centre, double radius,
                 double mid_angle_deg, bool below, const QColor& colour);

// A casino chip seen from above, filling the square.
struct ChipLook {
    QColor body;
    QColor spot;
    QColor inlay;
    QColor text;
};
ChipLook chip_look(int value);
void paint_chip(QPainter& p, const QRectF& square, const ChipLook& look, const QString& label);

} // namespace artgen
