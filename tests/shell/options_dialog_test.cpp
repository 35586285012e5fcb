// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options_dialog.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/game_fixture.h"
#include "support/geometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace jkv {
namespace {

// Gives each test a shown table window of known size and place, and a way to open the options
// dialog over it. The tests drive the dialog's widgets directly, then look at the shared settings
// and at the number of times the table was told. The game fixture is declared first, so it is set
// up before the window is made and torn down after the other members.
struct OptionsDialogTest : ::testing::Test {
    testing::GameFixture fx;
    QWidget* table = new QWidget;
    // Counts calls of the callback handed to the dialog. OK raises it by one; Cancel and Escape
    // must leave it alone.
    int applied = 0;

    OptionsDialogTest() {
        // The centring test works with these same four numbers, so change them together.
        table->setGeometry(100, 80, 640, 480);
        table->show();
    }
    // The callback holds a pointer to this fixture, so it must not be called once the test is
    // over. Repeated calls for the same table give back the same dialog.
    OptionsDialog* open(const OptionsSetup& setup = {}) {
        return open_options(table, setup, [this] { ++applied; });
    }
    // isVisible alone is not enough: a child lying wholly outside its parent's area still counts
    // as visible, but its visible region is empty.
    static bool shows(QWidget* w) { return w->isVisible() && !w->visibleRegion().isEmpty(); }
};

TEST_F(OptionsDialogTest, IsAModelessTopMostDialogCentredOverTheTable) {
    OptionsDialog* d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Jackvale Game Options"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_LT(d->width(), 640);
    EXPECT_LT(d->height(), 480);
    // The table's left edge plus half the spare width: a dialog 300 wide would stand at 100 + 340
    // / 2 = 270.
    EXPECT_EQ(d->x(), 100 + (640 - d->width()) / 2);
    EXPECT_EQ(d->y(), 80 + (480 - d->height()) / 2);
    // The automatic betting frame at the top left, the amount in it; the two buttons one over
    // the other at the bottom right, clear of the frame.
    EXPECT_TRUE(testing::lies_in_part(d->auto_bet_group, d, {0, 0, 0.6, 0.6}));
    EXPECT_TRUE(testing::lies_inside(d->auto_bet_dollars, d->auto_bet_group));
    EXPECT_TRUE(testing::same_size({d->ok_button, d->cancel_button}));
    EXPECT_TRUE(testing::above(d->cancel_button, d->ok_button));
    EXPECT_EQ(d->ok_button->x(), d->cancel_button->x());
    EXPECT_GT(d->ok_button->x(), d->auto_bet_group->geometry().right());
    EXPECT_TRUE(testing::lies_in_part(d->ok_button, d, {0.5, 0.5, 0.5, 0.5}));
    EXPECT_TRUE(d->ok_button->isDefault());
    EXPECT_FALSE(d->sound_card_group->isVisible());
    EXPECT_EQ(d->dollar_sign->font().family(), QStringLiteral("Liberation Serif"));
    // One dialog per table window.
    EXPECT_EQ(open(), d);
}

// A table's dialog follows the table's size: its type grows with its places.
TEST(OptionsDialogSize, TheTypeGrowsWithTheTable) {
    // The scale is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const double saved = table_scale();
    // Filled in the pass at scale 1.0, which must therefore stay first in the list; the later
    // passes look their base sizes up here.
    std::map<QString, double> points_at_100;
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // Set before the fixture, table and dialog are made, so that all of them are built at this
        // scale.
        set_table_scale(scale);
        testing::GameFixture fx;
        QWidget table;
        OptionsDialog* d = open_options(&table, {}, [] {});
        const std::map<QString, double> points = {
            {QStringLiteral("dialog"), d->font().pointSizeF()},
            {QStringLiteral("dollar sign"), d->dollar_sign->font().pointSizeF()},
            {QStringLiteral("dollar box"), d->auto_bet_dollars->font().pointSizeF()},
            {QStringLiteral("auto deal"), d->auto_deal->font().pointSizeF()},
        };
        if (scale == 1.0)
            points_at_100 = points;
        // The sizes must grow in strict proportion: type of 9 points at scale 1.0 has to be 18
        // points at 2.0.
        for (const auto& [what, p] : points)
            EXPECT_DOUBLE_EQ(p, points_at_100.at(what) * scale) << what.toStdString();
        // Deleted while its table still exists; the next pass then makes a dialog of its own.
        delete d;
    }
    set_table_scale(saved);
}

// The settings are changed before the dialog is opened, because opening is the moment when the
// widgets take their values from them.
TEST_F(OptionsDialogTest, ShowsTheSharedSettings) {
    shared().Use_Auto_Bet = true;
    shared().Auto_Bet_Dollar = "25";
    shared().Auto_Deal_Use = true;
    shared().Bet_On_Banker = true;
    shared().Card_Scoring = false;
    shared().Volume = 7;
    OptionsDialog* d = open();
    EXPECT_TRUE(d->auto_bet_on->isChecked());
    EXPECT_EQ(d->auto_bet_dollars->text(), QStringLiteral("25"));
    EXPECT_TRUE(d->auto_deal->isChecked());
    EXPECT_FALSE(d->bet_on_player->isChecked());
    EXPECT_TRUE(d->bet_on_banker->isChecked());
    EXPECT_FALSE(d->card_scoring->isChecked());
    EXPECT_EQ(d->volume_slider->value(), 7);
}

// Nothing typed or ticked here is looked for in the shared settings until OK is clicked. OK then
// stores the values, calls the table back once and hides the dialog.
TEST_F(OptionsDialogTest, OkStoresTheValuesAndTellsTheTable) {
    OptionsDialog* d = open();
    d->auto_bet_on->setChecked(true);
    // Typed keys are added to what the box already holds, so it is emptied first.
    d->auto_bet_dollars->clear();
    // Leading zeros are dropped on storing: "0025" is kept as "25".
    QTest::keyClicks(d->auto_bet_dollars, QStringLiteral("0025"));
    d->auto_deal->setChecked(true);
    d->bet_on_tie->setChecked(true);
    d->card_scoring->setChecked(true);
    d->poker_buttons->setChecked(false);
    d->ok_button->click();
    EXPECT_TRUE(shared().Use_Auto_Bet);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "25");
    EXPECT_TRUE(shared().Auto_Deal_Use);
    EXPECT_TRUE(shared().Bet_On_Tie);
    EXPECT_FALSE(shared().Bet_On_Player);
    EXPECT_TRUE(shared().Card_Scoring);
    EXPECT_FALSE(shared().Poker_Buttons_Visible);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(d->isVisible());

    // The returned pointer is not needed: OK only hides the dialog, and opening it again for the
    // same table shows the object d already points to.
    open();
    d->auto_bet_off->setChecked(true);
    // An empty box is stored as "0", not as an empty text.
    d->auto_bet_dollars->clear();
    d->ok_button->click();
    EXPECT_FALSE(shared().Use_Auto_Bet);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "0");
}

// Covers both ways out without storing. Each starts from a changed widget, so a dialog that wrote
// its values on closing would be noticed.
TEST_F(OptionsDialogTest, CancelAndEscapeChangeNothing) {
    // A copy of the Settings part taken before the dialog exists, to compare with after each way
    // out.
    const Settings before = shared();
    OptionsDialog* d = open();
    d->auto_bet_on->setChecked(true);
    QTest::keyClicks(d->auto_bet_dollars, QStringLiteral("99"));
    d->bet_on_player->setChecked(true);
    d->cancel_button->click();
    EXPECT_FALSE(d->isVisible());
    // The cast picks the comparison of the Settings part, leaving out anything else the shared
    // state holds.
    EXPECT_TRUE(static_cast<const Settings&>(shared()) == before);
    EXPECT_EQ(applied, 0);

    open();
    d->auto_bet_on->setChecked(true);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(static_cast<const Settings&>(shared()) == before);
    // Opened again, it shows the settings, not what was cancelled.
    open();
    EXPECT_TRUE(d->auto_bet_off->isChecked());
}

// Characters are refused one at a time, not the text as a whole: "7.5" loses its point and becomes
// 75, "-5" becomes 5, and the fifth digit of "12345" has no effect.
TEST_F(OptionsDialogTest, DollarBoxTakesFourDigitsOnly) {
    OptionsDialog* d = open();
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{"12345", "1234"}, Case{"1a2", "12"}, Case{"-5", "5"},
                         Case{"7.5", "75"}, Case{"x", ""}}) {
        SCOPED_TRACE(c.typed);
        // Without this, digits left from the row before would use up some of the four places.
        d->auto_bet_dollars->clear();
        QTest::keyClicks(d->auto_bet_dollars, QString::fromLatin1(c.typed));
        EXPECT_EQ(d->auto_bet_dollars->text(), QString::fromLatin1(c.shown));
    }
}

// In these rows the first four setup flags go with the betting frame, automatic dealing, card
// scoring and the poker buttons, in that order. The trainer group appears when the last value
// names a table. The bet choices have no flag of their own and are expected just in the baccarat
// row.
TEST_F(OptionsDialogTest, EachTableShowsItsItems) {
    struct Case {
        const char* table;
        OptionsSetup setup;
        bool frame, auto_deal, scoring, poker, bet_on, trainer;
    };
    const Case cases[] = {
        {"slot machine",
         {true, false, false, false, 2775, std::nullopt},
         true,
         false,
         false,
         false,
         false,
         false},
        {"roulette",
         {false, false, false, false, 2775, std::nullopt},
         false,
         false,
         false,
         false,
         false,
         false},
        {"baccarat",
         {true, false, true, false, 4935, std::nullopt},
         true,
         false,
         true,
         false,
         true,
         false},
        {"blackjack",
         {true, true, true, false, 2775, TrainerTable::Blackjack},
         true,
         true,
         true,
         false,
         false,
         true},
        {"draw poker",
         {true, true, false, true, 2775, TrainerTable::Poker},
         true,
         true,
         false,
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The dialog from the row before is still open, so opening has to apply the new setup to a
        // dialog already on screen as well as to a new one.
        OptionsDialog* d = open(c.setup);
        // Lets pending show and layout events run, because the visible regions read below depend
        // on them.
        QApplication::processEvents();
        EXPECT_EQ(shows(d->auto_bet_group), c.frame);
        EXPECT_EQ(shows(d->auto_deal), c.auto_deal);
        EXPECT_EQ(shows(d->card_scoring), c.scoring);
        EXPECT_EQ(shows(d->poker_buttons), c.poker);
        EXPECT_EQ(shows(d->bet_on_player) && shows(d->bet_on_banker) && shows(d->bet_on_tie),
                  c.bet_on);
        EXPECT_EQ(shows(d->trainer_group) && shows(d->trainer_on) && shows(d->trainer_cents),
                  c.trainer);
        EXPECT_TRUE(shows(d->ok_button));
        EXPECT_TRUE(shows(d->cancel_button));
    }
}

// Moving one scroll bar stores all three values, and does so at once, without waiting for OK as
// the other widgets do.
TEST_F(OptionsDialogTest, ScrollBarsSetAllThreeSoundValues) {
    OptionsDialog* d = open();
    d->pitch_slider->setValue(2);
    EXPECT_EQ(shared().Pitch, 2);
    EXPECT_EQ(shared().Speed, d->speed_slider->value());
    EXPECT_EQ(shared().Volume, d->volume_slider->value());
}

TEST_F(OptionsDialogTest, WritingTheSettingsClosesIt) {
    // A QPointer turns null when its object is destroyed, which makes the deletion observable
    // without touching freed memory.
    QPointer<OptionsDialog> d = open();
    close_tied_windows();
    // Deferred deletions normally wait for control to return to the event loop, which does not
    // happen inside a test body, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    // Opening must make a new dialog here and not hand back the one just destroyed.
    OptionsDialog* fresh = open();
    EXPECT_TRUE(fresh->isVisible());
}

} // namespace
} // namespace jkv

namespace jkv {
namespace {

struct TrainerOptionsTest : OptionsDialogTest {
    // Read after the base fixture is set up and written back by the destructor, so the poker
    // trainer changed in a test does not reach the next one.
    Trainer saved = trainer_setting(TrainerTable::Poker);
    ~TrainerOptionsTest() override { trainer_setting(TrainerTable::Poker) = saved; }
};

TEST_F(TrainerOptionsTest, OkKeepsTheTablesTrainerAndItsThresholdInCentsPerDollar) {
    // Starts from the defaults, whatever value the setting had before.
    trainer_setting(TrainerTable::Poker) = Trainer{};
    OptionsSetup setup;
    setup.trainer = TrainerTable::Poker;
    OptionsDialog* d = open(setup);
    EXPECT_FALSE(d->trainer_on->isChecked()); // off by default
    EXPECT_EQ(d->trainer_cents->text(), QStringLiteral("1"));
    // Space toggles the focused check box as a user would, so this relies on it being off
    // beforehand.
    QTest::keyClick(d->trainer_on, Qt::Key_Space);
    d->trainer_cents->clear();
    QTest::keyClicks(d->trainer_cents, QStringLiteral("2.5"));
    d->ok_button->click();
    EXPECT_EQ(trainer_setting(TrainerTable::Poker), (Trainer{true, Money::from_units(250)}));
    EXPECT_EQ(read_trainer(TrainerTable::Poker), (Trainer{true, Money::from_units(250)}));
    // The other table's trainer is its own.
    EXPECT_EQ(read_trainer(TrainerTable::Blackjack), Trainer{});
    EXPECT_EQ(applied, 1);
}

// In the preferences text the threshold is in dollars, unlike the dialog's cents: 0.05 is five
// cents. A value that cannot be used leaves its own default in place and does not disturb the
// other lines.
TEST(Preferences, TrainersAreReadFromTheirLinesAndLeftAtTheDefaultWhenUnreadable) {
    const Preferences p = parse_preferences("table size = 150 %\n"
                                            "blackjack trainer = on\n"
                                            "blackjack trainer threshold = 0.05\n"
                                            "poker trainer = maybe\n"
                                            "poker trainer threshold = 7\n");
    EXPECT_EQ(p.table_scale, 1.5);
    EXPECT_EQ(p.blackjack_trainer, (Trainer{true, Money::cents(5)}));
    EXPECT_EQ(p.poker_trainer, Trainer{}); // neither "on" nor "off"; above a dollar per dollar
    Preferences q = p;
    // Switched off but with a threshold of its own, 0.0025 dollars: writing and reading back must
    // keep the threshold even while the trainer is off.
    q.poker_trainer = {false, Money::from_units(25)};
    EXPECT_EQ(parse_preferences(format_preferences(q)).poker_trainer, q.poker_trainer);
    EXPECT_EQ(parse_preferences(format_preferences(q)).blackjack_trainer, p.blackjack_trainer);
    // Preferences left at their defaults produce no lines at all.
    EXPECT_EQ(format_preferences(Preferences{}), "");
}

} // namespace
} // namespace jkv
