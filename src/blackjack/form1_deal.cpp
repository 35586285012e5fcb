// The blackjack deal: cards and hands, insurance, the dealer's turn, settlement and the next deal.

#include "blackjack/form1.h"
#include "blackjack/form1_layout.h"

#include "blackjack/rules.h"
#include "cards/card_felt.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/twips.h"
#include "shell/vbtext.h"

#include <QApplication>

namespace jkv::blackjack {

using namespace form1_layout;

namespace {

// Runs a blackjack deal from the first four cards to the clearing of the table. deal() lays out
// the cards and settles insurance and early 21s; dealer_play() draws for the dealer; settle_deal()
// or pay_all_hands() then pays or clears each hand and ends in new_deal(), which may itself start
// the next deal. The steps share card_count, current_hand, insurance_state and deal_active, and
// the cards are found on the felt by element number. Hands are 0 for the dealer and 1 and 2 for
// the player.
constexpr int kHandBase[3] = {0, 20, 40};
const char* const kScoreNames[3] = {"Dealer score", "Hand one score", "Hand two score"};

QString to_q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// --- cards ---------------------------------------------------------------------------------------

int Form1::base_of(int h) {
    return kHandBase[h];
}

WagerArea& Form1::area_of(int h) {
    // Areas count from 0: hand two has area 1, and any other h, the dealer's 0 included, gets area
    // 0.
    return wager_area(h == 2 ? 1 : 0);
}

Money Form1::wager(int h) const {
    return wager_areas().at(static_cast<std::size_t>(h == 2 ? 1 : 0)).amount();
}

CardPicture* Form1::make_card(int element) {
    CardPicture* c = felt->create_card(element);
    // The property also marks a card as already set up, so the filter is installed once for each
    // card object.
    if (c && !c->property("element").isValid()) {
        c->setProperty("element", element);
        c->installEventFilter(this);
    }
    return c;
}

void Form1::deal_to(int element, int code, double left, double top, int moves) {
    make_card(element);
    felt->deal_card_to(element, code, left, top, moves);
}

void Form1::turn_hole_card_over() {
    if (!felt->has_card(1))
        return;
    felt->turn_over(1);
    felt->card(1)->show();
    // lower() puts the hole card beneath the up card that overlaps it, but beneath its own shadow
    // too, so the shadow has to be moved under it afterwards.
    felt->card(1)->lower();
    if (OutlineLabel* s = felt->shadow(1))
        s->stackUnder(felt->card(1));
}

void Form1::set_score_caption(int h, const QString& caption) {
    QLabel* l = Player_count[h];
    l->setText(caption);
    l->adjustSize();
    const QString what = QString::fromLatin1(kScoreNames[h]);
    QString said = caption;
    // The spoken name replaces the arrow and squeezes the padding: "7 ↔17" is read as "7 or 17".
    said = said.replace(QChar(0x2194), QStringLiteral(" or ")).simplified();
    l->setAccessibleName(said.isEmpty() ? what + QStringLiteral(", none")
                                        : what + QStringLiteral(", ") + said);
}

void Form1::clear_score_labels() {
    for (int h = 0; h <= 2; ++h)
        set_score_caption(h, QString());
}

std::vector<int> Form1::hand_values(int h) const {
    std::vector<int> values;
    // A hand's cards fill consecutive elements from its base plus 1: two cards are 21 and 22 in
    // hand one, 41 and 42 in hand two.
    for (int e = base_of(h) + 1; e <= base_of(h) + card_count[h]; ++e)
        values.push_back(felt->card_value(e));
    return values;
}

Totals Form1::score_hand(int h) {
    const Totals t = hand_totals(hand_values(h));
    // An empty hand keeps the caption it had.
    if (card_count[h] != 0)
        set_score_caption(h, to_q(score_caption(t)));
    Player_count[h]->setEnabled(true);
    return t;
}

void Form1::clear_hand(int h) {
    for (int e = base_of(h) + 1; e <= base_of(h) + card_count[h]; ++e)
        felt->destroy_card(e);
    // Zeroed only after the loop above, which needs the old count. From here on pay_hand(),
    // lose_hand() and push_hand() ignore this hand.
    card_count[h] = 0;
    set_score_caption(h, QString());
    area_of(h).clear();
    // Only hand one's wager ever takes chips (hand two's opens after the chips are locked).
    if (chips_on_bet[h] > 0)
        clear_placed_chips();
    chips_on_bet[h] = 0;
}

// --- announcements and insurance -----------------------------------------------------------------

void Form1::announce(const Announcement& a) {
    // message() is given just text and style, so the cue has to be in the shared state before the
    // box opens.
    shared().Pending_Sound = to_q(a.cue);
    message(to_q(a.text), kExclamationStyle);
}

Money Form1::insurance_amount() const {
    return Money::parse_leading(insurance_label->property("tag").toString().toStdString())
        .value_or(Money());
}

void Form1::clear_insurance() {
    insurance_label->setText(QString());
    insurance_label->setProperty("tag", QString());
    insurance_label->adjustSize();
    insurance_label->setAccessibleName(QStringLiteral("No insurance"));
}

void Form1::offer_insurance() {
    const Announcement offer = blackjack::insurance_offer();
    shared().Pending_Sound = to_q(offer.cue);
    if (message(to_q(offer.text), kYesNoStyle) != kAnswerYes)
        return;
    const Money amount = blackjack::insurance_amount(wager(1));
    // The price, half of hand one's wager, leaves the bankroll at once: a wager of 100 costs 50
    // more.
    debit_bankroll(amount);
    insurance_state = InsuranceState::Taken;
    insurance_label->setText(QStringLiteral("Insurance =") + to_q(str_money(amount)));
    insurance_label->setProperty("tag", to_q(amount.to_text()));
    insurance_label->adjustSize();
    insurance_label->setAccessibleName(
        QStringLiteral("Insurance, %1 dollars").arg(to_q(amount.to_text())));
}

void Form1::settle_insurance(int dealer_starting_total) {
    if (is_dealer_blackjack(dealer_starting_total)) {
        turn_hole_card_over();
        announce(insurance_won());
        credit_bankroll(insurance_return(insurance_amount()));
        // Paid lasts until new_deal() and keeps dealer_play() from announcing that the dealer
        // stands.
        insurance_state = InsuranceState::Paid;
    } else {
        announce(insurance_lost());
        insurance_state = InsuranceState::None;
    }
    // Must come after the credit above, which reads the amount from the label's tag.
    clear_insurance();
}

// --- the deal ------------------------------------------------------------------------------------

void Form1::deal() {
    if (deal_active)
        return;
    // Set before events are processed below, so that a second deal() started from there returns at
    // once.
    deal_active = true;
    const int this_deal = ++deal_serial_;
    // settle_deal() ends in new_deal(), which can begin another deal before this call returns.
    // deal_active would then be true again, and only the serial number tells the two deals apart.
    auto taken_over = [this, this_deal] { return !deal_active || deal_serial_ != this_deal; };

    chips().set_top_chips_enabled(false);
    QCoreApplication::processEvents();
    set_deal_enabled(false);
    set_bet_enabled(false);

    deal_to(21, deck.draw_card(*services().random), kHandOneLeft, kHandOneTop);
    make_card(1);
    // The same two steps as deal_to(), but face down.
    felt->deal_face_down(1, deck.draw_card(*services().random), kDealerLeft, kDealerTop);
    deal_to(22, deck.draw_card(*services().random), kHandOneLeft + kCardStep,
            kHandOneTop + kCardStep);
    deal_to(2, deck.draw_card(*services().random), kDealerLeft + kCardStep, kDealerTop + kCardStep);
    current_hand = 1;
    // The counts must be in place before score_hand() runs, since it finds the cards through them.
    card_count = {2, 2, 0};

    const int dealer_total = dealer_starting_total(felt->card_value(1), felt->card_value(2));
    if (felt->card_rank(2) == 1)
        offer_insurance();
    if (insurance_state == InsuranceState::Taken)
        settle_insurance(dealer_total);

    // Equal ranks are what allow a split.
    apply_controls(Moment::AfterDeal, felt->card_rank(21) == felt->card_rank(22));
    for (int h = 1; h <= 2; ++h) {
        if (score_hand(h).has_21()) {
            // The player's turn is over before it began: no action while the news is read.
            apply_controls(Moment::DealerTurn);
            announce(hand_has_21(h));
            current_hand = h;
            stand();
            break;
        }
    }
    // If stand() finished the deal, the table now belongs to the next one, and the dealer check
    // below must not touch it.
    if (taken_over())
        return;

    if (is_dealer_blackjack(dealer_total)) {
        apply_controls(Moment::DealerTurn);
        score_hand(0);
        turn_hole_card_over();
        if (shared().Sound_Active)
            announce(dealer_has_21());
        settle_deal();
        // A further deal begun inside settle_deal() has raised the serial, and its flag must stay
        // set.
        if (deal_serial_ == this_deal)
            deal_active = false;
        return;
    }
    felt->card(0)->setEnabled(false);
    felt->card(22)->setEnabled(true);
}

void Form1::dealer_play() {
    current_hand = 0;
    apply_controls(Moment::DealerTurn);
    // No player hand is left to play against, so the dealer draws nothing.
    if (card_count[1] == 0 && card_count[2] == 0) {
        new_deal();
        return;
    }
    turn_hole_card_over();
    // A two-card 21 in hand one is settled against the dealer's first two cards, without a draw. A
    // hand with no ace has an empty high, which never equals 21.
    if (card_count[1] == 2 && hand_totals(hand_values(1)).high == 21) {
        settle_deal();
        return;
    }
    auto stand_now = [this] {
        if (shared().Sound_Active && insurance_state != InsuranceState::Paid)
            announce(dealer_stands_announcement());
        settle_deal();
    };
    if (dealer_first_step(score_hand(0)) == DealerStep::Stand) {
        stand_now();
        return;
    }
    for (;;) {
        // The dealer's base is 0, so the count is also the last card's element, and the next card
        // goes to n + 1, one step further along.
        const int n = card_count[0];
        const CardPicture* last = felt->card(n);
        if (!last) // the dealer's hand has gone from the felt
            return;
        deal_to(n + 1, deck.draw_card(*services().random), last->left() + kCardStep,
                last->top() + kCardStep);
        // Raised before scoring, or score_hand(0) would leave out the card just drawn.
        card_count[0] += 1;
        switch (dealer_step_after_draw(score_hand(0))) {
        case DealerStep::Bust:
            if (shared().Sound_Active)
                announce(dealer_busts());
            // Hands that still hold cards win without their totals being compared.
            pay_all_hands();
            return;
        case DealerStep::Has21:
            if (shared().Sound_Active)
                announce(dealer_has_21());
            settle_deal();
            return;
        case DealerStep::Stand:
            stand_now();
            return;
        case DealerStep::Draw:
            break;
        }
    }
}

void Form1::settle_deal() {
    std::array<int, 3> finals{};
    // A hand without cards keeps a final of 0, which the loop below skips.
    for (int h = 0; h <= 2; ++h)
        if (card_count[h] > 0)
            finals[h] = final_total(score_hand(h));
    for (int h = 1; h <= 2; ++h) {
        // pay_hand(), lose_hand() and push_hand() take their hand from current_hand.
        current_hand = h;
        if (finals[h] == 0)
            continue;
        switch (compare_hands(finals[0], finals[h])) {
        case Outcome::Lose:
            announce(hand_loses(h));
            play_sound(QStringLiteral("ahh"));
            lose_hand();
            break;
        case Outcome::Push:
            announce(hand_push(h));
            push_hand();
            break;
        case Outcome::Win:
            pay_hand();
            break;
        }
    }
    new_deal();
}

void Form1::pay_hand() {
    const int h = current_hand;
    if (h < 1 || h > 2 || card_count[h] == 0)
        return;
    const Totals t = score_hand(h);
    announce(hand_wins(h, t));
    play_sound(to_q(cue_after_win(t)));
    // The wager is read before clear_hand() empties its area.
    credit_bankroll(win_return(wager(h), t));
    clear_hand(h);
}

void Form1::lose_hand() {
    const int h = current_hand;
    if (h < 1 || h > 2 || card_count[h] == 0)
        return;
    // Nothing is credited, and clearing the hand removes its wager as well.
    clear_hand(h);
}

void Form1::push_hand() {
    const int h = current_hand;
    if (h < 1 || h > 2 || card_count[h] == 0)
        return;
    // A push gives back the wager alone.
    credit_bankroll(wager(h));
    clear_hand(h);
}

void Form1::pay_all_hands() {
    for (int h = 1; h <= 2; ++h) {
        current_hand = h;
        if (card_count[h] > 0)
            pay_hand();
    }
    new_deal();
}

void Form1::new_deal() {
    deck.clear();
    // Disabled while the table is cleared; both ways out below enable it again.
    table->setEnabled(false);
    if (shared().Sound_Active)
        wait_for_message_closed();
    // clear_hand(0) would not do here: area_of(0) is hand one's area, so it would clear that wager
    // too.
    for (int e = 1; e <= card_count[0]; ++e)
        felt->destroy_card(e);
    card_count[0] = 0;
    clear_score_labels();
    // The title ending shows that hand two was in play, so the caption and the panel's saved
    // position are restored.
    if (windowTitle().endsWith(QStringLiteral("Hand-Two"))) {
        setWindowTitle(kHandOneCaption);
        Control_Panel->move(px(saved_panel_left), Control_Panel->y());
        Control_Panel->set_caption(kPanelCaption);
    }
    apply_controls(Moment::WaitingForWager);
    bet[2]->setEnabled(false);
    chips().enable_top_chips();
    current_hand = 1;
    insurance_state = InsuranceState::None;
    doubled = false;
    // Must be false before the automatic deal below, because deal() returns at once while it is
    // true.
    deal_active = false;

    if (place_auto_wager(area_of(1))) {
        clear_score_labels();
        set_bet_enabled(false);
        // This deal() runs inside new_deal(), so the callers up the stack resume only after it
        // returns.
        if (shared().Auto_Deal_Use == 1)
            deal();
        else
            apply_controls(Moment::WagerPlaced, false, true);
        table->setEnabled(true);
        return;
    }
    clear_score_labels();
    table->setEnabled(true);
    activateWindow();
    setFocus();
}

} // namespace jkv::blackjack
