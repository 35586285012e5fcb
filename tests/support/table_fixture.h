// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/game_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace jkv::testing {

// A table window built with fakes in one line, shown and active, playing with the fixture's
// player:
//
//     TableFixture<slot_machine::SlotMachineWindow> fx;   // fakes in, window up
//     fx.drag(fx.window->chips().coin(9), find<QWidget>(fx.window, "bet"));
//
// The window is deleted with the fixture (GameFixture deletes every top-level window).
template <class Window> class TableFixture : public GameFixture {
  public:
    template <class... Args>
    explicit TableFixture(Args&&... args)
        : window(new Window(player, std::forward<Args>(args)...)) {
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }

    Window* window;

    // Mouse events through the window system (QWindow), the way the platform routes them, so
    // that grabs and hidden widgets behave as for a player. Points are in w's own pixels; the
    // default is w's centre.
    static QPoint in_window(QWidget* w, QPoint at) { return w->mapTo(w->window(), at); }
    static QPoint centre(QWidget* w) { return w->rect().center(); }
    QWindow* handle() const { return window->windowHandle(); }

    void press(QWidget* w, QPoint at) {
        QTest::mousePress(handle(), Qt::LeftButton, {}, in_window(w, at));
    }
    void press(QWidget* w) { press(w, centre(w)); }
    void move(QWidget* w, QPoint at) { QTest::mouseMove(handle(), in_window(w, at)); }
    void release(QWidget* w, QPoint at) {
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, in_window(w, at));
    }
    void release(QWidget* w) { release(w, centre(w)); }
    // Press on from, move to and release over to (at a point of to, its centre by default).
    void drag(QWidget* from, QWidget* to, QPoint at) {
        press(from);
        move(to, at);
        release(to, at);
    }
    void drag(QWidget* from, QWidget* to) { drag(from, to, centre(to)); }
    void double_click(QWidget* w) {
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, in_window(w, centre(w)));
    }
    void click(QWidget* w, QPoint at) {
        QTest::mouseClick(handle(), Qt::LeftButton, {}, in_window(w, at));
    }
    void click(QWidget* w) { click(w, centre(w)); }
};

} // namespace jkv::testing
