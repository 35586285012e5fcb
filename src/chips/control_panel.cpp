#include "chips/control_panel.h"

#include "chips/fonts.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace jkv {

ControlPanel::ControlPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    setObjectName(QStringLiteral("Control_Panel"));
    setFont(table_font(QStringLiteral("Arial"), 7.5));
    setAccessibleName(QStringLiteral("Control Panel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
}

void ControlPanel::set_caption(const QString& caption) {
    caption_ = caption;
    update();
}

QPushButton* ControlPanel::add_button(const QString& caption, const QString& name, TwipsRect rect) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(px_rect(rect.left, rect.top, rect.width, rect.height));
    return button;
}

void ControlPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics fm(font());
    const int line = fm.height() / 2;
    // An etched frame whose top edge the caption interrupts.
    const QRect r = rect().adjusted(0, line, -1, -1);
    p.setPen(QColor(80, 80, 80));
    p.drawRect(r);
    p.setPen(QColor(190, 190, 190));
    p.drawRect(r.adjusted(1, 1, 1, 1));
    const int text_width = fm.horizontalAdvance(caption_);
    p.fillRect(QRect(6, 0, text_width + 2, fm.height()), palette().color(QPalette::Window));
    p.setPen(Qt::black);
    p.drawText(QRect(7, 0, text_width + 2, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               caption_);
}

void ControlPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && on_press) {
        on_press();
        return;
    }
    QFrame::mousePressEvent(event);
}

bool ControlPanel::event(QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        if (auto* b = qobject_cast<QAbstractButton*>(static_cast<QChildEvent*>(event)->child()))
            b->setFocusPolicy(Qt::NoFocus);
    }
    return QFrame::event(event);
}

} // namespace jkv
