// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_advice.h"
#include "poker/hold_hint.h"
#include "poker/poker_window.h"
#include "support/cards.h"
#include "support/find.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>

namespace jkv::poker {
namespace {

using jkv::testing::cards;

struct HoldHintTest : ::testing::Test {
    HoldHintTest() { hold_hint_settings() = {}; }
    ~HoldHintTest() override { hold_hint_settings() = {}; }

    jkv::testing::TableFixture<PokerWindow> fx;
    PokerWindow& w = *fx.window;

    template <class T = QWidget> T* find(const QString& name) const {
        return testing::find<T>(&w, name);
    }
    QAction* ask = find<QAction>("M_Best_hold");
    QAction* always = find<QAction>("M_Best_hold_always");
    QLabel* line = find<QLabel>("hold_advice");
    QLabel* mark(int i) const { return find<QLabel>(QStringLiteral("best_hold_%1").arg(i)); }

    // A wager and the five cards dealt.
    void deal(const std::string& names) {
        fx.prompts.answer(QStringLiteral("10"));
        find<QAction>("M_Bet")->trigger();
        fx.random.push_cards(cards(names));
        w.deal_hand();
    }
    void draw() {
        w.draw_and_evaluate();
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    }
    // The places marked "Best", from the left.
    std::string marked() const {
        std::string places;
        for (int i = 1; i <= kPlaces; ++i)
            places += mark(i)->isVisible() ? '1' : '.';
        return places;
    }
    std::array<int, 5> dealt(const std::string& names) const {
        const auto c = cards(names);
        return {c[0], c[1], c[2], c[3], c[4]};
    }
};

TEST_F(HoldHintTest, MarksTheBestHoldOnlyWhenAskedAndComparesTheCurrentMarks) {
    EXPECT_FALSE(ask->isEnabled()); // no hand yet
    deal("Ah Kh Qh Jh 2c");
    EXPECT_TRUE(ask->isEnabled());
    EXPECT_EQ(marked(), ".....");
    EXPECT_FALSE(line->isVisible());

    ask->trigger();
    // Four to a royal flush: the deuce goes.
    EXPECT_EQ(marked(), "1111.");
    const HoldAdvice expected = advise_hold(dealt("Ah Kh Qh Jh 2c"));
    ASSERT_EQ(expected.best_mask, 0b01111u);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(return_text(expected.best().expected_return())))
        << line->text().toStdString();
    // Every card held: nothing won.
    EXPECT_TRUE(line->text().endsWith(QStringLiteral("your hold returns 0.0000.")))
        << line->text().toStdString();

    // The player's marks follow; the best hold stays marked.
    w.toggle_hold(4);
    EXPECT_EQ(marked(), "1111.");
    EXPECT_TRUE(line->text().endsWith(return_text(expected.of(0b01111).expected_return()) + '.'))
        << line->text().toStdString();
}

TEST_F(HoldHintTest, AfterAWorseHoldTheLineSaysByHowMuch) {
    deal("Ah Kh Qh Jh 2c");
    ask->trigger();
    const HoldAdvice expected = advise_hold(dealt("Ah Kh Qh Jh 2c"));
    // The ace kept, the rest drawn.
    for (int place = 1; place < kPlaces; ++place)
        w.toggle_hold(place);
    fx.random.push_cards(cards("3d 4d 5s 6c"));
    draw();
    EXPECT_EQ(marked(), ".....");
    ASSERT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(),
              QStringLiteral("Your hold returned %1 less per unit wagered than the best hold (%2).")
                  .arg(return_text(expected.shortfall(0b00001)),
                       return_text(expected.best().expected_return())));
    EXPECT_GT(expected.shortfall(0b00001), 1.0);
}

TEST_F(HoldHintTest, TheBestHoldPlayedSaysSo) {
    deal("Ah Kh Qh Jh 2c");
    ask->trigger();
    w.toggle_hold(4);
    fx.random.push_cards(cards("3d"));
    draw();
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Your hold was the best")))
        << line->text().toStdString();
    EXPECT_TRUE(line->isVisible());
    // Gone with the next deal, which is not asked about.
    deal("9c 9d Ks 4h 2c");
    EXPECT_FALSE(line->isVisible());
}

TEST_F(HoldHintTest, AlwaysShownForEveryHandOnceChosen) {
    always->trigger();
    EXPECT_TRUE(hold_hint_settings().always);
    deal("9c 9d Ks 4h 2c");
    // A low pair: keep the pair.
    EXPECT_EQ(marked(), "11...");
    EXPECT_TRUE(line->isVisible());
    always->trigger();
    EXPECT_FALSE(hold_hint_settings().always);
    EXPECT_EQ(marked(), ".....");
    EXPECT_FALSE(line->isVisible());
}

TEST_F(HoldHintTest, UnaskedHandsShowNothingAfterTheDraw) {
    deal("Ah Kh Qh Jh 2c");
    fx.random.push_cards(cards("3d"));
    w.toggle_hold(4);
    draw();
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(marked(), ".....");
}

} // namespace
} // namespace jkv::poker
