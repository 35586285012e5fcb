// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/baccarat_round.h"

#include "shell/random_source.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace jkv::baccarat {

// Stakes on one area add up. StakeShown carries the area's new total, while charge() gets only
// what this call adds: 5 placed on top of 10 shows 15 and charges 5.
bool BaccaratRound::wager(Area area, Money amount) {
    if (phase_ != Phase::Betting || amount.is_zero())
        return false;
    wagers_.of(area) += amount;
    events_.emplace_back(std::in_place_type<StakeShown>, StakeShown{area, wagers_.of(area)});
    events_.emplace_back(std::in_place_type<Charged>,
                         charge({static_cast<int>(area_index(area)), 0, amount}));
    return true;
}

bool BaccaratRound::place(PlacedWager wager, bool) {
    // The range is checked before the cast and the unchecked subscript into kAreas; the phase and
    // a zero amount are left to wager().
    if (wager.place < 0 || wager.place >= static_cast<int>(kAreas.size()) || wager.position != 0)
        return false;
    // The parameter hides the method of the same name, hence this->.
    return this->wager(kAreas[static_cast<std::size_t>(wager.place)], wager.amount);
}

void BaccaratRound::return_stakes(const Paid& refund) {
    // Has to run before wagers_ is reset, since it reads the old stakes to find which areas need
    // showing as empty.
    for (Area a : kAreas)
        if (!wagers_.of(a).is_zero())
            events_.emplace_back(std::in_place_type<StakeShown>, StakeShown{a, Money()});
    wagers_ = Wagers{};
    events_.emplace_back(std::in_place_type<Paid>, refund);
}

// Both refusals come before any change, so a false return leaves the phase, hands and events as
// they were.
bool BaccaratRound::deal() {
    if (phase_ != Phase::Betting)
        return false;
    const bool any_wager = std::any_of(kAreas.begin(), kAreas.end(),
                                       [this](Area a) { return !wagers_.of(a).is_zero(); });
    if (!any_wager)
        return false;
    round_played();
    phase_ = Phase::Dealt;
    for (Hand h : {kPlayer, kBanker, kPlayer, kBanker})
        deal_to(h);
    show_count(kPlayer);
    show_count(kBanker);
    // At most one third card a hand: the drawing always ends.
    while (const std::optional<Hand> h = next_draw(hands_[kBanker], hands_[kPlayer])) {
        // next_draw() is asked again after each card, so a later decision sees the hands with the
        // card just dealt.
        deal_to(*h);
        show_count(*h);
    }
    return true;
}

bool BaccaratRound::announce() {
    if (phase_ != Phase::Dealt)
        return false;
    phase_ = Phase::Announced;
    show_count(kBanker);
    show_count(kPlayer);
    // The qualifier is needed because the member settle() hides the free function. The result is
    // kept in settlement_, and nothing is paid until settle() runs.
    settlement_ = baccarat::settle(
        {card_count(kBanker), total(kBanker), card_count(kPlayer), total(kPlayer)}, wagers_);
    events_.emplace_back(std::in_place_type<Announcement>,
                         Announcement{settlement_.winner, settlement_.pending_cue, settlement_.text,
                                      settlement_.sound, settlement_.pay_before_sound});
    return true;
}

bool BaccaratRound::settle() {
    if (phase_ != Phase::Announced)
        return false;
    phase_ = Phase::Settled;
    if (settlement_.payment > Money())
        events_.emplace_back(std::in_place_type<Paid>, pay(settlement_.payment));
    RoundSettled settled{settlement_.winner, total(kBanker), total(kPlayer), {}};
    const Area paid = winning_area(settlement_.winner);
    for (Area a : kAreas) {
        const Money stake = wagers_.of(a);
        if (stake.is_zero())
            continue;
        // The area matching the winner carries the whole payment; other staked areas are listed
        // with zero.
        const bool won = a == paid;
        settled.wagers.push_back({a, stake, won, won ? settlement_.payment : Money()});
    }
    events_.emplace_back(std::in_place_type<RoundSettled>, std::move(settled));
    return true;
}

// Accepts any phase and queues no event; events already in events_ stay there.
void BaccaratRound::new_coup() {
    deck_.clear();
    for (auto& hand : hands_)
        hand.clear();
    wagers_ = {};
    settlement_ = {};
    phase_ = Phase::Betting;
}

int BaccaratRound::third_card_value() const {
    const std::vector<int>& player = hands_[kPlayer];
    // Cards are kept in dealing order, so index 2 is the third card; without one the result is 0.
    return player.size() == 3 ? card_value(player[2]) : 0;
}

void BaccaratRound::deal_to(Hand h) {
    std::vector<int>& hand = hands_[h];
    const int code = deck_.draw_card(random_);
    hand.push_back(code);
    // The position counts from zero and is taken after the push: a third card gives 3 - 1 = 2.
    events_.emplace_back(std::in_place_type<CardDealt>,
                         CardDealt{h, static_cast<int>(hand.size()) - 1, code});
}

void BaccaratRound::show_count(Hand h) {
    events_.emplace_back(std::in_place_type<CountShown>, CountShown{h, total(h)});
}

} // namespace jkv::baccarat
