#include "cards/card_picture.h"

#include "shell/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

void CardPicture::fit_to_picture() {
    if (!auto_size_ || picture_.isNull())
        return;
    const int b = 2 * border_pixels();
    resize_twips(twips(picture_.width() + b), twips(picture_.height() + b));
}

void CardPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = border_pixels();
    if (border_)
        p.fillRect(rect(), Qt::white);
    if (!picture_.isNull())
        p.drawPixmap(b, b, picture_);
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        const QRect focus = rect().adjusted(3, 3, -4, -4);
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
    const bool inside = press_inside_ && rect().contains(event->position().toPoint());
    press_inside_ = false;
    if (inside)
        emit clicked();
}

void CardPicture::keyPressEvent(QKeyEvent* event) {
    // A picture that takes the keyboard focus is clicked with the space bar.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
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
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace jkv
