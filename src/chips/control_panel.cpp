// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/control_panel.h"

#include "chips/fonts.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace jkv {

namespace {

const QColor kFrameGrey(128, 128, 128);
const QColor kHighlight(224, 224, 224);
const QColor kShadow(64, 64, 64);

// The panel's buttons: light grey faces with a raised edge that sinks while pressed. Neighbouring
// buttons overlap by a pixel, so the shadow edges are two pixels wide and one of them shows.
const char* const kButtonLook = R"(
QPushButton, QToolButton {
    color: black;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8d8d8, stop:1 #bcbcbc);
    border-style: solid;
    border-width: %1px %2px %2px %1px;
    border-top-color: #ffffff;
    border-left-color: #ffffff;
    border-right-color: #404040;
    border-bottom-color: #404040;
    padding: 0px;
}
QPushButton:hover, QToolButton:hover { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6e6e6, stop:1 #c8c8c8); }
QPushButton:pressed, QToolButton:pressed {
    background-color: #b0b0b0;
    border-top-color: #404040;
    border-left-color: #404040;
    border-right-color: #ffffff;
    border-bottom-color: #ffffff;
}
QPushButton:disabled, QToolButton:disabled { color: #7a7a7a; background-color: #c4c4c4; }
)";

} // namespace

QString panel_button_style() {
    return QString::fromLatin1(kButtonLook).arg(px_line(1)).arg(px_line(2));
}

QString raised_panel_style(const QString& object_name) {
    return QStringLiteral(
               "QGroupBox#%1 { background: #C0C0C0; border-style: solid; border-width: %2px;"
               " border-color: #FFFFFF #404040 #404040 #FFFFFF; margin-top: 0px;"
               " padding-top: %3px; }"
               "QGroupBox#%1::title { subcontrol-origin: padding; subcontrol-position: top left;"
               " left: %4px; top: %2px; color: black; }")
        .arg(object_name)
        .arg(px_line(2))
        .arg(px_line(14))
        .arg(px_line(8));
}

ControlPanel::ControlPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    setObjectName(QStringLiteral("Control_Panel"));
    setFont(table_font(QStringLiteral("Arial"), 7.5));
    setAccessibleName(tr("Control Panel"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFrameGrey);
    setPalette(pal);
    setStyleSheet(panel_button_style());
}

void ControlPanel::set_caption(const QString& caption) {
    caption_ = caption;
    update();
}

int ControlPanel::caption_height() const {
    // The strip above the highest button, or one line of the caption when there is none.
    int top = height();
    for (const QObject* child : children())
        if (const auto* b = qobject_cast<const QAbstractButton*>(child))
            top = std::min(top, b->y());
    const int line = QFontMetrics(font()).height() + px_line(4);
    return top >= height() || top < px_line(6) ? std::min(line, height()) : top;
}

QPushButton* ControlPanel::add_button(const QString& caption, const QString& name, TwipsRect rect) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(px_rect(rect.left, rect.top, rect.width, rect.height));
    return button;
}

void ControlPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    // The caption strip: a little lighter at its top, like a small tool window's title bar.
    const QRect strip(1, 1, r.width() - 2, caption_height() - 1);
    QLinearGradient bar(strip.topLeft(), strip.bottomLeft());
    bar.setColorAt(0.0, kFrameGrey.lighter(125));
    bar.setColorAt(1.0, kFrameGrey.darker(108));
    p.fillRect(strip, bar);
    // A raised edge round the whole panel.
    p.setPen(kHighlight);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(kShadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // Grip dots at the right end of the strip: the panel can be dragged by it.
    const int mid = strip.center().y();
    const int dot = px_line(1);
    for (int i = 0; i < 3; ++i) {
        const QPoint at(r.width() - px_line(8 + i * 4), mid - dot);
        p.fillRect(QRect(at, QSize(2 * dot, 2 * dot)), kShadow);
        p.fillRect(QRect(at + QPoint(dot, dot), QSize(dot, dot)), kHighlight);
    }
    p.setFont(font());
    p.setPen(isEnabled() ? Qt::black : QColor(80, 80, 80));
    p.drawText(strip.adjusted(px_line(4), 0, -px_line(20), 0), Qt::AlignLeft | Qt::AlignVCenter,
               caption_);
}

void ControlPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && on_press) {
        on_press();
        return;
    }
    QFrame::mousePressEvent(event);
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter presses a button as the space bar does, outside a dialog too.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* b = qobject_cast<QAbstractButton*>(watched);
        if (b && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (b->isEnabled())
                b->click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool ControlPanel::event(QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        if (auto* b = qobject_cast<QAbstractButton*>(static_cast<QChildEvent*>(event)->child())) {
            b->setFocusPolicy(Qt::TabFocus);
            b->installEventFilter(this);
            // A style sheet stops the panel's font from passing to its buttons.
            if (!b->testAttribute(Qt::WA_SetFont))
                b->setFont(font());
        }
    }
    return QFrame::event(event);
}

} // namespace jkv
