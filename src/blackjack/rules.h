// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/money.h"

#include <optional>
#include <span>
#include <string>

// The blackjack table's rules over plain values: point values of cards (1 for an ace, 10 for a
// ten or a court card), totals, stakes. Nothing here knows of windows.
namespace jkv::blackjack {

// The totals of one hand. `high` exists only for a soft hand (one holding an ace): one ace
// counted 11, the others 1.
struct Totals {
    int low = 0;
    std::optional<int> high;

    bool soft() const { return high.has_value(); }
    bool busted() const { return low > 21; }
    // 21 either way: the hand stands at once, and a win with it pays 1.5.
    bool has_21() const { return low == 21 || high == 21; }
    bool operator==(const Totals&) const = default;
};

Totals hand_totals(std::span<const int> point_values);

// The caption of a score label, UTF-8: a soft hand "7 \u219417" (low and high each left-aligned in
// two places around the arrow), a hard one "12   " (low left-aligned in five places); a soft hand
// whose high total is 21 reads as a hard 21, "21   ".
std::string score_caption(const Totals& t);

// The dealer's two first cards added with every ace counted 11: ace and ten make 21, two aces 22.
int dealer_starting_total(int hole_value, int up_value);
inline bool is_dealer_blackjack(int starting_total) {
    return starting_total == 21;
}

// The dealer stands on every 17 to 21, a soft 17 (high 17) included.
bool dealer_stands(const Totals& t);

// What the dealer does next with the totals he holds after drawing a card.
enum class DealerStep { Draw, Stand, Has21, Bust };
// Before any draw: a standing hand stands, anything else draws.
DealerStep dealer_first_step(const Totals& t);
// After each draw: a bust, a hard 21 ("Dealer has 21!"), a stand (soft 21 included), or another
// card.
DealerStep dealer_step_after_draw(const Totals& t);

// The total a hand is settled with: high when the hand is soft and high is not over 21, else low.
// A hand with no cards has 0.
int final_total(const Totals& t);

enum class Outcome { Lose, Push, Win };
Outcome compare_hands(int dealer_final, int hand_final);

// What a winning hand brings back: the stake plus wager x 1.5 for a 21 (however many cards),
// plus wager x 1 otherwise.
Money win_return(Money wager, const Totals& hand);

// Insurance costs exactly half the wager of hand one and pays back twice its amount.
Money insurance_amount(Money hand_one_wager);
inline Money insurance_return(Money insurance) {
    return insurance * 2;
}

// The announcements of a deal, with their cues.
struct Announcement {
    std::string text;
    std::string cue;
};
Announcement insurance_offer();
Announcement insurance_won();
Announcement insurance_lost();
Announcement hand_has_21(int hand);
Announcement hand_busted(int hand);
Announcement dealer_has_21();
Announcement dealer_stands_announcement();
Announcement dealer_busts();
Announcement hand_loses(int hand);
Announcement hand_push(int hand);
// A win announcement for the hand's totals: "Wins with 21!" (cue "bj2") or "Wins!" (cue "bj1").
Announcement hand_wins(int hand, const Totals& t);
// The cue played after a win announcement: "bigcheer" after a 21, "ooh" otherwise.
std::string cue_after_win(const Totals& t);

} // namespace jkv::blackjack
