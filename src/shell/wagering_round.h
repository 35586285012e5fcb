// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every round model shares about money: the bankroll it charges and pays through, and the
// record of its wagers behind Clear and Repeat. A model derives from WageringRound, says when it
// takes wagers and what lies on the table, and places a wager at one of its places; everything
// else (charging, paying, the record, Clear's refund, Repeat's check) is done here once.
//
// The record is the program's, one for each table, so that it outlives a table window rebuilt
// at another size or left for another table and opened again.

#include "shell/bankroll_account.h"
#include "shell/money.h"

#include <vector>

namespace jkv {

// One wager as it was placed: the place (a wager area's index, or a roulette spot), how it lies
// there (the table's own kind, 0 on an area) and the amount.
struct PlacedWager {
    int place = 0;
    int position = 0;
    Money amount;
    bool operator==(const PlacedWager&) const = default;
};

// The wagers of the round being placed and of the last round played, in the order they were
// placed.
class WagerRecord {
  public:
    const std::vector<PlacedWager>& round_wagers() const { return open_; }
    const std::vector<PlacedWager>& last_round_wagers() const { return last_; }

    void placed(PlacedWager wager) { open_.push_back(wager); }
    // The round is played: its wagers become last round's (a round with none keeps the last).
    void played();
    // Wagers that were never played go (Clear, New).
    void forget_unplayed() { open_.clear(); }

  private:
    std::vector<PlacedWager> open_;
    std::vector<PlacedWager> last_;
};

// Repeat's outcome.
enum class RepeatResult {
    Placed,   // every wager of the last round is on the table again
    Nothing,  // wagers are not taken now, or there is no last round
    TooLarge, // one of them would be too large: none was placed
};

class WageringRound {
  public:
    WageringRound(Bankroll& bankroll, WagerRecord& record) : bankroll_(bankroll), record_(record) {}
    virtual ~WageringRound() = default;
    WageringRound(const WageringRound&) = delete;
    WageringRound& operator=(const WageringRound&) = delete;

    Bankroll& bankroll() const { return bankroll_; }
    const WagerRecord& wager_record() const { return record_; }

    // Whether the round takes wagers now.
    virtual bool takes_wagers() const = 0;
    // What lies on the table, taken from the bankroll and not yet played.
    virtual Money staked() const = 0;
    // What of it lies at one place: the wagers placed there in the round being placed.
    Money staked_at(int place) const;

    // A wager at a place (automatic: placed by automatic betting). Charged and recorded when the
    // round takes it.
    bool stake(PlacedWager wager, bool automatic = false) { return place(wager, automatic); }
    // Clear: the wagers not yet played come back from the table, the money whole into the
    // bankroll. Refused when none lies there or wagers are not taken now.
    bool take_back();
    // Repeat: the last round's wagers placed again, in their order. Refused whole when one of
    // them would be too large.
    RepeatResult repeat();
    // New: wagers placed and never played are forgotten (the last round stays for Repeat).
    void forget_unplayed() { record_.forget_unplayed(); }
    // New: the bankroll starts afresh at 10,000.
    void restart_bankroll() { bankroll_.reset(); }

  protected:
    virtual bool place(PlacedWager wager, bool automatic) = 0;
    // The table is emptied of what take_back() refunds; the model reports it to its window.
    virtual void return_stakes(const Paid& refund) = 0;

    // A wager the round takes: charged to the bankroll and recorded.
    Charged charge(PlacedWager wager);
    // Money paid into the bankroll up to the largest bankroll.
    Paid pay(Money win) { return bankroll_.credit(win); }
    // The round is played: what was placed for it becomes the last round.
    void round_played() { record_.played(); }

  private:
    Bankroll& bankroll_;
    WagerRecord& record_;
};

} // namespace jkv
