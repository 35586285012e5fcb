// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's choice box: a button per answer, named for it, the last one the default, all
// of it worked from the keyboard.
#include "shell/real_services.h"
#include "support/game_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv {
namespace {

// Works the real choice prompt with key presses and checks the answer it hands back. ask_choice
// returns while its box is still open, so the test finds the box among the application's top-level
// widgets, inspects the buttons, then sends the key and waits for the callback. open_box gives the
// first visible message box, or null when there is none; one that is hidden but not yet destroyed
// is passed over.
QMessageBox* open_box() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

TEST(ChoiceBox, AnswersWithTheButtonPressedFromTheKeyboard) {
    testing::GameFixture fx;
    const Services real = real_services();
    const struct {
        const char* what;
        int key;
        // The zero-based place in the list of choices: 1 is Hit in {Stand, Hit}. No value means
        // that the player chose neither.
        std::optional<int> answer;
    } cases[] = {
        {"Enter presses the default, the last", Qt::Key_Return, 1},
        {"Escape withdraws the play", Qt::Key_Escape, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool answered = false;
        // Starts at -1, which no case expects, so that an answer never delivered cannot pass for
        // the empty one that Escape gives.
        std::optional<int> answer = -1;
        // The callback writes to the two locals above; they are declared before the handle and so
        // outlive it.
        auto wait = real.prompts->ask_choice(
            nullptr,
            QStringLiteral("Standing costs 10 cents per dollar more than hitting. Stand anyway?"),
            QStringLiteral("BlackJack"), {QStringLiteral("Stand"), QStringLiteral("Hit")},
            [&](std::optional<int> a) {
                answered = true;
                answer = a;
            });
        QMessageBox* box = open_box();
        ASSERT_NE(box, nullptr);
        QStringList captions;
        for (QAbstractButton* b : box->buttons()) {
            captions << b->text();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::Button);
            EXPECT_EQ(a->text(QAccessible::Name), b->text());
        }
        // Sorted so that the check does not depend on the order in which the box lists its
        // buttons.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Hit"), QStringLiteral("Stand")}));
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Hit"));
        // Opening the box must not answer by itself; only the key below may.
        EXPECT_FALSE(answered);
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
        // Runs whatever the key press left queued, so that the answer has arrived before it is
        // checked.
        QApplication::processEvents();
        EXPECT_TRUE(answered);
        EXPECT_EQ(answer, c.answer);
    }
}

} // namespace
} // namespace jkv
