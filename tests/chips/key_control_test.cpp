// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/keyboard_play.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace jkv {
namespace {

// Turns plain widgets and labels into keyboard controls and checks what keys and screen readers
// find on them afterwards. The parametrised test asks Qt for a widget's accessibility interface
// before make_key_control() and again after it, so a cached interface cannot hide the new role and
// press action. The other test arms a control, disarms it through its window and checks that its
// callbacks are no longer reached.
struct Case {
    const char* what;
    bool label; // a QLabel, which Qt gives an interface of its own; else a plain widget
    QAccessible::Role role;
};

// GoogleTest finds this overload by the argument's namespace and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class KeyControlInterface : public testing::TestWithParam<Case> {};

// The table names its controls while it builds them, before any reader is listening: an
// interface may be cached already when a widget becomes a control of keyboard play.
TEST_P(KeyControlInterface, TakesTheControlsRoleAndPressEvenWhenAskedForBefore) {
    const Case& c = GetParam();
    QWidget window;
    QWidget* w = c.label ? new QLabel(&window) : new QWidget(&window);
    w->setAccessibleName(QStringLiteral("Hand one wager, no wager"));
    ASSERT_FALSE(QAccessible::isActive());
    // This query is what fills the cache. The assertions after it make sure that there was an
    // interface and that it offered no press action yet, or the later checks would prove nothing.
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(before, nullptr);
    ASSERT_FALSE(before->actionInterface() && before->actionInterface()->actionNames().contains(
                                                  QAccessibleActionInterface::pressAction()));

    int pressed = 0;
    make_key_control(w, {.activate = [&pressed] { ++pressed; }, .role = c.role});

    // The interface is fetched again because the earlier pointer may have been replaced when the
    // widget became a control.
    QAccessibleInterface* now = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->role(), c.role);
    EXPECT_EQ(now->text(QAccessible::Name), QStringLiteral("Hand one wager, no wager"));
    ASSERT_NE(now->actionInterface(), nullptr);
    EXPECT_TRUE(
        now->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST(KeyControl, ADisarmedControlIsInertForKeysAndReaders) {
    QWidget window;
    auto* w = new QWidget(&window);
    w->setAccessibleName(QStringLiteral("White chip, 10 dollars"));
    int pressed = 0;
    bool picked = true;
    // Both callbacks capture locals by reference, so the control must not call them once this
    // test's variables are gone.
    make_key_control(w, {.activate = [&pressed] { ++pressed; },
                         .checked = [&picked] { return picked; },
                         .role = QAccessible::RadioButton});
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_EQ(pressed, 1);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_TRUE(a->state().checked);

    disarm_key_controls(&window);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    // The interface fetched before disarming is asked again: it must answer without the checked
    // callback yet keep its role.
    EXPECT_FALSE(a->state().checkable) << "its state no longer asks the table";
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
}

INSTANTIATE_TEST_SUITE_P(Controls, KeyControlInterface,
                         testing::Values(Case{"wager_area_label", true, QAccessible::Button},
                                         Case{"chip", false, QAccessible::RadioButton}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // The returned text becomes part of the test's name, so it has to be
                             // unique and made of letters, digits and underscores.
                             return std::string(info.param.what);
                         });

} // namespace
} // namespace jkv
