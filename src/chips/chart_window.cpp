#include "chips/chart_window.h"

#include <QEvent>

namespace jkv {

ChartWindow::ChartWindow(QWidget* table, QWidget* parent, Qt::WindowFlags extra_flags)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | extra_flags),
      table_(table) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(red);
}

void ChartWindow::make_topmost() {
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    raise();
}

void ChartWindow::give_focus_back() {
    if (table_ && table_->isVisible()) {
        table_->activateWindow();
        table_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void ChartWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        give_focus_back();
        // And once more when the activation is over: some platforms undo a hand-over made inside
        // it.
        QMetaObject::invokeMethod(
            this, [this] { give_focus_back(); }, Qt::QueuedConnection);
    }
}

void ChartWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    give_focus_back();
}

} // namespace jkv
