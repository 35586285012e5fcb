// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roulette/bets.h"
#include "roulette/layout.h"
#include "roulette/settlement.h"
#include "shell/money.h"
#include "shell/random_source.h"
#include "shell/wagering_round.h"

#include <variant>
#include <vector>

// One round at the roulette table: the stakes placed on the layout, the spin and its settlement.
namespace jkv::roulette {

// The winning code of a uniform r in [0, 1): each of the 38 pockets covers 1/38 of the interval.
// 0 for an r outside [0, 1).
int winning_code_for(double r);
// The wheel's first frame of a uniform r: 0 to 3.
int first_frame_for(double r);

// One accepted bet: what it covers and what it stakes.
struct Wager {
    BetKind kind = BetKind::Straight;
    std::vector<int> codes; // winning codes it covers, ascending
    Money amount;
    bool operator==(const Wager&) const = default;
};

// A settled wager: the amount paid back includes the stake (zero when it lost).
struct SettledWager {
    Wager wager;
    bool won = false;
    Money paid;
    bool operator==(const SettledWager&) const = default;
};

// Events, in the order they happen.
struct BetPlaced {
    int spot = 0;          // the spot the chip was dropped on or the command named
    DropPosition position; // what the bet is, relative to that spot
    Wager wager;
    ChipPlace chip; // where its chip lies, twips of the table picture
};
struct SpinStarted {
    int first_frame = 0;
};
struct WheelStopped {
    int code = 0;
};
// Every wager of the spin settled: what to credit and how the table announces it.
struct RoundSettled {
    int code = 0;
    std::vector<SettledWager> wagers;
    SpinSettlement settlement;
};
// The layout is empty again (after the announcement, by a new game, or its bets taken back).
struct TableCleared {};
// A bet taken from the bankroll; the spin's credit, or the bets taken back, paid into it.
using jkv::Charged;
using jkv::Paid;

using RoundEvent =
    std::variant<BetPlaced, Charged, SpinStarted, WheelStopped, Paid, RoundSettled, TableCleared>;

enum class Phase {
    Betting,   // bets are taken; a spin needs at least one
    Spinning,  // the wheel turns until stop_wheel
    Announcing // settled; the stakes still lie on the layout until clear_table
};

class RouletteRound : public WageringRound {
  public:
    // Bets are charged to the bankroll and the spin's credit paid into it; the bets go into the
    // record (place: the spot, position: the DropPosition on it).
    RouletteRound(Bankroll& bankroll, WagerRecord& record);

    Phase phase() const { return phase_; }
    const Layout& layout() const { return layout_; }
    const BetBoard& board() const { return board_; }
    const std::vector<Wager>& wagers() const { return wagers_; }
    bool has_bets() const { return !wagers_.empty(); }
    // The spot and position of the last dropped chip: what a double-click repeats.
    int last_spot() const { return last_spot_; }
    DropPosition last_position() const { return last_position_; }

    // A chip of the amount and size released at (x, y), twips inside the spot. Remembered for
    // repeat_last even when it makes no bet.
    bool drop(int spot, double x, double y, Money amount, double chip_width = kChipWidth,
              double chip_height = kChipHeight);
    // The last dropped bet again with this amount; nothing after a drop that made no bet.
    bool repeat_last(Money amount, double chip_width = kChipWidth);
    // A bet on the centre of the spot (the fixed bets of the Bet menu).
    bool bet_on(int spot, Money amount, double chip_width = kChipWidth);

    // A bet of the amount at a position of a spot, as a drop there would make it (Repeat).
    bool bet_at(int spot, DropPosition position, Money amount, double chip_width = kChipWidth);
    // take_back(): every bet back before the spin: the layout empty (Betting with bets only).

    // Draws the wheel's first frame and starts the spin; needs a bet.
    bool spin(RandomSource& random);
    // Draws the winning code, settles every wager and pays the credit into the bankroll. Nothing
    // is placed or paid between the last bet and the spin's end, so the bankroll's whole-dollar
    // figure before the credit is the one shown when the last bet was placed.
    bool stop_wheel(RandomSource& random);
    // After the announcement: the layout empty again for the next bets.
    bool clear_table();
    // From any phase: the layout empty, the spin (if any) abandoned unsettled.
    void new_game();

    // Hands over the events since the last call.
    std::vector<RoundEvent> take_events();

    bool takes_wagers() const override { return phase_ == Phase::Betting; }
    Money staked() const override;

  protected:
    bool place(PlacedWager wager, bool automatic) override;
    void return_stakes(const Paid& refund) override;

  private:
    bool place_at(int spot, DropPosition position, Money amount, double chip_width);
    void clear();

    Layout layout_;
    BetBoard board_;
    std::vector<Wager> wagers_;
    Phase phase_ = Phase::Betting;
    int last_spot_ = 1;
    DropPosition last_position_ = DropPosition::Center;
    std::vector<RoundEvent> events_;
};

} // namespace jkv::roulette
