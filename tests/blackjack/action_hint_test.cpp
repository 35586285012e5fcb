// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/action_hint.h"
#include "blackjack/blackjack_window.h"
#include "support/cards.h"
#include "support/find.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

namespace jkv::blackjack {
namespace {

using jkv::testing::cards;

struct ActionHintTest : ::testing::Test {
    jkv::testing::TableFixture<BlackjackWindow> fx;
    BlackjackWindow* w = fx.window;

    template <class T> T* find(const QString& name) const { return testing::find<T>(w, name); }
    QAction* item(const QString& name) const { return find<QAction>(name); }
    QLabel* line() const { return find<QLabel>("action_hint"); }

    // Dealing order: hand one, hole card, hand one, up card.
    void deal(const char* names) {
        fx.prompts.answer(QStringLiteral("10"));
        item("M_Bet")->trigger();
        fx.random.push_cards(cards(names));
        item("M_Deal")->trigger();
        ASSERT_TRUE(fx.clock.run_until([this] { return !w->step_running(); }));
    }
    // Figures worked out on their own thread: waits for them on the real clock.
    bool wait_for_figures() {
        QElapsedTimer t;
        t.start();
        while (w->hint().working() && t.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !w->hint().working();
    }
};

TEST_F(ActionHintTest, ShowsTheBestActionWithTheFiguresOfEachAllowedOne) {
    EXPECT_FALSE(item("M_Hint")->isEnabled());
    deal("5c 9h 6d 6s"); // eleven against a six
    ASSERT_TRUE(item("M_Hint")->isEnabled());
    item("M_Hint")->trigger();
    ASSERT_TRUE(line()->isVisible());
    const QString text = line()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Best: Double."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stand ")) && text.contains(QStringLiteral("Hit ")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Split"))) << text.toStdString();

    // The figures are the advice's for the cards the player has seen, the hole card unknown.
    const auto s = situation_of(w->round());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->hand, cards("5c 6d"));
    EXPECT_EQ(s->up_card, cards("6s")[0]);
    EXPECT_TRUE(s->dead.empty());
    EXPECT_EQ(text, hint_text(*advise(*s), w->round().allowed()));

    // A hit: the old hint no longer applies.
    item("M_Hit")->trigger();
    EXPECT_FALSE(line()->isVisible());
}

TEST_F(ActionHintTest, ASplitIsWorkedOutOffTheWindowsThread) {
    deal("Ac 9h Ad 6s"); // aces against a six
    item("M_Hint")->trigger();
    EXPECT_TRUE(w->hint().working());
    ASSERT_TRUE(wait_for_figures());
    EXPECT_TRUE(line()->text().startsWith(QStringLiteral("Best: Split.")))
        << line()->text().toStdString();
    EXPECT_TRUE(line()->text().contains(QStringLiteral("Double ")));
}

TEST_F(ActionHintTest, FiguresStillComingAreDroppedWhenTheHandMovesOn) {
    deal("2c 9h 2d 2s");
    item("M_Hint")->trigger();
    ASSERT_TRUE(w->hint().working());
    item("M_Stand")->trigger(); // stops and joins the worker
    EXPECT_FALSE(w->hint().working());
    QCoreApplication::processEvents();
    EXPECT_FALSE(line()->isVisible());
}

TEST_F(ActionHintTest, InsuranceIsAdvisedFromTheCardsSeen) {
    // A round of its own, held at the question.
    BlackjackRound round(fx.random, fx.player.bankroll,
                         fx.player.wagers_at(QStringLiteral("form1")));
    ASSERT_TRUE(round.wager(Money::dollars(10)));
    fx.random.push_cards(cards("9c 5h 7d Ah"));
    ASSERT_TRUE(round.deal());
    ASSERT_EQ(round.phase(), Phase::InsuranceOffered);
    const auto a = insurance_of(round);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->blackjack_chance, 16.0 / 49); // the hole card is not known
    EXPECT_FALSE(a->take);
    EXPECT_TRUE(insurance_text(*a).startsWith(QStringLiteral("Insurance: decline it")));
    EXPECT_FALSE(situation_of(round));
    ASSERT_TRUE(round.answer_insurance(false));
    EXPECT_FALSE(insurance_of(round));
}

} // namespace
} // namespace jkv::blackjack
