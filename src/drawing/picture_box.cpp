// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/picture_box.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace jkv {

// Shows the paint layer above every control lying on the box; the mouse goes through it.
class PaintLayer : public QWidget {
  public:
    PaintLayer(const PictureBox* box, QWidget* parent) : QWidget(parent), box_(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QImage layer = box_->layer(); // shares the pixels; only the ratio is its own
        layer.setDevicePixelRatio(box_->density());
        p.drawImage(QPointF(0, 0), layer);
    }

  private:
    const PictureBox* box_;
};

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    overlay_ = new PaintLayer(this, this);
    fit_picture();
}

double PictureBox::density() const {
    return devicePixelRatioF();
}

QRect PictureBox::device_rect(const QRectF& area) const {
    const double d = density();
    const int left = static_cast<int>(std::lround(area.left() * d));
    const int top = static_cast<int>(std::lround(area.top() * d));
    const int right = static_cast<int>(std::lround((area.left() + area.width()) * d));
    const int bottom = static_cast<int>(std::lround((area.top() + area.height()) * d));
    return {left, top, right - left, bottom - top};
}

void PictureBox::set_picture(const QPixmap& picture) {
    source_ = picture.toImage().convertToFormat(QImage::Format_RGB32);
    fitted_density_ = 0;
    fit_picture();
    update();
}

void PictureBox::fit_picture() {
    const double d = density();
    const QSize size = device_rect(rect()).size();
    if (source_.isNull() || source_.size() == size)
        picture_ = source_;
    else if (picture_.size() != size || fitted_density_ != d)
        picture_ = source_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture_.setDevicePixelRatio(1);
    fitted_density_ = d;
    if (layer_.size() != size) {
        layer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        layer_.fill(Qt::transparent);
    }
    overlay_->setGeometry(rect());
}

QImage PictureBox::shown_device(const QRect& device_area) const {
    QImage out(device_area.size(), QImage::Format_RGB32);
    out.fill(palette().color(QPalette::Window));
    const double d = density();
    const QRectF logical(device_area.left() / d, device_area.top() / d, device_area.width() / d,
                         device_area.height() / d);
    const QRect inside = logical.toAlignedRect().intersected(rect());
    if (inside.isEmpty())
        return out;
    // Rendering the box draws the controls lying on it and the paint layer over them; the
    // painter puts box pixel (x, y) at device pixel (x, y) times the density, less the origin.
    QPainter p(&out);
    p.translate(-device_area.topLeft());
    p.scale(d, d);
    const_cast<PictureBox*>(this)->render(&p, inside.topLeft(), QRegion(inside),
                                          QWidget::DrawChildren);
    return out;
}

void PictureBox::paint_block(QPoint at, const QImage& block) {
    {
        QImage unscaled = block;
        unscaled.setDevicePixelRatio(1);
        QPainter p(&layer_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, unscaled);
    }
    overlay_->raise();
    const double d = density();
    overlay_->update(
        QRectF(at.x() / d, at.y() / d, block.width() / d, block.height() / d).toAlignedRect());
}

void PictureBox::refresh() {
    layer_.fill(Qt::transparent);
    overlay_->update();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    // On a screen of another density now: the picture fitted afresh.
    if (fitted_density_ != density())
        fit_picture();
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    QImage shown = picture_; // shares the pixels
    shown.setDevicePixelRatio(density());
    p.drawImage(QPointF(0, 0), shown);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_picture();
}

void PictureBox::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // Controls placed on the box later still lie under what has been painted.
    if (event->type() == QEvent::ChildAdded && overlay_ && event->child() != overlay_ &&
        event->child()->isWidgetType())
        overlay_->raise();
}

} // namespace jkv
