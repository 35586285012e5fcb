// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_table.h"
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/real_services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/steps.h"
#include "shell/twips.h"
#include "support/accessibility_spy.h"
#include "support/game_fixture.h"
#include "support/run_step.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using jkv::MessageWindow;
using jkv::shared;
using jkv::testing::FakeTable;
using jkv::testing::GameFixture;

namespace {

// Tests the shell's message window, its yes/no box, the prompts' type size and the about box, with
// a fake table as the owner. Most tests run a message step to its end, find the window among Qt's
// top-level widgets, and check its look, its place or how it closes. Time comes from the fixture's
// clock, so a three-second message runs out when the test advances that clock. Sound_Active
// decides the flow: when it is on, the step returns while the window is still up; when it is off,
// the step lasts until the window has closed.
MessageWindow* message_window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* m = qobject_cast<MessageWindow*>(w);
        if (m && m->isVisible())
            return m;
    }
    return nullptr;
}

// message_window() stops at the first match; this count also tells a replaced message from one
// left showing beside the new one.
int visible_message_windows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<MessageWindow*>(w) && w->isVisible() ? 1 : 0;
    return n;
}

struct MessageFixture : GameFixture {
    MessageFixture() : table(new FakeTable("form10", "Slots")) {
        // The table stands away from the screen's origin, so a message placed by the screen
        // instead of by its owner would miss the expected position.
        table->move(100, 40);
        table->show();
        // With sound on, message() returns with its window still up, which the tests need in order
        // to inspect it. Tests of the waiting case turn it off again.
        shared().Sound_Active = true;
    }
    // The table can be deleted during a test; the pointer then turns null instead of dangling.
    QPointer<FakeTable> table;
};

} // namespace

TEST(MessageWindow, AOneWordMessageIsTenPixelsWiderAndTallerThanTheWord) {
    for (const char* word : {"Push!", "Winner", "Bust"}) {
        MessageFixture fx;
        jkv::testing::run_to_end(jkv::message(word, jkv::kInformationStyle, "Slots", fx.table));
        MessageWindow* m = message_window();
        ASSERT_NE(m, nullptr);
        const QFontMetrics fm(m->text_label->font());
        // The label measures the word as one line, to within its rounding of the glyph edges.
        EXPECT_NEAR(m->text_label->width(), fm.horizontalAdvance(word), 2) << word;
        EXPECT_EQ(m->text_label->height(), fm.lineSpacing()) << word;
        // The ten pixels are the margins of both sides together: a label of 40 by 19 gives a
        // window of 50 by 29.
        EXPECT_EQ(m->size(), m->text_label->size() + QSize(10, 10)) << word;
        EXPECT_EQ(m->text_label->size(), m->text_label->sizeHint()) << word;
    }
}

// The message is read over the table at the table's size: its type and its margins grow with it.
TEST(MessageWindow, FollowsTheTableSize) {
    // The scale is shared by the whole process, so it is saved here and put back at the end for
    // the tests that follow.
    const double saved = jkv::table_scale();
    double points_at_100 = 0;
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // The scale is set before the fixture builds the table and before the message is made, so
        // both start out at the new size.
        jkv::set_table_scale(scale);
        MessageFixture fx;
        jkv::testing::run_to_end(
            jkv::message("You win!", jkv::kInformationStyle, "Slots", fx.table));
        MessageWindow* m = message_window();
        ASSERT_NE(m, nullptr);
        const double points = m->text_label->font().pointSizeF();
        // The first pass supplies the size the later ones are measured against, so 1.0 must stay
        // first in the list.
        if (scale == 1.0)
            points_at_100 = points;
        EXPECT_DOUBLE_EQ(points, points_at_100 * scale);
        // The margin is rounded to whole pixels: 10, 15 and 20 for the three scales.
        const int margin = static_cast<int>(std::lround(10 * scale));
        EXPECT_EQ(m->size(), m->text_label->size() + QSize(margin, margin));
    }
    jkv::set_table_scale(saved);
}

// The table's prompts are read at the table's size, as its messages are.
TEST(DialogPrompts, FollowTheTableSize) {
    const double saved = jkv::table_scale();
    const std::unique_ptr<jkv::Prompts> prompts = jkv::make_dialog_prompts();
    // Opens one prompt, reads the type size of the visible dialog and rejects it, so that the next
    // call finds its own dialog alone. It returns 0 when no dialog is up.
    const auto shown_points = [&](bool yes_no) {
        // The wait is held until the lambda returns, so the prompt is still pending while its
        // dialog is looked for.
        std::unique_ptr<jkv::PendingWait> wait =
            yes_no ? prompts->ask_yes_no(nullptr, "Insurance?", "BlackJack", [](bool) {})
                   : prompts->ask_input(nullptr, "BlackJack", "Enter your wager.", "25",
                                        [](const std::optional<QString>&) {});
        double points = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                points = d->font().pointSizeF();
                d->reject();
            }
        return points;
    };
    for (const bool yes_no : {false, true}) {
        SCOPED_TRACE(yes_no);
        jkv::set_table_scale(1.0);
        // Each kind of prompt is compared with its own size at 1.0, as the two need not use the
        // same type.
        const double at_100 = shown_points(yes_no);
        // With no dialog found each size would be 0, and the comparisons below would pass on 0
        // times the scale.
        EXPECT_GT(at_100, 0);
        for (const double scale : {1.5, 2.0}) {
            jkv::set_table_scale(scale);
            EXPECT_DOUBLE_EQ(shown_points(yes_no), at_100 * scale) << scale;
        }
    }
    jkv::set_table_scale(saved);
}

TEST(MessageWindow, IsAnAlertAnnouncedWhenItShows) {
    MessageFixture fx;
    // The spy must be in place before the message shows, or it would miss the alert.
    jkv::testing::AccessibilitySpy spy;
    jkv::testing::run_to_end(jkv::message("Push!", jkv::kInformationStyle, "Slots", fx.table));
    MessageWindow* m = message_window();
    ASSERT_NE(m, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(m);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::AlertMessage);
    EXPECT_EQ(a->text(QAccessible::Name), "Push!");
    // Exactly one alert is expected, so a screen reader does not announce the message twice.
    EXPECT_EQ(spy.count(m, QAccessible::Alert), 1);
}

TEST(MessageWindow, ShowsItsTextAsWrittenButGivesTheReaderItTrimmedOnOneLine) {
    // For the reader a line break and the space after it become one space, and spaces at either
    // end go: "Player Wins\n 9 Over 2 " is spoken as "Player Wins 9 Over 2".
    const struct {
        const char* shown;
        const char* spoken;
    } cases[] = {
        {" 34, not a Winner.", "34, not a Winner."},
        {"Banker Wins\n 7 Over 6", "Banker Wins 7 Over 6"},
        {"Player Wins\n 9 Over 2 ", "Player Wins 9 Over 2"},
        {"Push!", "Push!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        MessageFixture fx;
        jkv::testing::AccessibilitySpy spy;
        jkv::testing::run_to_end(jkv::message(c.shown, jkv::kInformationStyle, "Slots", fx.table));
        MessageWindow* m = message_window();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->text_label->text(), c.shown);
        EXPECT_EQ(m->text_label->accessibleName(), c.spoken);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(m);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), c.spoken);
        // This must hold before the loop below, which would check no name at all if the alert were
        // missing.
        ASSERT_EQ(spy.count(m, QAccessible::Alert), 1);
        for (const auto& e : spy.events) {
            if (e.object == m && e.type == QAccessible::Alert) {
                EXPECT_EQ(e.name, c.spoken);
            }
        }
        m->discard();
    }
}

TEST(MessageWindow, SitsCentredOverItsOwnerOneSixthFromTheTop) {
    MessageFixture fx;
    const QString texts[] = {"No Wager Placed!",
                             "Three Bars! You Win 500 Dollars! And a little more text that wraps "
                             "over more than one line of the message window."};
    for (const QString& text : texts) {
        jkv::testing::run_to_end(jkv::message(text, jkv::kExclamationStyle, "Slots", fx.table));
        MessageWindow* m = message_window();
        ASSERT_NE(m, nullptr);
        // The frame geometry takes in the title bar and borders, so the message is centred on the
        // whole window and not on its contents.
        const QRect owner = fx.table->frameGeometry();
        EXPECT_EQ(m->size(), m->text_label->sizeHint() + QSize(10, 10));
        // Half of the spare width goes to the left and a sixth of the spare height above. Over a
        // frame of 640 by 480, a message of 100 by 30 sits 270 pixels in and 75 down.
        EXPECT_EQ(m->pos(), QPoint(owner.left() + (owner.width() - m->width()) / 2,
                                   owner.top() + (owner.height() - m->height()) / 6))
            << text.toStdString();
        EXPECT_TRUE(m->rect().contains(m->text_label->geometry()));
        // The second text must have replaced the first, not opened beside it.
        EXPECT_EQ(visible_message_windows(), 1);
    }
}

TEST(MessageWindow, LooksAsDrawn) {
    MessageFixture fx;
    jkv::testing::run_to_end(
        jkv::message("Hello there", jkv::kInformationStyle, "Slots", fx.table));
    MessageWindow* m = message_window();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objectName(), "modal");
    EXPECT_TRUE(m->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(m->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(m->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(m->text_label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(m->text_label->font().family(), "Liberation Serif");
    // The type grows with the table scale, so this size depends on the scale tests having put the
    // old scale back.
    EXPECT_EQ(m->text_label->font().pointSize(), 12);
    EXPECT_TRUE(m->text_label->wordWrap());
    EXPECT_TRUE(m->text_label->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(m->text_label->accessibleName(), "Hello there");
    EXPECT_EQ(m->title_label->text(), "Slots");
    // The title is never seen: it is kept in a hidden label.
    EXPECT_TRUE(m->title_label->isHidden());
    EXPECT_EQ(m->close_timer->interval(), 3000);
}

TEST(MessageWindow, WithSoundOnReturnsAtOnceAndClosesItselfAfterThreeSeconds) {
    MessageFixture fx;
    const qint64 t0 = fx.clock.now_ms();
    EXPECT_EQ(
        jkv::testing::run_to_end(jkv::message("Ahh", jkv::kExclamationStyle, "Slots", fx.table)),
        jkv::kAnswerNone);
    // The clock has not moved, so the step ended without waiting for the window.
    EXPECT_EQ(fx.clock.now_ms(), t0);
    // The window may delete itself on closing, so it is held by a guarded pointer, and the check
    // at the end accepts a deleted window or a hidden one.
    QPointer<MessageWindow> m = message_window();
    ASSERT_TRUE(m);
    EXPECT_TRUE(jkv::message_window_open());
    // One millisecond short of the three seconds, the window must still be up and the table not
    // yet brought forward; the last millisecond does both.
    fx.clock.advance(2999);
    EXPECT_TRUE(jkv::message_window_open());
    EXPECT_EQ(fx.table->brought_to_front, 0);
    fx.clock.advance(1);
    EXPECT_FALSE(jkv::message_window_open());
    EXPECT_TRUE(m.isNull() || !m->isVisible());
    EXPECT_EQ(fx.table->brought_to_front, 1);
}

TEST(MessageWindow, WithSoundOffTheCallerWaitsUntilItCloses) {
    MessageFixture fx;
    shared().Sound_Active = false;
    const qint64 t0 = fx.clock.now_ms();
    jkv::testing::run_to_end(jkv::message("You Lose", jkv::kExclamationStyle, "Slots", fx.table));
    EXPECT_FALSE(jkv::message_window_open());
    EXPECT_GE(fx.clock.now_ms() - t0, 3000);
    // The upper bound leaves up to 99 milliseconds, so the step need not end on the exact
    // millisecond.
    EXPECT_LT(fx.clock.now_ms() - t0, 3100);
    EXPECT_EQ(fx.table->brought_to_front, 1);
}

TEST(MessageWindow, WithSoundOffAClickEndsTheWait) {
    MessageFixture fx;
    shared().Sound_Active = false;
    // The click is timed on the fixture's clock and armed before the message, because with sound
    // off run_to_end() does not return until the window has closed.
    auto clicker = fx.clock.make_timer(nullptr);
    clicker->set_single_shot(true);
    QObject::connect(clicker.get(), &jkv::GameTimer::timeout, [] {
        MessageWindow* m = message_window();
        ASSERT_NE(m, nullptr);
        // Sent to the native window at the label's centre, the click reaches whichever widget lies
        // there, as a user's would.
        QTest::mouseClick(m->windowHandle(), Qt::LeftButton, {},
                          m->text_label->geometry().center());
    });
    clicker->start(1000);
    const qint64 t0 = fx.clock.now_ms();
    jkv::testing::run_to_end(jkv::message("Bust!", jkv::kExclamationStyle, "Slots", fx.table));
    EXPECT_FALSE(jkv::message_window_open());
    EXPECT_GE(fx.clock.now_ms() - t0, 1000);
    // An end near 1000 shows that the click closed the window and not the timer, which needs 3000.
    EXPECT_LT(fx.clock.now_ms() - t0, 1100);
}

TEST(MessageWindow, AMousePressOnTheTextOrTheWindowClosesIt) {
    for (const char* where : {"text", "margin"}) {
        MessageFixture fx;
        jkv::testing::run_to_end(jkv::message("Winner", jkv::kExclamationStyle, "Slots", fx.table));
        MessageWindow* m = message_window();
        ASSERT_NE(m, nullptr);
        // The point (2, 2) lies in the margin outside the label, so there the window itself has to
        // take the press.
        const QPoint at =
            std::string(where) == "text" ? m->text_label->geometry().center() : QPoint(2, 2);
        // A press alone must do; no release is sent.
        QTest::mousePress(m->windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(jkv::message_window_open()) << where;
        EXPECT_EQ(visible_message_windows(), 0) << where;
        EXPECT_EQ(fx.table->brought_to_front, 1) << where;
    }
}

// The message brings forward the table it was shown over, not the table its title names.
TEST(MessageWindow, ClosedItBringsItsOwnTableForward) {
    MessageFixture fx;
    // The message below carries the first table's title but has this one as its owner, so the
    // counts show which of the two decides.
    auto* twin = new FakeTable("form11", "Second Slots");
    twin->show();
    jkv::testing::run_to_end(jkv::message("Winner", jkv::kExclamationStyle, "Slots", twin));
    ASSERT_NE(message_window(), nullptr);
    message_window()->close_message();
    EXPECT_EQ(twin->brought_to_front, 1);
    EXPECT_EQ(fx.table->brought_to_front, 0);
    // FakeTable deletes itself on close, so the test has nothing more to free.
    twin->close();
}

TEST(MessageWindow, ANewMessageReplacesTheOldOne) {
    MessageFixture fx;
    jkv::testing::run_to_end(jkv::message("First", jkv::kExclamationStyle, "Slots", fx.table));
    QPointer<MessageWindow> first = message_window();
    // The second message starts at 2000 and must have its full three seconds: it is still up at
    // 3500 and gone at 5000.
    fx.clock.advance(2000);
    jkv::testing::run_to_end(jkv::message("Second", jkv::kExclamationStyle, "Slots", fx.table));
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_EQ(visible_message_windows(), 1);
    EXPECT_EQ(message_window()->text_label->text(), "Second");
    fx.clock.advance(1500); // the first one's timer would have run out here
    EXPECT_TRUE(jkv::message_window_open());
    fx.clock.advance(1500);
    EXPECT_FALSE(jkv::message_window_open());
}

TEST(MessageWindow, ClosingTheTableTakesItsMessageWithIt) {
    MessageFixture fx;
    jkv::testing::run_to_end(jkv::message("Later", jkv::kExclamationStyle, "Slots", fx.table));
    // The table is destroyed outright, without being closed first, and the message must still go
    // with it.
    delete fx.table.data();
    EXPECT_FALSE(jkv::message_window_open());
    // This goes past the three seconds, so a timer that had outlived the table would fire here.
    fx.clock.advance(5000);
    EXPECT_EQ(visible_message_windows(), 0);
}

TEST(MessageWindow, WaitingForTheMessageToCloseEndsWhenItsTimerRunsOut) {
    MessageFixture fx;
    const qint64 start = fx.clock.now_ms();
    jkv::testing::run_to_end(jkv::message_closed()); // none up: at once
    EXPECT_EQ(fx.clock.now_ms(), start);
    jkv::testing::run_to_end(jkv::message("Push", jkv::kExclamationStyle, "Slots", fx.table));
    const qint64 t0 = fx.clock.now_ms();
    jkv::testing::run_to_end(jkv::message_closed());
    EXPECT_FALSE(jkv::message_window_open());
    EXPECT_GE(fx.clock.now_ms() - t0, 3000);
}

TEST(MessageBox, YesNoStyleAsksThePlatformBoxAndShowsNoWindow) {
    for (bool yes : {true, false}) {
        MessageFixture fx;
        // The answer is set beforehand, because the step asks for it as it runs.
        fx.prompts.answer_yes_no(yes);
        EXPECT_EQ(jkv::testing::run_to_end(
                      jkv::message("Insurance?", jkv::kYesNoStyle, "BlackJack", fx.table)),
                  yes ? jkv::kAnswerYes : jkv::kAnswerNo);
        ASSERT_EQ(fx.prompts.questions_asked.size(), 1u);
        EXPECT_EQ(fx.prompts.questions_asked[0].prompt, "Insurance?");
        EXPECT_EQ(fx.prompts.questions_asked[0].title, "BlackJack");
        EXPECT_FALSE(jkv::message_window_open());
        EXPECT_EQ(visible_message_windows(), 0);
    }
}

TEST(MessageBox, PlaysThePendingCueFirstAndClearsIt) {
    // Both kinds of message are tried, since the yes/no box opens no message window but must still
    // play the cue.
    for (bool yes_no : {false, true}) {
        MessageFixture fx;
        fx.write_file("bj1.wav", "RIFF");
        // The pending sound is named without its extension; the fixture is given bj1.wav before
        // the message runs.
        shared().Pending_Sound = "bj1";
        jkv::testing::run_to_end(jkv::message("Blackjack!",
                                              yes_no ? jkv::kYesNoStyle : jkv::kExclamationStyle,
                                              "BlackJack", fx.table));
        EXPECT_EQ(fx.sound.cue_names(), QStringList{"bj1"});
        EXPECT_EQ(shared().Pending_Sound, "");
    }
}

TEST(MessageBox, WithSoundOffThePendingCueWaitsForTheNextMessageWhichClearsIt) {
    MessageFixture fx;
    shared().Sound_Active = false;
    shared().Pending_Sound = "bac3";
    jkv::testing::run_to_end(jkv::cue("ahh"));
    // The other cue must neither play nor use up the pending one while sound is off.
    EXPECT_EQ(shared().Pending_Sound, "bac3");
    jkv::testing::run_to_end(
        jkv::message("Banker Wins", jkv::kExclamationStyle, "Baccarat", nullptr));
    // The message clears the cue without playing it, so it cannot sound later when sound is turned
    // on again.
    EXPECT_EQ(shared().Pending_Sound, "");
    EXPECT_TRUE(fx.sound.started.empty());
}

TEST(AboutBox, CheersThenShowsTheAboutLineWithNoTitle) {
    MessageFixture fx;
    // The task is started by hand and not with run_to_end(), so that the test can look at the
    // window first and then move the clock itself.
    jkv::Task<> about = jkv::about_box(fx.table);
    about.start();
    EXPECT_EQ(fx.sound.cue_names(), QStringList{"bigcheer"});
    MessageWindow* m = message_window();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->text_label->text().startsWith("Jackvale"));
    EXPECT_TRUE(m->text_label->text().contains("GNU General Public License, version 3 or later"));
    EXPECT_FALSE(m->text_label->text().contains('\n'));
    EXPECT_EQ(m->title_label->text(), "");
    fx.clock.advance(3000);
    EXPECT_FALSE(jkv::message_window_open());
    EXPECT_TRUE(about.done());
    EXPECT_EQ(fx.table->brought_to_front, 0); // an empty title brings no table forward
}
