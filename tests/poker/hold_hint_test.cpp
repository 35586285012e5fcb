// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/advice_panel.h"
#include "history/recorder.h"
#include "poker/hold_advice.h"
#include "poker/hold_hint.h"
#include "poker/hold_text.h"
#include "poker/poker_window.h"
#include "shell/twips.h"
#include "support/cards.h"
#include "support/find.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace jkv::poker {
namespace {

using jkv::testing::cards;

// Drives a whole poker window through its hold advice: which places are marked "Best", when the
// panel shows, what it says, and how the trainer stops a costly draw. A test scripts a wager and
// cards, lets the fixture's clock run the deal out, then waits for the figures, which come from
// another thread and are announced by figures_arrived. Expected numbers and wording come from
// advise_hold and hold_advice_text, called directly on the same cards. A last suite reads pixels
// of the painted table around the hidden panel, at each table size.
struct HoldHintTest : ::testing::Test {
    // The members are initialised before this body runs, so the window already exists when the
    // settings are reset here.
    HoldHintTest() { hold_hint_settings() = {}; }
    // The settings are shared state that outlives the window. Resetting them here lets the next
    // test's window be built with the defaults, even after a test that switched the advice to
    // always.
    ~HoldHintTest() override { hold_hint_settings() = {}; }

    // Declared first because w, the actions and the panel below are initialised from it, in order
    // of declaration.
    jkv::testing::TableFixture<PokerWindow> fx;
    PokerWindow& w = *fx.window;

    template <class T = QWidget> T* find(const QString& name) const {
        return testing::find<T>(&w, name);
    }
    // Asks about the hand on the table. The request ends with that hand, so the next deal shows
    // nothing unless asked again.
    QAction* ask = find<QAction>("M_Best_hold");
    // Works as a toggle: one trigger sets the shared always setting, the next clears it and hides
    // what was showing.
    QAction* always = find<QAction>("M_Best_hold_always");
    AdvicePanel* panel = find<AdvicePanel>("advice_panel");
    // The labels count from 1, while toggle_hold and the mask bits count from 0: best_hold_5
    // belongs to place 4.
    QLabel* mark(int i) const { return find<QLabel>(QStringLiteral("best_hold_%1").arg(i)); }

    // A wager and the five cards dealt.
    void deal(const std::string& names) {
        // Cleared before the deal, so that the signal for an earlier hand cannot pass for this
        // one's.
        figures_in = false;
        fx.prompts.answer(QStringLiteral("10"));
        find<QAction>("M_Bet")->trigger();
        // The cards must be scripted before deal_hand takes them.
        fx.random.push_cards(cards(names));
        w.deal_hand();
        // The deal goes on in steps of the fixture's clock, so time has to be run until none is
        // left. A failed ASSERT returns from this helper but does not stop the test that called
        // it.
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    }
    // The holds are worked out on their own thread: waits on the real clock until the window
    // has them.
    bool wait_for_figures() {
        QElapsedTimer t;
        t.start();
        // Events are pumped in short slices so that the result can be delivered to this thread.
        // The limit of 60 seconds turns a missing signal into a failed test instead of a hang.
        while (!figures_in && t.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // False on a timeout, and also if the signal came but the window holds no advice.
        return figures_in && w.hold_hint().advice().has_value();
    }
    bool figures_in = false; // since the last deal
    // The window is the context object, so the connection ends with it and the lambda is not
    // called after that.
    const QMetaObject::Connection figures_seen = QObject::connect(
        &w.hold_hint(), &HoldHint::figures_arrived, &w, [this] { figures_in = true; });
    // Runs past the ranking and the payment to the clearing of the machine. Tests that look at the
    // panel after the draw stop earlier, when the phase leaves InPlay.
    void draw() {
        w.draw_and_evaluate();
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    }
    // The places marked "Best", from the left.
    std::string marked() const {
        // One character for each place: "1111." means the first four are marked and the last is
        // not.
        std::string places;
        for (int i = 1; i <= kPlaces; ++i)
            places += mark(i)->isVisible() ? '1' : '.';
        return places;
    }
    // The advice functions take a fixed array. The names must give at least five cards, as the
    // elements are read without a check.
    std::array<int, 5> dealt(const std::string& names) const {
        const auto c = cards(names);
        return {c[0], c[1], c[2], c[3], c[4]};
    }
};

TEST_F(HoldHintTest, MarksTheBestHoldOnlyWhenAskedAndComparesTheCurrentMarks) {
    EXPECT_FALSE(ask->isEnabled()); // no hand yet
    deal("Ah Kh Qh Jh 2c");
    EXPECT_TRUE(ask->isEnabled());
    ASSERT_TRUE(wait_for_figures());
    // Figures that have arrived show nothing by themselves; the player has to ask.
    EXPECT_EQ(marked(), ".....");
    EXPECT_FALSE(panel->isVisible());

    ask->trigger();
    // Four to a royal flush: the deuce goes.
    EXPECT_EQ(marked(), "1111.");
    const HoldAdvice expected = advise_hold(dealt("Ah Kh Qh Jh 2c"));
    // Bit 0 stands for the first place, so 0b01111 keeps the ace, king, queen and jack and leaves
    // out the deuce at place 4.
    ASSERT_EQ(expected.best_mask, 0b01111u);
    ASSERT_TRUE(panel->isVisible());
    // The player's mask is 0b11111 because a fresh deal holds every card until a place is toggled.
    EXPECT_EQ(panel->advice(), hold_advice_text(dealt("Ah Kh Qh Jh 2c"), expected, 0b11111));
    // Every card held: nothing won, all of the best hold's return given up.
    EXPECT_TRUE(panel->advice().sentence.startsWith(QStringLiteral("Hold AH KH QH JH. Your hold, "
                                                                   "AH KH QH JH 2C, returns ")))
        << panel->advice().sentence.toStdString();

    // The player's marks follow; the best hold stays marked.
    w.toggle_hold(4);
    EXPECT_EQ(marked(), "1111.");
    // With the deuce marked to draw, the player's hold equals the best one, so the sentence
    // compares it with the runner-up instead.
    EXPECT_TRUE(panel->advice().sentence.contains(QStringLiteral("The next best hold")))
        << panel->advice().sentence.toStdString();
    EXPECT_EQ(panel->advice(), hold_advice_text(dealt("Ah Kh Qh Jh 2c"), expected, 0b01111));
}

TEST_F(HoldHintTest, AfterAWorseHoldThePanelSaysByHowMuchUntilTheMachineIsCleared) {
    deal("Ah Kh Qh Jh 2c");
    // Asked before the figures are waited for, the other way round from the test above: the
    // request must still be in force when they arrive.
    ask->trigger();
    ASSERT_TRUE(wait_for_figures());
    const HoldAdvice expected = advise_hold(dealt("Ah Kh Qh Jh 2c"));
    // The ace kept, the rest drawn.
    for (int place = 1; place < kPlaces; ++place)
        w.toggle_hold(place);
    // Four cards for the four places marked to draw. The remaining hold is the ace alone, mask
    // 0b00001.
    fx.random.push_cards(cards("3d 4d 5s 6c"));
    w.draw_and_evaluate();
    // Stops as soon as the hand is over, while the panel still shows. Waiting for the steps to end
    // would run on into the clearing.
    ASSERT_TRUE(fx.clock.run_until([&] { return w.round().phase() != PokerRound::Phase::InPlay; }));
    EXPECT_EQ(marked(), ".....");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->advice().sentence,
              QStringLiteral("Your hold returned %1 less per dollar than the best hold, which "
                             "returned %2.")
                  .arg(per_dollar_text(per_dollar(expected.shortfall(0b00001))),
                       per_dollar_text(per_dollar(expected.best().expected_return()))));
    // Makes sure the example is a clearly worse hold, costing more than one dollar for each dollar
    // wagered.
    EXPECT_GT(expected.shortfall(0b00001), 1.0);
    // The machine cleared for the next hand: the panel goes.
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    EXPECT_EQ(w.round().phase(), PokerRound::Phase::Betting);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(HoldHintTest, TheBestHoldPlayedSaysSo) {
    deal("Ah Kh Qh Jh 2c");
    ask->trigger();
    ASSERT_TRUE(wait_for_figures());
    // Marks the deuce to be drawn, which makes the player's mask 0b01111, the best hold.
    w.toggle_hold(4);
    fx.random.push_cards(cards("3d"));
    w.draw_and_evaluate();
    ASSERT_TRUE(fx.clock.run_until([&] { return w.round().phase() != PokerRound::Phase::InPlay; }));
    EXPECT_TRUE(panel->advice().sentence.startsWith(QStringLiteral("Your hold was the best")))
        << panel->advice().sentence.toStdString();
    EXPECT_TRUE(panel->isVisible());
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    // Gone with the clearing, and the next deal is not asked about.
    EXPECT_FALSE(panel->isVisible());
    deal("9c 9d Ks 4h 2c");
    // Waiting for the figures first makes the check below mean that they are in and still not
    // shown.
    ASSERT_TRUE(wait_for_figures());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(HoldHintTest, AlwaysShownForEveryHandOnceChosen) {
    always->trigger();
    EXPECT_TRUE(hold_hint_settings().always);
    deal("9c 9d Ks 4h 2c");
    ASSERT_TRUE(wait_for_figures());
    // A low pair: keep the pair.
    EXPECT_EQ(marked(), "11...");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->advice().sentence.startsWith(QStringLiteral("Hold 9C 9D. ")))
        << panel->advice().sentence.toStdString();
    // Switched off with the hand still in play: the marks and the panel go at once, without
    // waiting for the next deal.
    always->trigger();
    EXPECT_FALSE(hold_hint_settings().always);
    EXPECT_EQ(marked(), ".....");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(HoldHintTest, UnaskedHandsShowNothingAfterTheDraw) {
    deal("Ah Kh Qh Jh 2c");
    fx.random.push_cards(cards("3d"));
    w.toggle_hold(4);
    // The figures were not waited for, so the draw may come before or after they arrive.
    draw();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(marked(), ".....");
}

struct HoldAnswer {
    const char* what;
    // Index of the button pressed; empty when the question is closed without an answer.
    std::optional<int> button;
    // Whether the hand has left play once the answer is given.
    bool drawn;
    const char* chosen; // the hold the record keeps; nullptr: no record yet
};

class TrainerAtTheMachine : public HoldHintTest,
                            public ::testing::WithParamInterface<HoldAnswer> {};

TEST_P(TrainerAtTheMachine, HoldsTheDrawUntilAnsweredThenDrawsToTheAnswersHold) {
    const HoldAnswer& c = GetParam();
    std::vector<history::RoundRecord> records;
    // The recorder is reached through a global function, so the connection is tied to the window
    // and ends with it.
    QObject::connect(&history::recorder(), &history::Recorder::round_handed_in, &w,
                     [&](const history::RoundRecord& r) { records.push_back(r); });
    // Switches the trainer on with a threshold of one cent per dollar, far below what holding all
    // five cards costs here.
    w.set_trainer({true, Money::cents(1)});
    deal("Ah Kh Qh Jh 2c");
    ASSERT_TRUE(wait_for_figures());
    // The advice shows for every hand while the trainer is on.
    EXPECT_TRUE(panel->isVisible());
    const HoldAdvice expected = advise_hold(dealt("Ah Kh Qh Jh 2c"));

    // Used only if the answer takes the best hold, which draws one card. The player's own hold
    // draws none.
    fx.random.push_cards(cards("3d"));
    w.draw_and_evaluate(); // every card held
    ASSERT_TRUE(fx.prompts.choice_open());
    ASSERT_EQ(fx.prompts.choices_asked.size(), 1u);
    // The order matters to the cases below: button 0 is the player's own hold, button 1 the best.
    EXPECT_EQ(
        fx.prompts.choices_asked[0].buttons,
        (QStringList{QStringLiteral("Hold AH KH QH JH 2C"), QStringLiteral("Hold AH KH QH JH")}));
    // Five seconds of the fixture's clock with the question open: the hand must stay in play, with
    // its cards and marks unchanged.
    fx.clock.advance(5000);
    EXPECT_EQ(w.round().phase(), PokerRound::Phase::InPlay);
    EXPECT_EQ(w.round().codes(), dealt("Ah Kh Qh Jh 2c"));
    EXPECT_EQ(w.hold_hint().player_mask(), 0b11111u);

    ASSERT_TRUE(fx.prompts.answer_choice_now(c.button));
    ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    EXPECT_EQ(w.round().phase() != PokerRound::Phase::InPlay, c.drawn);
    // A withdrawn question leaves the hand as it was dealt and hands in no record.
    if (!c.chosen) {
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(w.round().codes(), dealt("Ah Kh Qh Jh 2c"));
        return;
    }
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].decisions.size(), 1u);
    const history::DecisionRecord& d = records[0].decisions[0];
    EXPECT_EQ(d.chosen, QString::fromLatin1(c.chosen));
    EXPECT_EQ(d.best, QStringLiteral("AH KH QH JH"));
    // Choosing the best hold gives mask 0b01111 and compares the best return with itself; the
    // other answer gives 0b11111 and a real cost.
    const unsigned mask = d.chosen == d.best ? 0b01111u : 0b11111u;
    // Ten dollars is the wager that deal() places.
    EXPECT_EQ(d.cost, expected_cost(expected.best().expected_return(),
                                    expected.of(mask).expected_return(), Money::dollars(10)));
}

// The lambda turns what into the test's name, so each entry needs a distinct one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Poker, TrainerAtTheMachine,
                         ::testing::Values(HoldAnswer{"the_players_hold", 0, true,
                                                      "AH KH QH JH 2C"},
                                           HoldAnswer{"the_best_hold", 1, true, "AH KH QH JH"},
                                           HoldAnswer{"withdrawn", std::nullopt, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

// The advice panel lies on the screen painted at the machine's foot: at every table size the
// background shows dark glass just inside the panel's edges and the rim's bright metal just
// outside them, where the nameplate's red and its lettering were before.
class AdviceScreen : public ::testing::TestWithParam<double> {};

TEST_P(AdviceScreen, ThePanelLiesOnTheGlassOfThePaintedScreen) {
    const double saved = table_scale();
    // Set before the window is built, and put back after the inner block has destroyed it, so that
    // the window lives at a single scale.
    set_table_scale(GetParam());
    {
        jkv::testing::TableFixture<PokerWindow> fx;
        auto* panel = jkv::testing::find<AdvicePanel>(fx.window, "advice_panel");
        // The panel must be hidden, or the grab would show it instead of the background beneath.
        ASSERT_FALSE(panel->isVisible());
        QWidget* table = panel->parentWidget();
        const QImage back = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The geometry is relative to the parent, which is the widget grabbed, so it serves as
        // coordinates in the image.
        const QRect g = panel->geometry();
        ASSERT_TRUE(back.rect().contains(g));
        // The distances follow the scale but never fall to zero: at a scale of 2 they are 4 pixels
        // in and 3 out.
        const int in = std::max(1, static_cast<int>(std::lround(2 * GetParam())));
        const int out = std::max(1, static_cast<int>(std::lround(1.5 * GetParam())));
        const auto dark = [&](QPoint at) {
            const QRgb c = back.pixel(at);
            // The largest channel is tested, so a strong red alone is enough to fail.
            return std::max({qRed(c), qGreen(c), qBlue(c)}) < 70;
        };
        // Gold or chrome: neither the cabinet's red nor the glass has that much green in it.
        const auto metal = [&](QPoint at) { return qGreen(back.pixel(at)) > 90; };
        std::vector<QPoint> inside, outside;
        // Five fractions along the edges, short of the corners, give twenty points inside and
        // twenty outside.
        for (const double f : {0.05, 0.25, 0.5, 0.75, 0.95}) {
            const int x = g.left() + static_cast<int>(f * g.width());
            const int y = g.top() + static_cast<int>(f * g.height());
            // The right and bottom of a QRect are its last pixels, so the same offset can be used
            // on opposite sides.
            inside.insert(
                inside.end(),
                {{x, g.top() + in}, {x, g.bottom() - in}, {g.left() + in, y}, {g.right() - in, y}});
            outside.insert(outside.end(), {{x, g.top() - out},
                                           {x, g.bottom() + out},
                                           {g.left() - out, y},
                                           {g.right() + out, y}});
        }
        for (const QPoint& at : inside)
            EXPECT_TRUE(dark(at)) << "glass at " << at.x() << "," << at.y();
        for (const QPoint& at : outside)
            EXPECT_TRUE(metal(at)) << "rim at " << at.x() << "," << at.y();
    }
    set_table_scale(saved);
}

INSTANTIATE_TEST_SUITE_P(Poker, AdviceScreen, ::testing::ValuesIn(kTableScales));

} // namespace
} // namespace jkv::poker
