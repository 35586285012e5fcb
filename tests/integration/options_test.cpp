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
    for (QWidget* c = w; c != dialog; c = c->parentWidget()) {
        r = r.translated(c->pos()).intersected(c->parentWidget()->rect());
        if (r.isEmpty())
            return false;
    }
    return true;
}

// The items of the dialog by their captions, as a player sees them.
QStringList items_shown(OptionsDialog& d) {
    const std::pair<QWidget*, const char*> items[] = {
        {d.Frame3, "Automatic Betting"},
        {d.Option3, "On"},
        {d.Option4, "Off"},
        {d.dollar, "$"},
        {d.Auto_Deal, "Auto Deal"},
        {d.BP, "Bet On Player"},
        {d.BB, "Bet On Banker"},
        {d.BT, "Bet On Tie"},
        {d.Card_Scoring_Box, "Card Scoring"},
        {d.Poker_Buttons, "Poker Draw/Hold Buttons"},
        {d.Command2, "OK"},
        {d.Command3, "Cancel"},
        {d.Frame1, "Sound Card Options"},
    };
    QStringList shown;
    for (const auto& [w, caption] : items)
        if (on_screen(w, &d))
            shown << QString::fromLatin1(caption);
    return shown;
}

const QStringList kBetting = {"Automatic Betting", "On", "Off", "$"};
const QStringList kButtons = {"OK", "Cancel"};

struct DialogCase {
    QString id;
    QStringList items;
    int frame_width; // twips
};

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
    if (d->Frame3->isVisible()) {
        EXPECT_EQ(d->Frame3->width(), px(c.frame_width));
    }
}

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
    QTest::mouseClick(d.Option3, Qt::LeftButton, {}, QPoint(5, d.Option3->height() / 2));
    d.dollar->clear();
    QTest::keyClicks(d.dollar, QStringLiteral("25"));
    if (on_screen(d.BP, &d))
        QTest::mouseClick(d.BP, Qt::LeftButton, {}, QPoint(5, d.BP->height() / 2));
    QTest::mouseClick(d.Command2, Qt::LeftButton);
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
    EXPECT_EQ(shared().Use_Auto_Bet, -1);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "25");

    const TableDriver& drv = driver(GetParam());
    drv.wager(fx, *t);
    EXPECT_EQ(drv.staked(*t), Money::dollars(10)); // nothing placed before the settlement
    drv.play(fx, *t);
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
    shared().Bet_On_Player = 1;
    shared().Bet_On_Banker = 0;
    shared().Bet_On_Tie = 0;
    OptionsDialog* d = open_options_of(*t);
    ASSERT_NE(d, nullptr);
    set_automatic_wager_of_25(*d);

    const std::pair<const char*, int> route[] = {
        {"form10", 25}, {"form50", 0}, {"form40", 25}, {"form1", 25}, {"form30", 25}};
    for (const auto& [id, expected] : route) {
        SCOPED_TRACE(id);
        if (t->table_id() != QString::fromLatin1(id)) {
            switch_table(t, QString::fromLatin1(id), t->player());
            fx.flush();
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
        shared().Card_Scoring = 1;
        shared().Poker_Buttons_Visible = 1;
        shared().Bet_On_Tie = 1;
        TableWindow* t = fx.open(id);
        ASSERT_NE(t, nullptr);
        const Settings before = shared();
        OptionsDialog* d = open_options_of(*t);
        ASSERT_NE(d, nullptr);
        for (QCheckBox* box :
             {d->Auto_Deal, d->BP, d->BB, d->BT, d->Card_Scoring_Box, d->Poker_Buttons})
            box->setChecked(!box->isChecked());
        d->Option3->setChecked(true);
        d->dollar->setText(QStringLiteral("99"));
        QTest::mouseClick(d->Command3, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(static_cast<const Settings&>(shared()) == before);

        // Opened again, it shows the settings as they were.
        d = open_options_of(*t);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->Option4->isChecked());
        EXPECT_EQ(d->dollar->text(), QStringLiteral("40"));
        EXPECT_TRUE(d->Card_Scoring_Box->isChecked());
        EXPECT_TRUE(d->BT->isChecked());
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
    shared().Card_Scoring = 1;
    TableWindow* t = fx.open(GetParam().id);
    ASSERT_NE(t, nullptr);
    const QList<QLabel*> counts =
        t->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Player_count_")));
    ASSERT_EQ(counts.size(), GetParam().count_labels);
    for (QLabel* l : counts)
        EXPECT_TRUE(l->isVisibleTo(t)) << l->objectName().toStdString();

    OptionsDialog* d = open_options_of(*t);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Card_Scoring_Box->isChecked());
    QTest::mouseClick(d->Card_Scoring_Box, Qt::LeftButton, {},
                      QPoint(5, d->Card_Scoring_Box->height() / 2));
    QTest::mouseClick(d->Command2, Qt::LeftButton);
    EXPECT_EQ(shared().Card_Scoring, 0);
    for (QLabel* l : counts)
        EXPECT_FALSE(l->isVisibleTo(t)) << l->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(CardTables, CardScoring,
                         ::testing::Values(ScoringCase{"form40", 2}, ScoringCase{"form1", 3}),
                         [](const auto& info) { return info.param.id.toStdString(); });

} // namespace
} // namespace jkv::testing
