#include "drawing/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace jkv {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::set_picture(const QPixmap& picture) {
    source_ = picture.toImage().convertToFormat(QImage::Format_RGB32);
    rebuild_surface();
    update();
}

void PictureBox::rebuild_surface() {
    const QSize size = this->size().isEmpty() ? source_.size() : this->size();
    if (source_.isNull() || size.isEmpty()) {
        picture_ = QImage(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_RGB32);
        picture_.fill(palette().color(QPalette::Window));
    } else if (source_.size() == size) {
        picture_ = source_;
    } else {
        picture_ = source_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    surface_ = picture_;
}

void PictureBox::paint_block(int x, int y, const QImage& block) {
    {
        QPainter p(&surface_);
        p.drawImage(x, y, block);
    }
    update(QRect(QPoint(x, y), block.size()));
}

void PictureBox::refresh() {
    surface_ = picture_;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), surface_, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuild_surface();
}

} // namespace jkv
