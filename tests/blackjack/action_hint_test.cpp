// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/action_hint.h"
#include "blackjack/advice_text.h"
#include "blackjack/blackjack_window.h"
#include "chips/advice_panel.h"
#include "support/accessibility_spy.h"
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
    AdvicePanel* panel() const { return find<AdvicePanel>("advice_panel"); }
    QLabel* sentence() const { return find<QLabel>("advice_sentence"); }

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
    EXPECT_FALSE(panel()->isVisible()); // not asked for
    testing::AccessibilitySpy reader;
    item("M_Hint")->trigger();
    ASSERT_TRUE(wait_for_figures());
    ASSERT_TRUE(panel()->isVisible());
    const AdviceText& shown = panel()->advice();
    EXPECT_TRUE(shown.sentence.startsWith(QStringLiteral("Double. Hitting 11 against a 6 costs ")))
        << shown.sentence.toStdString();
    ASSERT_EQ(shown.lines.size(), 3u); // no split of a five and a six
    EXPECT_TRUE(shown.lines[0].best);
    EXPECT_TRUE(shown.lines[0].text.startsWith(QStringLiteral("Double: ")));
    EXPECT_EQ(sentence()->text(), shown.sentence);

    // The figures are the advice's for the cards the player has seen, the hole card unknown.
    const auto s = situation_of(w->round());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->hand, cards("5c 6d"));
    EXPECT_EQ(s->up_card, cards("6s")[0]);
    EXPECT_TRUE(s->dead.empty());
    EXPECT_EQ(shown, advice_text(*s, *advise(*s), w->round().allowed()));
    // The reader is given the same words, on one line, as one alert.
    EXPECT_EQ(panel()->accessibleDescription(), shown.spoken());
    EXPECT_FALSE(shown.spoken().contains(QLatin1Char('\n')));
    std::vector<QString> alerts;
    for (const auto& e : reader.events)
        if (e.type == QAccessible::Alert)
            alerts.push_back(e.name);
    EXPECT_EQ(alerts, std::vector<QString>{shown.spoken()});

    // A hit: the advice no longer applies and goes.
    item("M_Hit")->trigger();
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(ActionHintTest, ASplitIsWorkedOutOffTheWindowsThread) {
    deal("Ac 9h Ad 6s"); // aces against a six
    item("M_Hint")->trigger();
    EXPECT_TRUE(w->hint().working());
    EXPECT_TRUE(panel()->isVisible()); // telling that the figures are coming
    ASSERT_TRUE(wait_for_figures());
    EXPECT_TRUE(panel()->advice().sentence.startsWith(
        QStringLiteral("Split. Doubling on a pair of aces against a 6 costs ")))
        << panel()->advice().sentence.toStdString();
    ASSERT_EQ(panel()->advice().lines.size(), 4u);
    EXPECT_TRUE(panel()->advice().lines[1].text.startsWith(QStringLiteral("Double: ")));
}

TEST_F(ActionHintTest, FiguresStillComingAreDroppedWhenTheHandMovesOn) {
    deal("2c 9h 2d 2s");
    item("M_Hint")->trigger();
    ASSERT_TRUE(w->hint().working());
    item("M_Stand")->trigger();
    EXPECT_FALSE(w->hint().working());
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel()->isVisible());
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
    const AdviceText text = insurance_advice_text(*a);
    EXPECT_TRUE(text.sentence.startsWith(QStringLiteral("Decline insurance. Taking it costs ")))
        << text.sentence.toStdString();
    ASSERT_EQ(text.lines.size(), 2u);
    EXPECT_TRUE(text.lines[0].best);
    EXPECT_EQ(text.lines[0].text, QStringLiteral("Decline insurance: breaks even"));
    EXPECT_FALSE(situation_of(round));
    ASSERT_TRUE(round.answer_insurance(false));
    EXPECT_FALSE(insurance_of(round));
}

} // namespace
} // namespace jkv::blackjack
