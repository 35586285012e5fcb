// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/roulette_round.h"

#include <algorithm>
#include <utility>

namespace jkv::roulette {

namespace {

// The codes whose record grew between two sets of stakes.
std::vector<int> grown(const NumberStakes& before, const NumberStakes& after) {
    // Scanning upward leaves the codes ascending, which the binary search in stop_wheel relies on.
    std::vector<int> codes;
    for (int n = 1; n <= NumberStakes::kNumbers; ++n)
        if (after.on(n) != before.on(n))
            codes.push_back(n);
    return codes;
}

// The wager a placement recorded, read from what it added to the stakes.
Wager recorded_wager(const Stakes& before, const Stakes& after, const Layout& layout,
                     Money amount) {
    Wager w;
    w.amount = amount;
    // Bets staked on a spot as a whole show up here, and the spot's own cover list becomes the
    // wager's codes.
    for (const Spot& s : layout.spots()) {
        if (after.spot[s.index] != before.spot[s.index]) {
            w.kind = s.kind;
            w.codes = s.covers;
            return w;
        }
    }
    const struct {
        BetKind kind;
        const NumberStakes Stakes::*record;
    } per_number[] = {{BetKind::Split, &Stakes::split_stake},
                      {BetKind::Corner, &Stakes::corner_stake},
                      {BetKind::SixLine, &Stakes::six_line_stake}};
    // Bets that lie between numbers are recorded per number instead. A split that adds to entries
    // 5 and 6, for example, comes out as codes {5, 6}.
    for (const auto& r : per_number) {
        std::vector<int> codes = grown(before.*r.record, after.*r.record);
        if (!codes.empty()) {
            w.kind = r.kind;
            w.codes = std::move(codes);
            return w;
        }
    }
    // With no difference found, the wager keeps the default kind and an empty code list, which no
    // winning code can match.
    return w;
}

} // namespace

// Buckets count from 0 and codes from 1. With 38 pockets, r = 0.5 falls in bucket 19 and gives
// code 20, so 0 stays free to mean an r out of range.
int winning_code_for(double r) {
    return bucket_below(kCodeCount, r) + 1;
}

int first_frame_for(double r) {
    return round_upto(3, r);
}

RouletteRound::RouletteRound(Bankroll& bankroll, WagerRecord& record)
    : WageringRound(bankroll, record), layout_(build_layout()) {
    reset_chip_y(layout_, board_);
}

// The common path of every bet, whether dropped, repeated, picked from the menu or replayed. A
// refusal leaves the wagers, the events and the bankroll as they were.
bool RouletteRound::place_at(int spot, DropPosition position, Money amount, double chip_width) {
    if (phase_ != Phase::Betting || !layout_.is_spot(spot))
        return false;
    // place_bet reports just where the chip lies, so the stakes are copied first and the wager is
    // read from the difference.
    const Stakes before = board_.stakes;
    const std::optional<ChipPlace> chip =
        place_bet(board_, layout_, position, amount, spot, chip_width);
    if (!chip)
        return false;
    Wager w = recorded_wager(before, board_.stakes, layout_, amount);
    wagers_.push_back(w);
    events_.emplace_back(BetPlaced{spot, position, std::move(w), *chip});
    // The spot, position and amount charged here are the same three values that place() turns back
    // into a bet.
    events_.emplace_back(charge({spot, static_cast<int>(position), amount}));
    return true;
}

bool RouletteRound::place(PlacedWager wager, bool) {
    return bet_at(wager.place, static_cast<DropPosition>(wager.position), wager.amount);
}

Money RouletteRound::staked() const {
    Money out;
    for (const Wager& w : wagers_)
        out += w.amount;
    return out;
}

bool RouletteRound::drop(int spot, double x, double y, Money amount, double chip_width,
                         double chip_height) {
    if (phase_ != Phase::Betting || !layout_.is_spot(spot))
        return false;
    const Spot& s = layout_.spot(spot);
    // Stored before the bet is tried, so a Bad drop replaces the earlier one and repeat_last then
    // refuses. A drop turned away by the check above leaves the memory unchanged.
    last_spot_ = spot;
    last_position_ = classify_drop(dropped_chip(s, x, y, chip_width, chip_height), s);
    return place_at(spot, last_position_, amount, kChipWidth);
}

bool RouletteRound::repeat_last(Money amount, double chip_width) {
    if (last_position_ == DropPosition::Bad)
        return false;
    return place_at(last_spot_, last_position_, amount, chip_width);
}

bool RouletteRound::bet_on(int spot, Money amount, double chip_width) {
    return place_at(spot, DropPosition::Center, amount, chip_width);
}

bool RouletteRound::bet_at(int spot, DropPosition position, Money amount, double chip_width) {
    if (position == DropPosition::Bad)
        return false;
    return place_at(spot, position, amount, chip_width);
}

// clear() queues TableCleared first, so the table is emptied before the refund is shown.
void RouletteRound::return_stakes(const Paid& refund) {
    clear();
    events_.emplace_back(refund);
}

bool RouletteRound::spin(RandomSource& random) {
    if (phase_ != Phase::Betting || wagers_.empty())
        return false;
    round_played();
    phase_ = Phase::Spinning;
    events_.emplace_back(SpinStarted{first_frame_for(random.next())});
    return true;
}

bool RouletteRound::stop_wheel(RandomSource& random) {
    if (phase_ != Phase::Spinning)
        return false;
    int code = 0;
    while (code == 0) // a source that strays outside [0, 1) is asked again
        code = winning_code_for(random.next());
    events_.emplace_back(WheelStopped{code});

    RoundSettled settled;
    settled.code = code;
    for (const Wager& w : wagers_) {
        // The search needs w.codes ascending. These per-wager results are for reporting; the
        // credit itself is worked out by settle_spin from the stakes on the board.
        SettledWager s{w, std::binary_search(w.codes.begin(), w.codes.end(), code), Money()};
        if (s.won)
            s.paid = w.amount * credit_factor(w.kind);
        settled.wagers.push_back(std::move(s));
    }
    // The balance must be read before pay() below, because the settlement needs the figure without
    // the credit.
    const Money before = bankroll().balance();
    settled.settlement = settle_spin(code, board_.stakes, before, before.floor_dollars());
    phase_ = Phase::Announcing;
    // A spin that credits nothing queues no Paid event. When there is one, it comes before
    // RoundSettled.
    if (!settled.settlement.credit.is_zero())
        events_.emplace_back(pay(settled.settlement.credit));
    events_.emplace_back(std::move(settled));
    return true;
}

bool RouletteRound::clear_table() {
    if (phase_ == Phase::Spinning)
        return false;
    clear();
    return true;
}

void RouletteRound::new_game() {
    clear();
}

// Returns no money: return_stakes reports the refund itself, and new_game abandons the stakes.
// TableCleared is queued even if the layout was already empty.
void RouletteRound::clear() {
    clear_bets(board_);
    reset_chip_y(layout_, board_);
    wagers_.clear();
    phase_ = Phase::Betting;
    events_.emplace_back(TableCleared{});
}

// The exchange leaves the queue empty, so no event is handed out twice.
std::vector<RoundEvent> RouletteRound::take_events() {
    return std::exchange(events_, {});
}

} // namespace jkv::roulette
