// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_picture.h"

#include "shell/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace jkv {

FeltControl::FeltControl(QWidget* parent) : QWidget(parent) {}

void FeltControl::move_twips(double left, double top) {
    left_ = left;
    top_ = top;
    place();
}

void FeltControl::resize_twips(double width, double height) {
    width_ = width;
    height_ = height;
    place();
}

void FeltControl::set_geometry_twips(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

void FeltControl::place() {
    setGeometry(px(left_), px(top_), px(width_), px(height_));
}

CardPicture::CardPicture(QWidget* parent) : FeltControl(parent) {}

void CardPicture::set_picture(const QPixmap& picture) {
    picture_ = picture;
    fit_to_picture();
    update();
}

void CardPicture::set_auto_size(bool on) {
    auto_size_ = on;
    fit_to_picture();
}

void CardPicture::set_border(bool single) {
    border_ = single;
    fit_to_picture();
    update();
}

// Does nothing without a picture, so a size set by hand stands until one arrives. With a border, a
// 65 by 73 picture makes the control 67 by 75 pixels at 100 %, leaving the inside as large as the
// picture.
void CardPicture::fit_to_picture() {
    if (!auto_size_ || picture_.isNull())
        return;
    // In twips of the 1x picture, so that the size is the same at every density and table size.
    const double b = border_ ? 2 * kTwipsPerPixel : 0;
    const QSizeF s = picture_.deviceIndependentSize();
    resize_twips(twips(s.width()) + b, twips(s.height()) + b);
}

void CardPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = border_pixels();
    const QRect inside = rect().adjusted(b, b, -b, -b);
    if (border_)
        p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) {
        const QSizeF s = picture_.deviceIndependentSize();
        // A picture within a pixel of the inside fills it: no seam where a size was rounded, nor
        // where a line drawn whole pixels wide took a pixel of it (1.5 pixels at 150 %).
        if (std::abs(s.width() - inside.width()) <= 1.0 &&
            std::abs(s.height() - inside.height()) <= 1.0) {
            // Resampled once for the device pixels of the inside, not on every paint.
            const double d = devicePixelRatioF();
            const QSize device = (QSizeF(inside.size()) * d).toSize();
            if (fitted_.size() != device || fitted_.devicePixelRatio() != d ||
                fitted_key_ != picture_.cacheKey()) {
                fitted_ = picture_.size() == device ? picture_
                                                    : picture_.scaled(device, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
                fitted_.setDevicePixelRatio(d);
                fitted_key_ = picture_.cacheKey();
            }
            p.drawPixmap(inside.topLeft(), fitted_);
        } else {
            p.save();
            p.setClipRect(inside);
            p.drawPixmap(inside.topLeft(), picture_);
            p.restore();
        }
    }
    if (border_) {
        // Four bands, not a pen: whole pixels at every size.
        p.fillRect(QRect(0, 0, width(), b), Qt::black);
        p.fillRect(QRect(0, height() - b, width(), b), Qt::black);
        p.fillRect(QRect(0, 0, b, height()), Qt::black);
        p.fillRect(QRect(width() - b, 0, b, height()), Qt::black);
    }
    if (hasFocus()) {
        const int m = px_line(3);
        const QRect focus = rect().adjusted(m, m, -m - 1, -m - 1);
        p.setPen(Qt::white);
        p.drawRect(focus);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(focus);
    }
}

void CardPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    press_inside_ = true;
    emit pressed();
}

void CardPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // A click needs both ends here: a press dragged off the card and released outside emits
    // pressed but not clicked. The flag is cleared either way.
    const bool inside = press_inside_ && rect().contains(event->position().toPoint());
    press_inside_ = false;
    if (inside)
        emit clicked();
}

void CardPicture::keyPressEvent(QKeyEvent* event) {
    // A picture that takes the keyboard focus is clicked with the space bar.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // Both signals are sent so that listeners to either respond. Auto-repeat is filtered out
        // above, so a held bar counts once.
        emit pressed();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

OutlineLabel::OutlineLabel(QWidget* parent) : FeltControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Just the four edges are filled; the rest of the label lets the felt show through.
    const int b = px_line(1);
    p.fillRect(QRect(0, 0, width(), b), Qt::black);
    p.fillRect(QRect(0, height() - b, width(), b), Qt::black);
    p.fillRect(QRect(0, 0, b, height()), Qt::black);
    p.fillRect(QRect(width() - b, 0, b, height()), Qt::black);
}

} // namespace jkv
