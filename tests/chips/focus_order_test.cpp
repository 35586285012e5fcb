// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/focus_order.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jkv {
namespace {

// A shown surface with five buttons: the first three in a group that changes, the last two
// given once.
struct Surface {
    Surface() {
        window.resize(200, 100);
        for (int i = 0; i < 5; ++i) {
            buttons.push_back(new QPushButton(QString::number(i), &window));
            buttons.back()->setFocusPolicy(Qt::TabFocus);
        }
        order.add_group([this] { return changing; });
        order.add_controls({buttons[3], buttons[4]});
        changing = {buttons[0], buttons[1], buttons[2]};
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Where Tab (next) or Shift+Tab leads from `from`.
    QWidget* after(QWidget* from, bool next) {
        order.move_focus(from, next);
        return window.focusWidget();
    }
    QWidget window;
    std::vector<QPushButton*> buttons;
    std::vector<QWidget*> changing;
    FocusOrder order{&window};
};

TEST(FocusOrder, GoesRoundTheGroupsBothWaysPassingOverWhatTakesNoFocus) {
    Surface s;
    const auto& b = s.buttons;
    EXPECT_EQ(s.order.order(), (std::vector<QWidget*>{b[0], b[1], b[2], b[3], b[4]}));
    EXPECT_EQ(s.after(nullptr, true), b[0]);
    EXPECT_EQ(s.after(nullptr, false), b[4]);
    EXPECT_EQ(s.after(b[4], true), b[0]);
    EXPECT_EQ(s.after(b[0], false), b[4]);

    b[1]->setEnabled(false);
    b[2]->hide();
    b[3]->setFocusPolicy(Qt::NoFocus);
    EXPECT_EQ(s.order.order(), (std::vector<QWidget*>{b[0], b[4]}));
    EXPECT_EQ(s.after(b[0], true), b[4]);
    // From a control that has just stopped taking the focus, on from where it lies.
    EXPECT_EQ(s.after(b[2], false), b[0]);
    EXPECT_EQ(s.after(b[1], true), b[4]);
}

TEST(FocusOrder, AGroupIsAskedAfreshAndAControlThatHasGoneIsPassedOver) {
    Surface s;
    const auto& b = s.buttons;
    s.changing = {b[2], b[0]};
    delete b[3];
    EXPECT_EQ(s.order.controls(), (std::vector<QWidget*>{b[2], b[0], b[4]}));
    EXPECT_EQ(s.after(b[2], true), b[0]);
    EXPECT_EQ(s.after(b[0], true), b[4]);
    EXPECT_EQ(s.after(b[4], true), b[2]);
}

TEST(FocusOrder, APanelsButtonsAreItsOwnWithinItsEdge) {
    QWidget panel;
    panel.resize(100, 50);
    auto* inside = new QPushButton(&panel);
    inside->setGeometry(0, 10, 50, 20);
    auto* beyond = new QPushButton(&panel);
    beyond->setGeometry(0, 60, 50, 20);
    auto* holder = new QWidget(&panel);
    new QPushButton(holder); // not the panel's own
    auto* second = new QPushButton(&panel);
    second->setGeometry(50, 10, 50, 20);
    EXPECT_EQ(panel_key_buttons(&panel), (std::vector<QWidget*>{inside, second}));
    EXPECT_TRUE(panel_key_buttons(nullptr).empty());
}

} // namespace
} // namespace jkv
