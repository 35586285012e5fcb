// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/picture.h"

#include "shell/data_files.h"
#include "shell/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace jkv {

// Loads pictures, cuts cells out of strips and shows one picture in a widget. set_picture() only
// stores the pixmap and asks for a repaint; paintEvent() then draws it through fitted(), which
// keeps a resampled copy until the size, the pixel ratio or the picture changes. Mouse events go
// to the callbacks that are set, and otherwise to QWidget.
QPixmap load_picture(const QString& name) {
    return QPixmap::fromImage(load_data_picture(name));
}

QPixmap picture_cell(const QPixmap& strip, const QRect& cell_1x) {
    // File pixels per 1x pixel: a strip of ratio 2 at table scale 1.5 gives 3, so a 20 by 30 cell
    // at (10, 0) is cut as 60 by 90 at (30, 0).
    const int factor =
        std::max(1, static_cast<int>(std::lround(strip.devicePixelRatio() * table_scale())));
    QPixmap cell = strip.copy(QRect(cell_1x.topLeft() * factor, cell_1x.size() * factor));
    cell.setDevicePixelRatio(strip.devicePixelRatio());
    return cell;
}

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::set_picture(const QPixmap& picture, bool stretch) {
    picture_ = picture;
    stretch_ = stretch;
    update();
}

const QPixmap& Picture::fitted() {
    // Resampled once for the widget's device pixels, not on every paint (a 2x picture at 150 %).
    const double d = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * d).toSize();
    // Already the exact size and ratio: drawn as it is, without a copy.
    if (picture_.size() == device && picture_.devicePixelRatio() == d)
        return picture_;
    // The cache key tells a new picture from the old one when both have the same size.
    if (fitted_.size() != device || fitted_.devicePixelRatio() != d ||
        fitted_key_ != picture_.cacheKey()) {
        fitted_ = picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted_.setDevicePixelRatio(d);
        fitted_key_ = picture_.cacheKey();
    }
    return fitted_;
}

void Picture::set_fallback(Painter fallback) {
    fallback_ = std::move(fallback);
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_)
            p.drawPixmap(0, 0, fitted());
        else
            p.drawPixmap(0, 0, picture_);
    } else if (fallback_) {
        fallback_(p, rect());
    }
}

void Picture::mousePressEvent(QMouseEvent* event) {
    // Takes every button and keeps on_click from running when both are set.
    if (on_press) {
        on_press(event);
        return;
    }
    if (on_click && event->button() == Qt::LeftButton) {
        on_click();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (on_double_click && event->button() == Qt::LeftButton) {
        on_double_click();
        return;
    }
    // QWidget's handler calls mousePressEvent(), so without on_double_click the second press of a
    // quick pair still counts as a click.
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace jkv
