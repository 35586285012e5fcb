// SPDX-License-Identifier: GPL-3.0-or-later
// Automated plays at all five tables, settled with the rule functions the tables use, each game
// on an automatic wager placed and paid through the bankroll's own operations. A ledger kept
// apart, in 128-bit units, adds up every wager and every pay; the bankroll must match it to the
// last unit after every game, and the process must not grow while it plays.
#include "baccarat/coup.h"
#include "blackjack/rules.h"
#include "cards/card.h"
#include "cards/deck.h"
#include "chips/typed_wager.h"
#include "poker/hand.h"
#include "roulette/layout.h"
#include "roulette/settlement.h"
#include "shell/money.h"
#include "shell/random_source.h"
#include "slots/outcome.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace jkv {
namespace {

__extension__ typedef __int128 i128;

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    void reseed() override {}

  private:
    std::mt19937_64 engine_;
};

// Bytes the program holds from the allocator. Under AddressSanitizer freed blocks wait in its
// quarantine and the figure means nothing; LeakSanitizer checks that build at exit instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapMeasured = false;
std::size_t heap_in_use() {
    return 0;
}
#else
constexpr bool kHeapMeasured = true;
std::size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
#endif

// The bankroll and the ledger that checks it.
struct Session {
    explicit Session(Money start = Money::dollars(10000)) : start(start), bankroll(start) {}
    Money start;
    Money bankroll;
    i128 wagered = 0;
    i128 paid = 0;
    i128 unpaid = 0;
    long games = 0;

    // The automatic wager as a table places it: read from its text, only when it fits.
    bool wager(Money& area, const std::string& auto_bet) {
        const Money amount = Money::parse_leading(auto_bet).value_or(Money());
        if (amount <= Money() || !wager_fits(area, bankroll, amount))
            return false;
        area += amount;
        bankroll -= amount;
        wagered += amount.units();
        return true;
    }
    void pay(Money win) {
        const BankrollPayment p = pay_into_bankroll(bankroll, win);
        bankroll = p.bankroll;
        paid += win.units() - p.unpaid.units();
        unpaid += p.unpaid.units();
    }
    bool exact() const {
        return static_cast<i128>(bankroll.units()) ==
               static_cast<i128>(start.units()) - wagered + paid;
    }
};

void play_slots(Session& s, RandomSource& random, const std::string& bet) {
    Money slot;
    if (!s.wager(slot, bet))
        return;
    const int r = round_upto(slot_machine::kOutcomeDraw, random.next());
    const int n = slot_machine::second_draw_range(r);
    const int k = n > 0 ? round_upto(n, random.next()) + 1 : 0;
    s.pay(slot * slot_machine::draw_outcome(r, k).multiplier);
}

void play_roulette(Session& s, RandomSource& random, const std::string& bet) {
    roulette::Stakes stakes;
    const int straight = 1 + bucket_below(36, random.next());
    const int outside[] = {roulette::kRedSpot, roulette::kOddSpot, roulette::kFirstDozenSpot,
                           roulette::kFirstColumnSpot, roulette::kZeroSpot};
    const int other = outside[bucket_below(5, random.next())];
    Money total;
    for (int spot : {straight, other}) {
        Money& area = stakes.spot[static_cast<std::size_t>(spot)];
        if (s.wager(area, bet))
            total += area;
    }
    if (total.is_zero())
        return;
    const int code = 1 + bucket_below(roulette::kCodeCount, random.next());
    s.pay(roulette::credit_spin(code, stakes).amount);
}

void play_baccarat(Session& s, RandomSource& random, const std::string& bet, int areas) {
    baccarat::Wagers w;
    bool any = false;
    if (areas & 1)
        any |= s.wager(w.player, bet);
    if (areas & 2)
        any |= s.wager(w.banker, bet);
    if (areas & 4)
        any |= s.wager(w.tie, bet);
    if (!any)
        return;
    Deck deck;
    std::vector<int> hands[2];
    for (int i = 0; i < 2; ++i) {
        hands[baccarat::kPlayer].push_back(deck.draw_card(random));
        hands[baccarat::kBanker].push_back(deck.draw_card(random));
    }
    while (const auto h = baccarat::next_draw(hands[baccarat::kBanker], hands[baccarat::kPlayer]))
        hands[*h].push_back(deck.draw_card(random));
    const baccarat::CoupHands c{static_cast<int>(hands[baccarat::kBanker].size()),
                                baccarat::hand_total(hands[baccarat::kBanker]),
                                static_cast<int>(hands[baccarat::kPlayer].size()),
                                baccarat::hand_total(hands[baccarat::kPlayer])};
    s.pay(baccarat::settle(c, w).payment);
}

// A hand of point values; no hand holds more than 11 cards.
class PointValues {
  public:
    void add(int code) { values_.at(count_++) = card_value(code); }
    std::size_t size() const { return count_; }
    operator std::span<const int>() const { return {values_.data(), count_}; }

  private:
    std::array<int, 12> values_{};
    std::size_t count_ = 0;
};

void play_blackjack(Session& s, RandomSource& random, const std::string& bet) {
    using namespace blackjack;
    Money stake;
    if (!s.wager(stake, bet))
        return;
    Deck deck;
    PointValues player, dealer;
    for (int i = 0; i < 2; ++i) {
        player.add(deck.draw_card(random));
        dealer.add(deck.draw_card(random));
    }
    Totals p = hand_totals(player);
    // Hit below 17, doubling on 10 or 11 with two cards, as an automatic player might.
    if (player.size() == 2 && !p.soft() && (p.low == 10 || p.low == 11)) {
        const Money first = stake;
        if (s.wager(stake, bet) && stake != first) {
            player.add(deck.draw_card(random));
            p = hand_totals(player);
        }
    }
    while (!p.busted() && !p.has_21() && final_total(p) < 17) {
        player.add(deck.draw_card(random));
        p = hand_totals(player);
    }
    if (p.busted())
        return;
    Totals d = hand_totals(dealer);
    for (DealerStep step = dealer_first_step(d); step == DealerStep::Draw;
         step = dealer_step_after_draw(d)) {
        dealer.add(deck.draw_card(random));
        d = hand_totals(dealer);
    }
    switch (d.busted() ? Outcome::Win : compare_hands(final_total(d), final_total(p))) {
    case Outcome::Win:
        s.pay(win_return(stake, p));
        break;
    case Outcome::Push:
        s.pay(stake);
        break;
    case Outcome::Lose:
        break;
    }
}

void play_poker(Session& s, RandomSource& random, const std::string& bet) {
    Money stake;
    if (!s.wager(stake, bet))
        return;
    Deck deck;
    std::array<int, 5> hand{};
    for (int& c : hand)
        c = deck.draw_card(random);
    s.pay(poker::winnings(poker::rank_hand(hand).hand, stake));
}

long plays_wanted() {
    const char* env = std::getenv("JKV_SOAK_PLAYS");
    return env ? std::max(5L, std::atol(env)) : 100'000L;
}

void soak(Session& s, const std::vector<std::string>& bets, std::uint64_t seed, long plays) {
    SeededRandom random(seed);
    std::size_t baseline = 0;
    for (long g = 0; g < plays; ++g) {
        const std::string& bet = bets[static_cast<std::size_t>(g / 5) % bets.size()];
        switch (g % 5) {
        case 0:
            play_slots(s, random, bet);
            break;
        case 1:
            play_roulette(s, random, bet);
            break;
        case 2:
            play_baccarat(s, random, bet, 1 + static_cast<int>(g / 5) % 7);
            break;
        case 3:
            play_blackjack(s, random, bet);
            break;
        case 4:
            play_poker(s, random, bet);
            break;
        }
        ++s.games;
        ASSERT_TRUE(s.exact()) << "after game " << g << ": bankroll " << s.bankroll.to_text();
        ASSERT_LE(s.bankroll, kLargestBankroll);
        if (g == plays / 10)
            baseline = heap_in_use();
    }
    // Nothing a game leaves behind accumulates: a tenth of the way in, the heap is as large as it
    // will get (the test's own failure messages aside).
    if (kHeapMeasured) {
        EXPECT_LE(heap_in_use(), baseline + 4096);
    }
}

TEST(MoneySoak, EveryPlayIsAccountedForToTheLastUnit) {
    Session s;
    // Amounts as a player types them into the options dialog: whole, cents, the smallest unit,
    // halves rounded at the last place.
    soak(s, {"25", "12.5", "0.0001", "7.33335", "100", "3.99995", "1e2", "0.05"}, 20241221,
         plays_wanted());
    EXPECT_GE(s.games, plays_wanted());
    EXPECT_EQ(s.unpaid, 0); // never near the largest bankroll
}

// With the largest wagers on a bankroll near its limit, wins beyond it are cut, never wrapped.
TEST(MoneySoak, AtTheLargestAmountsWinsAreCutNotWrapped) {
    Session s(kLargestBankroll - Money::dollars(1000));
    soak(s, {"100000000000", "99999999999.9999", "50000000000"}, 7, plays_wanted() / 10);
    EXPECT_GT(s.unpaid, 0);
    EXPECT_GE(s.bankroll, -kLargestBankroll * 3);
}

} // namespace
} // namespace jkv
