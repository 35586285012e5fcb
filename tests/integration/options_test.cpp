// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_fixture.h"
#include "shell/options_dialog.h"
#include "shell/settings.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "shell/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::testing {
namespace {

// Works the Options dialog as a player would and checks which controls each table shows, what OK
// writes into the shared settings and what Cancel leaves alone. The automatic wager is followed
// beyond the dialog: it is set with OK, a game is played through the table's driver, and the stake
// lying there after the settlement is compared. The state behind shared() joins dialog, tables and
// tests, so a case that needs particular values sets them after making its fixture and before
// opening the dialog. Finding no dialog gives null here, which the callers assert against.
OptionsDialog* open_options_of(TableWindow& t) {
    t.options_item()->trigger();
    return t.findChild<OptionsDialog*>();
}

// A control the player can see: shown, and inside every frame that holds it (the Bet On boxes
// lie beyond the frame's usual width).
bool on_screen(QWidget* w, QWidget* dialog) {
    if (!w->isVisibleTo(dialog))
        return false;
    QRect r = w->rect();
    // Each round moves the rectangle into the parent's coordinates and clips it there. A box 100
    // wide at x 200 in a frame 185 wide is clipped to nothing and does not count; one that is
    // partly inside does. The dialog must be an ancestor of the control, since the walk ends only
    // there.
    for (QWidget* c = w; c != dialog; c = c->parentWidget()) {
        r = r.translated(c->pos()).intersected(c->parentWidget()->rect());
        if (r.isEmpty())
            return false;
    }
    return true;
}

// The items of the dialog by their captions, as a player sees them.
QStringList items_shown(OptionsDialog& d) {
    // The result follows this order and is compared as a list, so the expected items of each case
    // must keep it too. The captions are names given here, not texts read from the controls. No
    // case expects the last entry, so a sound card frame that shows fails the test.
    const std::pair<QWidget*, const char*> items[] = {
        {d.auto_bet_group, "Automatic Betting"},
        {d.auto_bet_on, "On"},
        {d.auto_bet_off, "Off"},
        {d.auto_bet_dollars, "$"},
        {d.auto_deal, "Auto Deal"},
        {d.bet_on_player, "Bet On Player"},
        {d.bet_on_banker, "Bet On Banker"},
        {d.bet_on_tie, "Bet On Tie"},
        {d.card_scoring, "Card Scoring"},
        {d.poker_buttons, "Poker Draw/Hold Buttons"},
        {d.ok_button, "OK"},
        {d.cancel_button, "Cancel"},
        {d.sound_card_group, "Sound Card Options"},
    };
    QStringList shown;
    for (const auto& [w, caption] : items)
        if (on_screen(w, &d))
            shown << QString::fromLatin1(caption);
    return shown;
}

const QStringList kBetting = {"Automatic Betting", "On", "Off", "$"};
const QStringList kButtons = {"OK", "Cancel"};

// The width is that of the Automatic Betting frame and is compared only where that frame is
// visible.
struct DialogCase {
    QString id;
    QStringList items;
    int frame_width; // twips
};

// GoogleTest finds this by its name and parameter type and prints the id for a failing case
// instead of the raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.id.toStdString();
}

class OptionsDialogItems : public ::testing::TestWithParam<DialogCase> {};

TEST_P(OptionsDialogItems, ShowsExactlyTheItemsOfTheTableThatOpenedIt) {
    const DialogCase& c = GetParam();
    ProgramFixture fx;
    TableWindow* t = fx.open(c.id);
    ASSERT_NE(t, nullptr);
    OptionsDialog* d = open_options_of(*t);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(items_shown(*d), c.items);
    if (d->auto_bet_group->isVisible()) {
        EXPECT_EQ(d->auto_bet_group->width(), px(c.frame_width));
    }
}

// The frame of form40 is 4935 wide where the others have 2775, and it is the one case whose three
// Bet On boxes are expected on screen.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, OptionsDialogItems,
    ::testing::Values(
        DialogCase{"form10", kBetting + kButtons, 2775}, DialogCase{"form50", kButtons, 2775},
        DialogCase{"form40",
                   kBetting +
                       QStringList{"Bet On Player", "Bet On Banker", "Bet On Tie", "Card Scoring"} +
                       kButtons,
                   4935},
        DialogCase{"form1", kBetting + QStringList{"Auto Deal", "Card Scoring"} + kButtons, 2775},
        DialogCase{"form30",
                   kBetting + QStringList{"Auto Deal", "Poker Draw/Hold Buttons"} + kButtons,
                   2775}),
    [](const auto& info) { return info.param.id.toStdString(); });

// Types 25 into the dollar box with "On" selected (and the PLAYER box ticked where it shows),
// then OK, as a player does.
void set_automatic_wager_of_25(OptionsDialog& d) {
    // A radio button or tick box answers only over its indicator and caption, so the click goes 5
    // pixels from the left edge; the middle of a wide control could miss.
    QTest::mouseClick(d.auto_bet_on, Qt::LeftButton, {}, QPoint(5, d.auto_bet_on->height() / 2));
    // Typing adds to what the box holds: without this, a 40 left there could become 4025.
    d.auto_bet_dollars->clear();
    QTest::keyClicks(d.auto_bet_dollars, QStringLiteral("25"));
    // The click toggles, so the box must be unticked when the dialog opens, or this would clear
    // it.
    if (on_screen(d.bet_on_player, &d))
        QTest::mouseClick(d.bet_on_player, Qt::LeftButton, {},
                          QPoint(5, d.bet_on_player->height() / 2));
    QTest::mouseClick(d.ok_button, Qt::LeftButton);
}

class AutomaticWager : public ::testing::TestWithParam<QString> {};

TEST_P(AutomaticWager, TwentyFiveTypedWithOnPlacesTwentyFiveAtTheNextSettlement) {
    ProgramFixture fx;
    TableWindow* t = fx.open(GetParam());
    ASSERT_NE(t, nullptr);
    OptionsDialog* d = open_options_of(*t);
    ASSERT_NE(d, nullptr);
    set_automatic_wager_of_25(*d);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(shared().Use_Auto_Bet);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "25");

    const TableDriver& drv = driver(GetParam());
    drv.wager(fx, *t);
    EXPECT_EQ(drv.staked(*t), Money::dollars(10)); // nothing placed before the settlement
    drv.play(fx, *t);
    // The first 10 is settled and gone; the automatic 25 lies there alone, not on top of it as 35.
    EXPECT_EQ(drv.staked(*t), Money::dollars(25));
}

INSTANTIATE_TEST_SUITE_P(TablesWithAnAutomaticWager, AutomaticWager,
                         ::testing::Values("form10", "form40", "form1", "form30"),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(AutomaticWagerAcrossTables, SetAtTheSlotMachineItHoldsAtEveryTableButRoulette) {
    ProgramFixture fx;
    fx.write_settings(QStringLiteral("form10"));
    ASSERT_TRUE(start_program({QStringLiteral("form10")}));
    TableWindow* t = fx.only_table();
    ASSERT_NE(t, nullptr);
    // At baccarat it goes onto the PLAYER area alone.
    shared().Bet_On_Player = true;
    // The dialog is opened at form10, where the Bet On boxes are not shown and the helper skips
    // its click, so the areas are chosen here directly.
    shared().Bet_On_Banker = false;
    shared().Bet_On_Tie = false;
    OptionsDialog* d = open_options_of(*t);
    ASSERT_NE(d, nullptr);
    set_automatic_wager_of_25(*d);

    // The stake expected after a game at each table in turn. The 0 at form50 is followed by 25 at
    // form40, which shows that the visit did not switch the automatic wager off.
    const std::pair<const char*, int> route[] = {
        {"form10", 25}, {"form50", 0}, {"form40", 25}, {"form1", 25}, {"form30", 25}};
    for (const auto& [id, expected] : route) {
        SCOPED_TRACE(id);
        if (t->table_id() != QString::fromLatin1(id)) {
            switch_table(t, QString::fromLatin1(id), t->player());
            fx.flush();
            // The switch brings another table window, so the pointer is fetched anew before the
            // driver uses it.
            t = fx.only_table();
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(t->table_id(), QString::fromLatin1(id));
        }
        const TableDriver& drv = driver(QString::fromLatin1(id));
        drv.wager(fx, *t);
        drv.play(fx, *t);
        EXPECT_EQ(drv.staked(*t), Money::dollars(expected));
    }
}

TEST(OptionsCancel, KeepsTheOldSettingsAtEveryTable) {
    for (const QString& id : kTableIds) {
        SCOPED_TRACE(id.toStdString());
        ProgramFixture fx;
        shared().Auto_Bet_Dollar = "40";
        shared().Card_Scoring = true;
        shared().Poker_Buttons_Visible = true;
        shared().Bet_On_Tie = true;
        TableWindow* t = fx.open(id);
        ASSERT_NE(t, nullptr);
        // A copy and not a reference, or the comparison after Cancel would hold the settings
        // against themselves.
        const Settings before = shared();
        OptionsDialog* d = open_options_of(*t);
        ASSERT_NE(d, nullptr);
        // Flipping each box makes it differ from its value whatever that was. setChecked also
        // reaches the boxes this table hides, which a click would not.
        for (QCheckBox* box : {d->auto_deal, d->bet_on_player, d->bet_on_banker, d->bet_on_tie,
                               d->card_scoring, d->poker_buttons})
            box->setChecked(!box->isChecked());
        d->auto_bet_on->setChecked(true);
        d->auto_bet_dollars->setText(QStringLiteral("99"));
        QTest::mouseClick(d->cancel_button, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        // The cast limits the comparison to the Settings part of the shared state.
        EXPECT_TRUE(static_cast<const Settings&>(shared()) == before);

        // Opened again, it shows the settings as they were.
        d = open_options_of(*t);
        ASSERT_NE(d, nullptr);
        // Only the cancelled dialog ever chose On, so Off must be back.
        EXPECT_TRUE(d->auto_bet_off->isChecked());
        EXPECT_EQ(d->auto_bet_dollars->text(), QStringLiteral("40"));
        EXPECT_TRUE(d->card_scoring->isChecked());
        EXPECT_TRUE(d->bet_on_tie->isChecked());
    }
}

struct ScoringCase {
    QString id;
    int count_labels;
};

void PrintTo(const ScoringCase& c, std::ostream* os) {
    *os << c.id.toStdString();
}

class CardScoring : public ::testing::TestWithParam<ScoringCase> {};

TEST_P(CardScoring, UntickingItHidesTheTablesCountLabelsAtOnce) {
    ProgramFixture fx;
    shared().Card_Scoring = true;
    TableWindow* t = fx.open(GetParam().id);
    ASSERT_NE(t, nullptr);
    const QList<QLabel*> counts =
        t->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Player_count_")));
    // The count is asserted first because the loops over the labels would pass unnoticed on an
    // empty list.
    ASSERT_EQ(counts.size(), GetParam().count_labels);
    for (QLabel* l : counts)
        EXPECT_TRUE(l->isVisibleTo(t)) << l->objectName().toStdString();

    OptionsDialog* d = open_options_of(*t);
    ASSERT_NE(d, nullptr);
    // The click below toggles, so it unticks only if the box starts ticked.
    ASSERT_TRUE(d->card_scoring->isChecked());
    QTest::mouseClick(d->card_scoring, Qt::LeftButton, {},
                      QPoint(5, d->card_scoring->height() / 2));
    QTest::mouseClick(d->ok_button, Qt::LeftButton);
    EXPECT_FALSE(shared().Card_Scoring);
    // These are the labels gathered before the dialog opened: the same table window must hide
    // them, without being made again.
    for (QLabel* l : counts)
        EXPECT_FALSE(l->isVisibleTo(t)) << l->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(CardTables, CardScoring,
                         ::testing::Values(ScoringCase{"form40", 2}, ScoringCase{"form1", 3}),
                         [](const auto& info) { return info.param.id.toStdString(); });

} // namespace
} // namespace jkv::testing
