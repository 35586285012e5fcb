#include "drawing/picture_box.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

namespace jkv {

// Shows the paint layer above every control lying on the box; the mouse goes through it.
class PaintLayer : public QWidget {
  public:
    PaintLayer(const QImage* layer, QWidget* parent) : QWidget(parent), layer_(layer) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.drawImage(event->rect(), *layer_, event->rect());
    }

  private:
    const QImage* layer_;
};

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    overlay_ = new PaintLayer(&layer_, this);
    fit_picture();
}

void PictureBox::set_picture(const QPixmap& picture) {
    source_ = picture.toImage().convertToFormat(QImage::Format_RGB32);
    fit_picture();
    update();
}

void PictureBox::fit_picture() {
    const QSize size = this->size();
    if (source_.isNull() || source_.size() == size)
        picture_ = source_;
    else
        picture_ = source_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (layer_.size() != size) {
        layer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        layer_.fill(Qt::transparent);
    }
    overlay_->setGeometry(rect());
}

QImage PictureBox::shown(const QRect& area) const {
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(palette().color(QPalette::Window));
    const QRect inside = area.intersected(rect());
    if (inside.isEmpty())
        return out;
    // Rendering the box draws the controls lying on it and the paint layer over them.
    const_cast<PictureBox*>(this)->render(&out, inside.topLeft() - area.topLeft(), QRegion(inside),
                                          QWidget::DrawChildren);
    return out;
}

void PictureBox::paint_block(int x, int y, const QImage& block) {
    {
        QPainter p(&layer_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(x, y, block);
    }
    overlay_->raise();
    overlay_->update(QRect(QPoint(x, y), block.size()));
}

void PictureBox::refresh() {
    layer_.fill(Qt::transparent);
    overlay_->update();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (picture_.isNull())
        p.fillRect(event->rect(), palette().color(QPalette::Window));
    else
        p.drawImage(event->rect(), picture_, event->rect());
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
