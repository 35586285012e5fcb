// SPDX-License-Identifier: GPL-3.0-or-later
// Clear and Repeat in every table's round model: the money through the bankroll, the record of
// the round being placed and of the last one played.

#include "baccarat/baccarat_round.h"
#include "blackjack/blackjack_round.h"
#include "poker/poker_round.h"
#include "roulette/roulette_round.h"
#include "slots/slot_round.h"
#include "support/fakes.h"
#include "support/round_money.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace jkv::testing {
namespace {

// One table's round model as the tests drive it.
struct TableRound {
    // This also becomes the end of the test name, so it may hold only letters, digits and
    // underscores.
    const char* table;
    std::function<std::unique_ptr<WageringRound>(RandomSource&, Bankroll&, WagerRecord&)> make;
    // One round's wagers, at every kind of place the table has.
    std::vector<PlacedWager> wagers;
    // The command that plays the round (wagers close), and the rest of the round to its end.
    std::function<bool(WageringRound&, RandomSource&)> play;
    std::function<void(WageringRound&, RandomSource&)> finish;
};

// The cast is unchecked. It holds because the play and finish of each entry below name the same
// class that its make creates; a new entry has to keep to that.
template <class Round> Round& as(WageringRound& r) {
    return static_cast<Round&>(r);
}

const int kSeventeen = 17; // the spot of 17
// A PlacedWager holds plain integers, so the drop positions are converted once here.
const int kCentre = static_cast<int>(roulette::DropPosition::Center);
const int kSplitRight = static_cast<int>(roulette::DropPosition::SplitRt);

// Slots, blackjack and poker put two wagers on place 0, so a record that merged them would not
// match the list. For slots the place then holds $10 + $25.50 = $35.50, while the record still has
// two entries.
const TableRound kTables[] = {
    {"slots",
     [](RandomSource& r, Bankroll& b, WagerRecord& w) {
         return std::make_unique<slot_machine::SlotRound>(r, b, w);
     },
     {{0, 0, Money::dollars(10)}, {0, 0, Money::cents(2550)}},
     [](WageringRound& r, RandomSource&) { return as<slot_machine::SlotRound>(r).pull(); },
     [](WageringRound& r, RandomSource&) {
         auto& round = as<slot_machine::SlotRound>(r);
         // The arm is released first, then the reels tick until spin_tick returns false, and only
         // then is the round settled.
         round.release_arm();
         while (round.spin_tick()) {
         }
         round.settle();
     }},
    {"roulette",
     [](RandomSource&, Bankroll& b, WagerRecord& w) {
         // This model takes no random source when it is made; spin and stop_wheel are handed it
         // instead.
         return std::make_unique<roulette::RouletteRound>(b, w);
     },
     {{kSeventeen, kCentre, Money::dollars(10)},
      {kSeventeen, kSplitRight, Money::dollars(25)},
      {roulette::kBlackSpot, kCentre, Money::dollars(50)}},
     [](WageringRound& r, RandomSource& random) {
         return as<roulette::RouletteRound>(r).spin(random);
     },
     [](WageringRound& r, RandomSource& random) {
         auto& round = as<roulette::RouletteRound>(r);
         round.stop_wheel(random);
         // Clearing the table is part of finishing, as the next round's wagers are placed only
         // after it.
         round.clear_table();
     }},
    {"baccarat",
     [](RandomSource& r, Bankroll& b, WagerRecord& w) {
         return std::make_unique<baccarat::BaccaratRound>(r, b, w);
     },
     {{0, 0, Money::dollars(10)}, {1, 0, Money::dollars(50)}, {2, 0, Money::dollars(15)}},
     [](WageringRound& r, RandomSource&) { return as<baccarat::BaccaratRound>(r).deal(); },
     [](WageringRound& r, RandomSource&) {
         auto& round = as<baccarat::BaccaratRound>(r);
         round.announce();
         round.settle();
         round.new_coup();
     }},
    {"blackjack",
     [](RandomSource& r, Bankroll& b, WagerRecord& w) {
         return std::make_unique<blackjack::BlackjackRound>(r, b, w);
     },
     {{0, 0, Money::dollars(10)}, {0, 0, Money::dollars(25)}},
     [](WageringRound& r, RandomSource&) { return as<blackjack::BlackjackRound>(r).deal(); },
     [](WageringRound& r, RandomSource&) {
         auto& round = as<blackjack::BlackjackRound>(r);
         // The number of steps depends on the cards, so the loop asks the model whether wagers are
         // open again. The limit of ten acts turns a round that never ends into a failed check
         // instead of a hang. Insurance is declined, which leaves the placed wagers as the stakes.
         for (int act = 0; act < 10 && !round.takes_wagers(); ++act)
             if (round.phase() == blackjack::Phase::InsuranceOffered)
                 round.answer_insurance(false);
             else
                 round.stand();
     }},
    {"poker",
     [](RandomSource& r, Bankroll& b, WagerRecord& w) {
         return std::make_unique<poker::PokerRound>(r, b, w);
     },
     {{0, 0, Money::dollars(10)}, {0, 0, Money::dollars(50)}},
     [](WageringRound& r, RandomSource&) { return as<poker::PokerRound>(r).deal(); },
     [](WageringRound& r, RandomSource&) {
         auto& round = as<poker::PokerRound>(r);
         round.draw();
         round.settle();
         round.new_hand();
     }},
};

Money sum_of(const std::vector<PlacedWager>& wagers) {
    Money sum;
    for (const PlacedWager& w : wagers)
        sum += w.amount;
    return sum;
}

// The members are built in the order written: random and money have to exist before make receives
// references to them, and they are destroyed after the round.
struct RoundWagers : ::testing::TestWithParam<TableRound> {
    FakeRandom random;
    RoundMoney money;
    std::unique_ptr<WageringRound> round = GetParam().make(random, money.bankroll, money.record);
    const std::vector<PlacedWager>& wagers = GetParam().wagers;

    // A failed ASSERT leaves only this helper, not the test that called it; the place and amount
    // in the message tell which wager was refused.
    void place_all() {
        for (const PlacedWager& w : wagers)
            ASSERT_TRUE(round->stake(w)) << w.place << " " << w.amount.to_text();
    }
    // Wagers must be closed between play and finish and open again afterwards, so a play that did
    // not start a round is caught here.
    void play_round() {
        ASSERT_TRUE(GetParam().play(*round, random));
        ASSERT_FALSE(round->takes_wagers());
        GetParam().finish(*round, random);
        ASSERT_TRUE(round->takes_wagers());
    }
};

TEST_P(RoundWagers, ClearTakesBackExactlyWhatWasNotPlayed) {
    const Money start = money.bankroll.balance();
    place_all();
    EXPECT_EQ(round->staked(), sum_of(wagers));
    // A stake leaves the bankroll when it is placed, not when the round is played.
    EXPECT_EQ(money.bankroll.balance(), start - sum_of(wagers));
    EXPECT_EQ(money.record.round_wagers(), wagers);
    // The expected sum goes by place alone and ignores the drop position. Roulette has $10 on the
    // centre of 17 and $25 on its split, so staked_at(17) must give $35, and black gives $50.
    for (const PlacedWager& w : wagers) {
        Money at_place;
        for (const PlacedWager& other : wagers)
            if (other.place == w.place)
                at_place += other.amount;
        EXPECT_EQ(round->staked_at(w.place), at_place) << w.place;
    }

    ASSERT_TRUE(round->take_back());
    EXPECT_EQ(round->staked(), Money());
    EXPECT_EQ(money.bankroll.balance(), start);
    EXPECT_TRUE(money.record.round_wagers().empty());
    EXPECT_EQ(round->staked_at(wagers.front().place), Money());
    EXPECT_TRUE(money.record.last_round_wagers().empty()) << "nothing was played";
    EXPECT_FALSE(round->take_back()) << "nothing left to take back";
    // Taking wagers back does not count as a round, so there is still none to repeat.
    EXPECT_EQ(round->repeat(), RepeatResult::Nothing);
    EXPECT_EQ(money.bankroll.balance(), start);

    // A wager in play is not taken back.
    place_all();
    ASSERT_TRUE(GetParam().play(*round, random));
    // The balance is taken after play, so the check sees only what the refused take_back might
    // change.
    const Money in_play = money.bankroll.balance();
    EXPECT_FALSE(round->take_back());
    EXPECT_EQ(money.bankroll.balance(), in_play);
}

TEST_P(RoundWagers, RepeatPlacesTheLastRoundAgainWholeOrNotAtAll) {
    place_all();
    ASSERT_TRUE(GetParam().play(*round, random));
    // Playing moves the list: the wagers become the last round, and the round being placed starts
    // empty.
    EXPECT_EQ(money.record.last_round_wagers(), wagers);
    EXPECT_TRUE(money.record.round_wagers().empty());
    const Money playing = money.bankroll.balance();
    EXPECT_EQ(round->repeat(), RepeatResult::Nothing) << "wagers are closed";
    EXPECT_EQ(money.bankroll.balance(), playing);
    GetParam().finish(*round, random);

    // The balance is read after the round is finished, so winnings or losses are already in it and
    // only the repeat's stakes are measured.
    const Money before = money.bankroll.balance();
    ASSERT_EQ(round->repeat(), RepeatResult::Placed);
    EXPECT_EQ(round->staked(), sum_of(wagers));
    EXPECT_EQ(money.bankroll.balance(), before - sum_of(wagers));
    EXPECT_EQ(money.record.round_wagers(), wagers);
    ASSERT_TRUE(round->take_back());
    EXPECT_EQ(money.bankroll.balance(), before);

    // The last wager would take the bankroll below what the program keeps: none goes on.
    const Money low = -kLargestBankroll + sum_of(wagers) - Money::from_units(1);
    // Poker's wagers come to $60, so this balance lies $60 above the lower limit, less one unit.
    // The first $10 would fit and the $50 after it would end one unit below the limit, so a repeat
    // that placed wagers one by one without checking the whole would leave $10 staked.
    money.bankroll.reset(low);
    EXPECT_EQ(round->repeat(), RepeatResult::TooLarge);
    EXPECT_EQ(round->staked(), Money());
    EXPECT_EQ(money.bankroll.balance(), low);
    EXPECT_TRUE(money.record.round_wagers().empty());
    EXPECT_EQ(money.record.last_round_wagers(), wagers);
}

TEST_P(RoundWagers, TheRecordOutlivesTheRoundModel) {
    place_all();
    play_round();
    // Unplayed wagers of the next round go with New; the played round stays.
    ASSERT_TRUE(round->stake(wagers.front()));
    // The wager just staked belongs to no played round. Forgetting it must leave last_round_wagers
    // alone, which the repeat below depends on.
    round->forget_unplayed();
    round.reset();

    // The new model shares nothing with the old one but the bankroll, the record and the random
    // source, so the repeated wagers can only come from the record.
    auto again = GetParam().make(random, money.bankroll, money.record);
    const Money before = money.bankroll.balance();
    ASSERT_EQ(again->repeat(), RepeatResult::Placed);
    EXPECT_EQ(again->staked(), sum_of(wagers));
    EXPECT_EQ(money.bankroll.balance(), before - sum_of(wagers));
}

INSTANTIATE_TEST_SUITE_P(EveryTable, RoundWagers, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.table); });

} // namespace
} // namespace jkv::testing
