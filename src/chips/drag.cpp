// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/drag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace jkv {

// Runs one mouse drag at a time within a surface widget. start() grabs the mouse and stores the
// handlers, and the event filter installed here then waits for the left button's release or
// double-click. Both go through finish() before their handler is called, so a handler finds the
// drag over and may start another.
InWindowDrag::InWindowDrag(QWidget* surface) : QObject(surface), surface_(surface) {
    surface->installEventFilter(this);
}

InWindowDrag::~InWindowDrag() {
    // The override cursor belongs to the whole application, so it would outlast a drag object that
    // went away without restoring it.
    if (active_)
        finish();
}

void InWindowDrag::start(const QCursor& cursor, DropHandler on_drop,
                         std::function<void()> on_double_click) {
    // Override cursors stack: a second one pushed without this would need two restores, while
    // finish() does one.
    if (active_)
        cancel();
    if (!surface_)
        return;
    on_drop_ = std::move(on_drop);
    on_double_click_ = std::move(on_double_click);
    active_ = true;
    surface_->grabMouse();
    QGuiApplication::setOverrideCursor(cursor);
}

void InWindowDrag::finish() {
    active_ = false;
    if (surface_)
        surface_->releaseMouse();
    QGuiApplication::restoreOverrideCursor();
}

void InWindowDrag::cancel() {
    if (!active_)
        return;
    finish();
    on_drop_ = nullptr;
    on_double_click_ = nullptr;
}

QWidget* InWindowDrag::widget_at(QPoint global) const {
    if (!surface_)
        return nullptr;
    const QPoint at = surface_->mapFromGlobal(global);
    if (!surface_->rect().contains(at))
        return nullptr;
    QWidget* w = surface_->childAt(at);
    return w ? w : surface_.data();
}

bool InWindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (!active_ || watched != surface_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        // Every drag starts with the left button; the others' clicks on the way are swallowed.
        if (me->button() != Qt::LeftButton)
            return true;
        const QPoint global = me->globalPosition().toPoint();
        finish();
        QWidget* target = widget_at(global);
        // The handler moves to a local and both members are emptied before the call, so that
        // handlers stored by a start() inside drop are not wiped afterwards.
        auto drop = std::move(on_drop_);
        on_double_click_ = nullptr;
        if (drop)
            drop(target, target ? target->mapFromGlobal(global) : QPoint());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        finish();
        auto dbl = std::move(on_double_click_);
        on_drop_ = nullptr;
        if (dbl)
            dbl();
        return true;
    }
    case QEvent::MouseButtonPress:
        return true;
    default:
        return false;
    }
}

} // namespace jkv
