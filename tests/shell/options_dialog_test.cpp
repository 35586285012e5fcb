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

namespace jkv {
namespace {

struct OptionsDialogTest : ::testing::Test {
    testing::GameFixture fx;
    QWidget* table = new QWidget;
    int applied = 0;

    OptionsDialogTest() {
        table->setGeometry(100, 80, 640, 480);
        table->show();
    }
    OptionsDialog* open(const OptionsSetup& setup = {}) {
        return open_options(table, setup, [this] { ++applied; });
    }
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
    EXPECT_EQ(d->x(), 100 + (640 - d->width()) / 2);
    EXPECT_EQ(d->y(), 80 + (480 - d->height()) / 2);
    // The automatic betting frame at the top left, the amount in it; the two buttons one over
    // the other at the bottom right, clear of the frame.
    EXPECT_TRUE(testing::lies_in_part(d->Frame3, d, {0, 0, 0.6, 0.6}));
    EXPECT_TRUE(testing::lies_inside(d->dollar, d->Frame3));
    EXPECT_TRUE(testing::same_size({d->Command2, d->Command3}));
    EXPECT_TRUE(testing::above(d->Command3, d->Command2));
    EXPECT_EQ(d->Command2->x(), d->Command3->x());
    EXPECT_GT(d->Command2->x(), d->Frame3->geometry().right());
    EXPECT_TRUE(testing::lies_in_part(d->Command2, d, {0.5, 0.5, 0.5, 0.5}));
    EXPECT_TRUE(d->Command2->isDefault());
    EXPECT_FALSE(d->Frame1->isVisible());
    EXPECT_EQ(d->Label1->font().family(), QStringLiteral("Liberation Serif"));
    // One dialog per table window.
    EXPECT_EQ(open(), d);
}

TEST_F(OptionsDialogTest, ShowsTheSharedSettings) {
    shared().Use_Auto_Bet = -1;
    shared().Auto_Bet_Dollar = "25";
    shared().Auto_Deal_Use = 1;
    shared().Bet_On_Banker = 1;
    shared().Card_Scoring = 0;
    shared().Volume = 7;
    OptionsDialog* d = open();
    EXPECT_TRUE(d->Option3->isChecked());
    EXPECT_EQ(d->dollar->text(), QStringLiteral("25"));
    EXPECT_TRUE(d->Auto_Deal->isChecked());
    EXPECT_FALSE(d->BP->isChecked());
    EXPECT_TRUE(d->BB->isChecked());
    EXPECT_FALSE(d->Card_Scoring_Box->isChecked());
    EXPECT_EQ(d->HScroll3[2]->value(), 7);
}

TEST_F(OptionsDialogTest, OkStoresTheValuesAndTellsTheTable) {
    OptionsDialog* d = open();
    d->Option3->setChecked(true);
    d->dollar->clear();
    QTest::keyClicks(d->dollar, QStringLiteral("0025"));
    d->Auto_Deal->setChecked(true);
    d->BT->setChecked(true);
    d->Card_Scoring_Box->setChecked(true);
    d->Poker_Buttons->setChecked(false);
    d->Command2->click();
    EXPECT_EQ(shared().Use_Auto_Bet, -1);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "25");
    EXPECT_EQ(shared().Auto_Deal_Use, 1);
    EXPECT_EQ(shared().Bet_On_Tie, 1);
    EXPECT_EQ(shared().Bet_On_Player, 0);
    EXPECT_EQ(shared().Card_Scoring, 1);
    EXPECT_EQ(shared().Poker_Buttons_Visible, 0);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(d->isVisible());

    open();
    d->Option4->setChecked(true);
    d->dollar->clear();
    d->Command2->click();
    EXPECT_EQ(shared().Use_Auto_Bet, 0);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "0");
}

TEST_F(OptionsDialogTest, CancelAndEscapeChangeNothing) {
    const Settings before = shared();
    OptionsDialog* d = open();
    d->Option3->setChecked(true);
    QTest::keyClicks(d->dollar, QStringLiteral("99"));
    d->BP->setChecked(true);
    d->Command3->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(static_cast<const Settings&>(shared()) == before);
    EXPECT_EQ(applied, 0);

    open();
    d->Option3->setChecked(true);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(static_cast<const Settings&>(shared()) == before);
    // Opened again, it shows the settings, not what was cancelled.
    open();
    EXPECT_TRUE(d->Option4->isChecked());
}

TEST_F(OptionsDialogTest, DollarBoxTakesFourDigitsOnly) {
    OptionsDialog* d = open();
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{"12345", "1234"}, Case{"1a2", "12"}, Case{"-5", "5"},
                         Case{"7.5", "75"}, Case{"x", ""}}) {
        SCOPED_TRACE(c.typed);
        d->dollar->clear();
        QTest::keyClicks(d->dollar, QString::fromLatin1(c.typed));
        EXPECT_EQ(d->dollar->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(OptionsDialogTest, EachTableShowsItsItems) {
    struct Case {
        const char* table;
        OptionsSetup setup;
        bool frame, auto_deal, scoring, poker, bet_on;
    };
    const Case cases[] = {
        {"slot machine", {true, false, false, false, 2775}, true, false, false, false, false},
        {"roulette", {false, false, false, false, 2775}, false, false, false, false, false},
        {"baccarat", {true, false, true, false, 4935}, true, false, true, false, true},
        {"blackjack", {true, true, true, false, 2775}, true, true, true, false, false},
        {"draw poker", {true, true, false, true, 2775}, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        OptionsDialog* d = open(c.setup);
        QApplication::processEvents();
        EXPECT_EQ(shows(d->Frame3), c.frame);
        EXPECT_EQ(shows(d->Auto_Deal), c.auto_deal);
        EXPECT_EQ(shows(d->Card_Scoring_Box), c.scoring);
        EXPECT_EQ(shows(d->Poker_Buttons), c.poker);
        EXPECT_EQ(shows(d->BP) && shows(d->BB) && shows(d->BT), c.bet_on);
        EXPECT_TRUE(shows(d->Command2));
        EXPECT_TRUE(shows(d->Command3));
    }
}

TEST_F(OptionsDialogTest, ScrollBarsSetAllThreeSoundValues) {
    OptionsDialog* d = open();
    d->HScroll3[0]->setValue(2);
    EXPECT_EQ(shared().Pitch, 2);
    EXPECT_EQ(shared().Speed, d->HScroll3[1]->value());
    EXPECT_EQ(shared().Volume, d->HScroll3[2]->value());
}

TEST_F(OptionsDialogTest, WritingTheSettingsClosesIt) {
    QPointer<OptionsDialog> d = open();
    close_tied_windows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    OptionsDialog* fresh = open();
    EXPECT_TRUE(fresh->isVisible());
}

} // namespace
} // namespace jkv
