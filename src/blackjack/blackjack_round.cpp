// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/blackjack_round.h"

#include "cards/card.h"

namespace jkv::blackjack {

// Plays blackjack deals as a chain of steps driven by phase_ and allowed_. A deal runs from
// wager() through deal() to continue_deal(), pausing at answer_insurance() when the dealer shows
// an ace, then through the player's actions to dealer_play(), settlement and new_deal(). The steps
// call each other directly, so one command can finish the whole deal before it returns, and a
// caller must expect empty hands and a changed phase_ afterwards. The hands, current_ and the
// flags are shared by the steps, which set them before they report or choose the controls that
// depend on them.
BlackjackRound::BlackjackRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record)
    : WageringRound(bankroll, record), random_(random) {}

// Swapping leaves events_ empty, so an event is handed over once and later reports start a new
// list.
std::vector<RoundEvent> BlackjackRound::take_events() {
    std::vector<RoundEvent> out;
    out.swap(events_);
    return out;
}

// --- what the round holds ------------------------------------------------------------------------

Totals BlackjackRound::totals(int h) const {
    // The totals are worked out afresh from the cards on each call, so no stored score can fall
    // out of step with the hand.
    std::vector<int> values;
    for (int code : hand(h).cards)
        values.push_back(card_value(code));
    return hand_totals(values);
}

std::optional<int> BlackjackRound::dealer_up_card() const {
    const Hand& dealer = hands_[kDealer];
    // deal() gives the dealer the face-down card first, so index 1 is the open one. Between deals
    // the hand is empty and the answer is nullopt.
    if (dealer.cards.size() < 2)
        return std::nullopt;
    return dealer.cards[1];
}

std::vector<int> BlackjackRound::seen_cards() const {
    std::vector<int> seen;
    const Hand& dealer = hands_[kDealer];
    // The in_play() test also guards the loop: with no dealer cards hole_hidden is false and
    // cards[0] is not read. The hole card is recognised by its code, which relies on a code
    // turning up once in a deal.
    const bool hole_hidden = !hole_shown_ && dealer.in_play();
    for (int code : dealt_)
        if (!(hole_hidden && code == dealer.cards[0]))
            seen.push_back(code);
    return seen;
}

// --- small steps ---------------------------------------------------------------------------------

int BlackjackRound::draw() {
    // Cards leave the deck here and are noted in dealt_ in the same step, which keeps
    // dealt_cards() and seen_cards() complete.
    const int code = deck_.draw_card(random_);
    dealt_.push_back(code);
    return code;
}

void BlackjackRound::deal_card(int h, bool face_up) {
    Hand& hd = hand_mut(h);
    const int code = draw();
    hd.cards.push_back(code);
    // The card is already in the hand, so its index is the size less one: a hand's first card
    // reports index 0, its second index 1.
    report(CardDealt{{h, static_cast<int>(hd.cards.size()) - 1}, code, face_up});
}

Totals BlackjackRound::score(int h) {
    const Totals t = totals(h);
    // An empty hand reports no totals, yet the computed ones are still returned, so callers can
    // test the result without checking first.
    report(ScoreShown{h, hand(h).in_play() ? std::optional<Totals>(t) : std::nullopt});
    return t;
}

void BlackjackRound::set_allowed(Allowed a, std::optional<CardPlace> clickable) {
    // The commands test this stored value and the window is sent the same one, so what is offered
    // and what is accepted agree.
    allowed_ = a;
    report(ControlsChanged{a, clickable});
}

void BlackjackRound::set_moment(Moment m, bool pair) {
    const ControlStates s = controls_at(m, pair, auto_wager_);
    // Where the moment says nothing about doubling, the earlier permission stands. A ban set by
    // hit_current() therefore survives a moment that leaves double_down empty.
    Allowed a{.bet = s.bet,
              .deal = s.deal,
              .hit = s.hit_stand,
              .stand = s.hit_stand,
              .double_down = s.double_down.value_or(allowed_.double_down),
              .split = s.split};
    std::optional<CardPlace> clickable;
    switch (s.clickable) {
    case Clickable::Element22:
        clickable = CardPlace{kHandOne, 1};
        break;
    case Clickable::Element42:
        clickable = CardPlace{kHandTwo, 1};
        break;
    case Clickable::NewLastCard:
        // This reads current_, so a caller that changes hands must set current_ before it calls
        // set_moment(). While the dealer plays no card is clickable.
        if (current_ == kHandOne || current_ == kHandTwo)
            clickable = CardPlace{current_, static_cast<int>(hand(current_).cards.size()) - 1};
        break;
    case Clickable::None:
    case Clickable::Shoe:
        break;
    }
    set_allowed(a, clickable);
}

// --- wagers and the deal -------------------------------------------------------------------------

bool BlackjackRound::wager(Money amount, bool automatic) {
    if (phase_ != Phase::WaitingForWager && phase_ != Phase::WagerPlaced)
        return false;
    if (amount <= Money())
        return false;
    Hand& one = hand_mut(kHandOne);
    // Wagers add up, but only the new part is charged: 5 and then 10 leaves a wager of 15 after
    // charges of 5 and 10.
    one.wager += amount;
    report(WagerShown{kHandOne, one.wager});
    report(charge({0, 0, amount}));
    // One automatic wager marks the whole deal as automatic until the stakes go back or the deal
    // ends. It is set before set_moment(), which passes it on to controls_at().
    auto_wager_ = auto_wager_ || automatic;
    phase_ = Phase::WagerPlaced;
    set_moment(Moment::WagerPlaced);
    return true;
}

bool BlackjackRound::place(PlacedWager wager, bool automatic) {
    // This table has a single betting place, so any other place or position is refused before
    // anything is charged.
    return wager.place == 0 && wager.position == 0 && this->wager(wager.amount, automatic);
}

void BlackjackRound::return_stakes(const Paid& refund) {
    hand_mut(kHandOne).wager = Money();
    report(WagerShown{kHandOne, Money()});
    // The refund is only reported here. This method puts the round back to waiting and does not
    // itself credit the bankroll.
    report(refund);
    auto_wager_ = false;
    phase_ = Phase::WaitingForWager;
    set_moment(Moment::WaitingForWager);
}

bool BlackjackRound::deal() {
    if (phase_ != Phase::WagerPlaced)
        return false;
    round_played();
    phase_ = Phase::PlayerTurn;
    report(DealStarted{});
    // Everything is switched off while the cards go out. The phase is already PlayerTurn, so these
    // cleared permissions are what refuses hit() or stand(), also while the insurance question is
    // open.
    set_allowed({}, std::nullopt);
    deal_card(kHandOne);
    deal_card(kDealer, false);
    deal_card(kHandOne);
    deal_card(kDealer);
    current_ = kHandOne;
    const Hand& dealer = hands_[kDealer];
    // Kept from the first two cards because both the insurance and the check for a dealer
    // blackjack depend on it.
    dealer_starting_total_ =
        dealer_starting_total(card_value(dealer.cards[0]), card_value(dealer.cards[1]));
    // With an ace showing, the deal stops here and answer_insurance() carries it on. Otherwise it
    // goes on within this call.
    if (card_rank(dealer.cards[1]) == 1) {
        phase_ = Phase::InsuranceOffered;
        report(InsuranceAsked{insurance_offer()});
        return true;
    }
    continue_deal();
    return true;
}

bool BlackjackRound::answer_insurance(bool yes) {
    if (phase_ != Phase::InsuranceOffered)
        return false;
    phase_ = Phase::PlayerTurn;
    if (yes) {
        insurance_amount_ = blackjack::insurance_amount(hand(kHandOne).wager);
        report(bankroll().debit(insurance_amount_));
        // Must be set before continue_deal(), which settles insurance only when it finds Taken.
        insurance_ = InsuranceState::Taken;
        report(InsuranceShown{insurance_amount_});
    }
    continue_deal();
    return true;
}

void BlackjackRound::continue_deal() {
    if (insurance_ == InsuranceState::Taken)
        settle_insurance();
    const Hand& one = hands_[kHandOne];
    // The pair is judged by rank, not by card value.
    set_moment(Moment::AfterDeal, card_rank(one.cards[0]) == card_rank(one.cards[1]));
    // Hand two is still empty here; scoring it reports that it has no totals.
    for (int h = kHandOne; h <= kHandTwo; ++h) {
        if (score(h).has_21()) {
            // The player's turn is over before it began: no action while the news is read.
            set_moment(Moment::DealerTurn);
            announce(hand_has_21(h));
            current_ = h;
            // This runs the dealer's turn and the settlement to the end, so the hands are cleared
            // and phase_ is WaitingForWager on return. Without the test after the loop, the
            // dealer's blackjack would be handled again on a finished deal.
            stand_current();
            break;
        }
    }
    if (phase_ == Phase::WaitingForWager) // settled already
        return;
    if (is_dealer_blackjack(dealer_starting_total_)) {
        set_moment(Moment::DealerTurn);
        score(kDealer);
        turn_hole_card_over();
        if (sound_on_)
            announce(dealer_has_21());
        settle_deal();
    }
}

void BlackjackRound::settle_insurance() {
    // The record starts out as a loss with nothing paid, and only a dealer blackjack changes it.
    // It copies the stake before insurance_amount_ is reset below.
    SettledWager record{WagerKind::Insurance, kHandOne, insurance_amount_, Outcome::Lose, Money()};
    if (is_dealer_blackjack(dealer_starting_total_)) {
        turn_hole_card_over();
        announce(insurance_won());
        record.outcome = Outcome::Win;
        record.paid = insurance_return(insurance_amount_);
        report(pay(record.paid));
        // Paid lasts until new_deal() and keeps dealer_stands() from making its announcement.
        insurance_ = InsuranceState::Paid;
    } else {
        announce(insurance_lost());
        insurance_ = InsuranceState::None;
    }
    settled_.push_back(record);
    insurance_amount_ = Money();
    report(InsuranceShown{std::nullopt});
}

void BlackjackRound::turn_hole_card_over() {
    const Hand& dealer = hands_[kDealer];
    // Insurance, a dealer blackjack and the dealer's turn may each ask for this in one deal; only
    // the first request turns the card and reports it.
    if (hole_shown_ || !dealer.in_play())
        return;
    hole_shown_ = true;
    report(HoleCardTurned{dealer.cards[0]});
}

// --- the player's actions ------------------------------------------------------------------------

bool BlackjackRound::hit() {
    if (phase_ != Phase::PlayerTurn || !allowed_.hit)
        return false;
    hit_current();
    return true;
}

bool BlackjackRound::stand() {
    if (phase_ != Phase::PlayerTurn || !allowed_.stand)
        return false;
    stand_current();
    return true;
}

bool BlackjackRound::double_down() {
    if (phase_ != Phase::PlayerTurn || !allowed_.double_down)
        return false;
    // Set before hit_current(), which reads it to end the hand after one card.
    doubled_ = true;
    Hand& h = hand_mut(current_);
    // The old wager is kept because only the extra stake is debited: a wager of 20 becomes 40 and
    // another 20 leaves the bankroll.
    const Money x = h.wager;
    h.wager = x * 2;
    report(WagerShown{current_, h.wager});
    report(bankroll().debit(x));
    hit_current();
    return true;
}

bool BlackjackRound::split() {
    if (phase_ != Phase::PlayerTurn || !allowed_.split)
        return false;
    Hand& one = hand_mut(kHandOne);
    Hand& two = hand_mut(kHandTwo);
    split_made_ = true;
    report(HandSplit{});
    Allowed a = allowed_;
    a.split = false;
    set_allowed(a, CardPlace{kHandOne, 1});
    two.wager = one.wager;
    report(WagerShown{kHandTwo, two.wager});
    report(bankroll().debit(two.wager));

    // The card is copied before it is removed. A pair of eights becomes one eight in each hand,
    // and then each hand draws a second card.
    two.cards.push_back(one.cards[1]);
    one.cards.pop_back();
    report(CardMovedToHandTwo{two.cards[0]});
    deal_card(kHandOne);
    deal_card(kHandTwo);
    score(kHandTwo);
    score(kHandOne);
    set_moment(Moment::AfterSplit);
    return true;
}

void BlackjackRound::hit_current() {
    const int h = current_;
    // After a hit neither a double nor a split is allowed on this hand.
    Allowed a = allowed_;
    a.double_down = false;
    a.split = false;
    set_allowed(a, std::nullopt);
    deal_card(h);
    const Totals t = score(h);
    if (t.busted()) {
        set_moment(Moment::DealerTurn);
        announce(hand_busted(h));
        report(CuePlayed{"ahh"});
        // A busted hand is settled and emptied at once, so it stays lost even if the dealer busts
        // later. The empty hand also tells dealer_play() that it needs no comparison.
        lose_hand(h);
        if (h == kHandOne && hand(kHandTwo).in_play())
            start_hand_two();
        else
            dealer_play();
        return;
    }
    if (t.has_21()) {
        set_moment(Moment::DealerTurn);
        announce(hand_has_21(h));
        report(CuePlayed{"ooh"});
        stand_current();
        return;
    }
    if (doubled_) { // a doubled hand receives exactly one card
        stand_current();
        return;
    }
    set_moment(Moment::AfterHit);
}

void BlackjackRound::stand_current() {
    if (current_ == kHandOne && hand(kHandTwo).in_play()) {
        start_hand_two();
        return;
    }
    set_moment(Moment::DealerTurn);
    dealer_play();
}

void BlackjackRound::start_hand_two() {
    current_ = kHandTwo;
    // A double on hand one must not limit hand two to a single card.
    doubled_ = false;
    set_moment(Moment::HandTwoBegun);
    report(HandTwoBegun{});
}

// --- the dealer and settlement -------------------------------------------------------------------

void BlackjackRound::dealer_play() {
    current_ = kDealer;
    set_moment(Moment::DealerTurn);
    if (!hand(kHandOne).in_play() && !hand(kHandTwo).in_play()) {
        new_deal(); // every hand busted: the hole card is never shown
        return;
    }
    turn_hole_card_over();
    const Hand& one = hand(kHandOne);
    // A two-card 21 in hand one goes straight to settlement without a draw by the dealer.
    if (one.cards.size() == 2 && totals(kHandOne).high == 21) {
        settle_deal();
        return;
    }
    if (dealer_first_step(score(kDealer)) == DealerStep::Stand) {
        dealer_stands();
        return;
    }
    // The loop ends on a bust, a 21 or a stand. For Draw the break leaves only the switch, so
    // another card is dealt.
    for (;;) {
        deal_card(kDealer);
        switch (dealer_step_after_draw(score(kDealer))) {
        case DealerStep::Bust:
            if (sound_on_)
                announce(dealer_busts());
            // No totals are compared after a dealer bust. Hands that busted earlier are empty and
            // pay_hand() passes over them.
            pay_all_hands();
            return;
        case DealerStep::Has21:
            if (sound_on_)
                announce(dealer_has_21());
            settle_deal();
            return;
        case DealerStep::Stand:
            dealer_stands();
            return;
        case DealerStep::Draw:
            break;
        }
    }
}

void BlackjackRound::dealer_stands() {
    if (sound_on_ && insurance_ != InsuranceState::Paid)
        announce(dealer_stands_announcement());
    settle_deal();
}

void BlackjackRound::settle_deal() {
    // Zero marks a hand that is not in play. The totals are gathered before the loop below starts
    // emptying hands.
    std::array<int, kHandCount> finals{};
    for (int h = kDealer; h <= kHandTwo; ++h)
        if (hand(h).in_play())
            finals[static_cast<std::size_t>(h)] = final_total(score(h));
    for (int h = kHandOne; h <= kHandTwo; ++h) {
        current_ = h;
        const int total = finals[static_cast<std::size_t>(h)];
        if (total == 0)
            continue;
        // The dealer's total goes first, but the outcome is the player's: Win pays the hand.
        switch (compare_hands(finals[kDealer], total)) {
        case Outcome::Lose:
            announce(hand_loses(h));
            report(CuePlayed{"ahh"});
            lose_hand(h);
            break;
        case Outcome::Push:
            announce(hand_push(h));
            push_hand(h);
            break;
        case Outcome::Win:
            pay_hand(h);
            break;
        }
    }
    new_deal();
}

void BlackjackRound::pay_hand(int h) {
    if (!hand(h).in_play())
        return;
    const Totals t = score(h);
    announce(hand_wins(h, t));
    report(CuePlayed{cue_after_win(t)});
    const Money back = win_return(hand(h).wager, t);
    report(pay(back));
    // The record and the kept cards must come before clear_hand(), which wipes both the wager and
    // the cards.
    settled_.push_back({WagerKind::Hand, h, hand(h).wager, Outcome::Win, back});
    keep_settled_cards(h);
    clear_hand(h);
}

void BlackjackRound::lose_hand(int h) {
    if (!hand(h).in_play())
        return;
    // The stake left the bankroll when it was placed, so a loss moves no money. A doubled wager of
    // 40 is recorded as 40 staked and nothing paid.
    settled_.push_back({WagerKind::Hand, h, hand(h).wager, Outcome::Lose, Money()});
    keep_settled_cards(h);
    clear_hand(h);
}

void BlackjackRound::push_hand(int h) {
    if (!hand(h).in_play())
        return;
    // A push gives back exactly the stake: 20 wagered, 20 paid.
    report(pay(hand(h).wager));
    settled_.push_back({WagerKind::Hand, h, hand(h).wager, Outcome::Push, hand(h).wager});
    keep_settled_cards(h);
    clear_hand(h);
}

void BlackjackRound::pay_all_hands() {
    for (int h = kHandOne; h <= kHandTwo; ++h) {
        current_ = h;
        pay_hand(h);
    }
    new_deal();
}

void BlackjackRound::clear_hand(int h) {
    Hand& hd = hand_mut(h);
    hd.cards.clear();
    hd.wager = Money();
    report(HandCleared{h});
}

void BlackjackRound::keep_settled_cards(int h) {
    settled_cards_.at(static_cast<std::size_t>(h)) = hand(h).cards;
    // The dealer's cards are copied again with each settled hand, so the last one settled leaves
    // the version the record keeps.
    settled_cards_.at(kDealer) = hand(kDealer).cards;
}

void BlackjackRound::new_deal() {
    // An empty list means nothing was settled, and no record is sent.
    if (!settled_.empty())
        report(RoundSettled{std::move(settled_), std::move(settled_cards_)});
    // A moved-from vector has no guaranteed content, so both members are reset explicitly for the
    // next deal.
    settled_.clear();
    settled_cards_ = {};
    deck_.clear();
    dealt_.clear();
    hand_mut(kDealer).cards.clear();
    hole_shown_ = false;
    split_made_ = false;
    auto_wager_ = false;
    report(DealOver{});
    current_ = kHandOne;
    insurance_ = InsuranceState::None;
    insurance_amount_ = Money();
    doubled_ = false;
    phase_ = Phase::WaitingForWager;
    set_moment(Moment::WaitingForWager);
    // Reported last, when the state and controls are already those of a table waiting for a wager.
    report(ReadyForWager{});
}

void BlackjackRound::new_game() {
    // The stakes were debited when placed, so clearing the hands without paying is what forfeits
    // them. With settled_ emptied too, new_deal() sends no record, even if one hand had already
    // busted.
    for (int h = kHandOne; h <= kHandTwo; ++h)
        clear_hand(h);
    // An abandoned deal is no settled round.
    settled_.clear();
    settled_cards_ = {};
    new_deal();
}

} // namespace jkv::blackjack
