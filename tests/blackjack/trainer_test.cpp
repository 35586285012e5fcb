// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer at the blackjack table: a costly play is asked about before anything of the round
// changes, and the answer's play is made and kept for the deal's record.
#include "blackjack/advice_text.h"
#include "blackjack/blackjack_window.h"
#include "chips/advice_panel.h"
#include "history/recorder.h"
#include "support/cards.h"
#include "support/find.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace jkv::blackjack {
namespace {

using jkv::testing::cards;

struct TrainerTest : ::testing::Test {
    TrainerTest() {
        QObject::connect(&history::recorder(), &history::Recorder::round_handed_in, w,
                         [this](const history::RoundRecord& r) { records.push_back(r); });
    }
    jkv::testing::TableFixture<BlackjackWindow> fx;
    BlackjackWindow* w = fx.window;
    std::vector<history::RoundRecord> records; // every deal settled, as its record keeps it

    QAction* item(const char* name) const {
        return testing::find<QAction>(w, QString::fromLatin1(name));
    }
    AdvicePanel* panel() const { return testing::find<AdvicePanel>(w, "advice_panel"); }

    // Dealing order: hand one, hole card, hand one, up card.
    void deal(const char* names) {
        fx.prompts.answer(QStringLiteral("10"));
        item("M_Bet")->trigger();
        fx.random.push_cards(cards(names));
        item("M_Deal")->trigger();
        ASSERT_TRUE(fx.clock.run_until([this] { return !w->step_running(); }));
    }
    // The figures come from a thread of their own: waits on the real clock.
    bool wait_until(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
    // The exact figures of the position on the table now.
    Advice figures_now() const { return *advise(*situation_of(w->round())); }
};

TEST_F(TrainerTest, IsOffByDefaultAndThePlayIsStillRecordedWithItsCost) {
    EXPECT_FALSE(w->trainer().on);
    EXPECT_EQ(w->trainer().threshold, Money::cents(1));
    deal("Tc 2h 6d Ks"); // sixteen against a ten
    const Advice a = figures_now();
    ASSERT_GT(a.of(Action::Hit), a.of(Action::Stand));
    EXPECT_FALSE(panel()->isVisible());
    fx.random.push_cards(cards("2c 3c 4c"));
    item("M_Stand")->trigger();
    EXPECT_TRUE(fx.prompts.choices_asked.empty());
    // In the record of the deal, once it is settled.
    ASSERT_TRUE(fx.clock.run_until([&] { return !w->step_running(); }));
    ASSERT_EQ(records.size(), 1u);
    const std::vector<history::DecisionRecord>& made = records[0].decisions;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0],
              (history::DecisionRecord{
                  QStringLiteral("stand"), QStringLiteral("hit"),
                  expected_cost(a.of(Action::Hit), a.of(Action::Stand), Money::dollars(10))}));
    EXPECT_GT(made[0].cost, Money());
    EXPECT_NE(w->round().phase(), Phase::PlayerTurn);
    EXPECT_TRUE(w->decisions_made().empty()); // taken by the deal's record
}

struct Answer {
    const char* what;
    std::optional<int> button;
    std::size_t cards_in_hand_one; // after the answer
    const char* chosen;            // the play kept; nullptr: none
};

class TrainerAnswer : public TrainerTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(TrainerAnswer, BlocksThePlayUntilAnsweredThenMakesTheAnswersPlay) {
    const Answer& c = GetParam();
    w->set_trainer({true, Money::cents(1)});
    // The dealer's twelve draws the two and the three after a stand.
    deal("Tc 2h 6d Ks");
    // The advice shows at every decision while the trainer is on.
    ASSERT_TRUE(wait_until([&] { return !panel()->advice().empty(); }));
    EXPECT_TRUE(panel()->advice().sentence.startsWith(QStringLiteral("Hit. Standing on 16")));
    const Advice a = figures_now();
    const std::vector<int> before = w->round().hand(kHandOne).cards;
    const Money bankroll = w->round().bankroll().balance();

    fx.random.push_cards(cards("2c 3c 4c 5c"));
    item("M_Stand")->trigger();
    ASSERT_TRUE(wait_until([&] { return fx.prompts.choice_open(); }));
    ASSERT_EQ(fx.prompts.choices_asked.size(), 1u);
    const auto& asked = fx.prompts.choices_asked.back();
    EXPECT_EQ(asked.text,
              QStringLiteral("Standing costs %1 per dollar more than hitting. Stand anyway?")
                  .arg(per_dollar_text(per_dollar(a.of(Action::Hit) - a.of(Action::Stand)))));
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Stand"), QStringLiteral("Hit")}));
    // Nothing of the round has changed, however long the question stays.
    fx.clock.advance(5000);
    EXPECT_TRUE(fx.prompts.choice_open());
    EXPECT_EQ(w->round().phase(), Phase::PlayerTurn);
    EXPECT_EQ(w->round().hand(kHandOne).cards, before);
    EXPECT_EQ(w->round().bankroll().balance(), bankroll);
    EXPECT_TRUE(w->decisions_made().empty());

    ASSERT_TRUE(fx.prompts.answer_choice_now(c.button));
    // The play made is kept: in the deal's record once settled, else with the deal still open.
    ASSERT_TRUE(fx.clock.run_until([&] { return !w->step_running(); }));
    const std::vector<history::DecisionRecord> made =
        records.empty() ? w->decisions_made() : records.back().decisions;
    if (c.chosen) {
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].chosen, QString::fromLatin1(c.chosen));
        EXPECT_EQ(made[0].best, QStringLiteral("hit"));
        EXPECT_EQ(made[0].cost,
                  std::string(c.chosen) == "hit"
                      ? Money()
                      : expected_cost(a.of(Action::Hit), a.of(Action::Stand), Money::dollars(10)));
    } else {
        EXPECT_TRUE(made.empty());
        EXPECT_TRUE(records.empty());
    }
    const std::size_t now =
        w->round().phase() == Phase::PlayerTurn ? w->round().hand(kHandOne).cards.size() : 0;
    EXPECT_EQ(now, c.cards_in_hand_one);
}

INSTANTIATE_TEST_SUITE_P(
    Blackjack, TrainerAnswer,
    ::testing::Values(Answer{"the players play", 0, 0, "stand"}, // stood: the dealer plays out
                      Answer{"the best play", 1, 3, "hit"},      // hit: a third card, 18
                      Answer{"withdrawn", std::nullopt, 2, nullptr}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST_F(TrainerTest, TheBestPlayGoesAheadUnasked) {
    w->set_trainer({true, Money::cents(1)});
    deal("Tc 9h 6d Ks");
    fx.random.push_cards(cards("2c"));
    item("M_Hit")->trigger();
    ASSERT_TRUE(wait_until([&] { return !w->step_running(); }));
    EXPECT_TRUE(fx.prompts.choices_asked.empty());
    EXPECT_EQ(w->round().hand(kHandOne).cards.size(), 3u);
}

TEST_F(TrainerTest, APlayThatCostsNoMoreThanTheThresholdGoesAheadUnasked) {
    deal("Tc 9h 6d Ks");
    const Advice a = figures_now();
    const Money cost = per_dollar(a.of(Action::Hit) - a.of(Action::Stand));
    ASSERT_GT(cost, Money());
    w->set_trainer({true, cost});
    fx.random.push_cards(cards("3c 4c 5c"));
    item("M_Stand")->trigger();
    ASSERT_TRUE(fx.clock.run_until([&] { return !w->step_running(); }));
    EXPECT_TRUE(fx.prompts.choices_asked.empty());
    EXPECT_NE(w->round().phase(), Phase::PlayerTurn);
}

} // namespace
} // namespace jkv::blackjack
