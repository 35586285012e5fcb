// The baccarat coup: dealing the hands, settling the wagers and preparing the next coup.

#include "baccarat/table.h"
#include "baccarat/table_layout.h"

#include "baccarat/coup.h"
#include "shell/message.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace jkv::baccarat {

using namespace table_layout;

// --- the coup -----------------------------------------------------------------------------------

std::vector<int> Form40::hand_codes(int hand) const {
    // The window stores only how many cards a hand has; the codes are read back from the felt, in
    // the order dealt, starting at the hand's first element.
    std::vector<int> codes;
    for (int i = 0; i < card_count[hand]; ++i)
        codes.push_back(felt_->card_code(kFirstElement[hand] + i));
    return codes;
}

int Form40::hand_total(int hand) {
    const std::vector<int> codes = hand_codes(hand);
    // Qualified to reach the rules function that takes card codes; the plain name would find this
    // member, which takes a hand number.
    const int total = baccarat::hand_total(codes);
    QLabel* label = Player_count[hand];
    label->setText(QString::fromStdString(count_caption(total)));
    label->adjustSize();
    label->setEnabled(true);
    label->setAccessibleName(QStringLiteral("%1, %2").arg(kCountName[hand]).arg(total));
    return total;
}

void Form40::deal_to(int hand) {
    // The count before dealing is the new card's place: a third card has position 2 and lies two
    // steps from the first in both directions.
    const int position = card_count[hand];
    const int element = kFirstElement[hand] + position;
    const int code = deck.draw_card(*services().random);
    felt_->create_card(element);
    felt_->deal_card_to(element, code, kFirstCard[hand].x + kCardStep * position,
                        kFirstCard[hand].y + kCardStep * position);
    // Raised only once the card is on the felt, because hand_codes() reads every element the count
    // covers.
    card_count[hand] = position + 1;
}

void Form40::deal_coup() {
    if (coup_dealt)
        return;
    // Set before the first card, so that a second call returns at the test above until new_coup()
    // clears the flag.
    coup_dealt = true;
    lock_for_coup();

    deal_to(kPlayer);
    deal_to(kBanker);
    deal_to(kPlayer);
    deal_to(kBanker);
    hand_total(kPlayer);
    hand_total(kBanker);

    // Both hands are read afresh on each pass, so the choice for the banker can take the player's
    // third card into account. An empty answer ends the drawing.
    while (const std::optional<Hand> hand = next_draw(hand_codes(kBanker), hand_codes(kPlayer))) {
        deal_to(*hand);
        hand_total(*hand);
        if (*hand == kPlayer)
            third_card_value = felt_->card_value(kFirstElement[kPlayer] + 2);
    }
    settle_coup();
}

void Form40::settle_coup() {
    repaint();
    const int b = hand_total(kBanker);
    const int p = hand_total(kPlayer);
    const Wagers wagers{area(kPlayerArea).amount(), area(kBankerArea).amount(),
                        area(kTieArea).amount()};
    // The orders differ: the hands go in banker first, the wagers PLAYER first.
    const Settlement s = settle({card_count[kBanker], b, card_count[kPlayer], p}, wagers);

    // `self` turns null if the window is destroyed, and it is tested before coup_serial_, which
    // may not be read after that. A changed serial means that new_coup() has run in the meantime.
    const QPointer<Form40> self(this);
    const unsigned serial = coup_serial_;
    // The message and the cue let events through: the window may close or start afresh meanwhile.
    const auto reset_meanwhile = [&] { return !self || serial != coup_serial_; };

    shared().Pending_Sound = QString::fromStdString(s.pending_cue);
    message(QString::fromStdString(s.text), kExclamationStyle);
    if (reset_meanwhile())
        return;
    // This test and the one after the sound exclude each other, so a settlement is paid at most
    // once.
    if (s.pay_before_sound)
        pay(s.payment);
    play_sound(QString::fromStdString(s.sound));
    if (reset_meanwhile())
        return;
    if (!s.pay_before_sound)
        pay(s.payment);
    new_coup();
}

void Form40::pay(Money amount) {
    if (amount > Money())
        credit_bankroll(amount);
}

void Form40::new_coup() {
    ++coup_serial_;
    const QPointer<Form40> self(this);
    setEnabled(false);
    if (shared().Sound_Active) {
        // Events run during this wait and may destroy the window; after that no member may be
        // touched, hence the test of `self`.
        wait_for_message_closed();
        if (!self)
            return;
    }
    table->setEnabled(true);
    for (int n = 1; n <= 3; ++n)
        area(n).clear();
    clear_placed_chips();
    deck.clear();
    for (int hand : {kBanker, kPlayer}) {
        // The count tells which elements exist, so it drops to 0 only after they are destroyed.
        for (int i = 0; i < card_count[hand]; ++i)
            felt_->destroy_card(kFirstElement[hand] + i);
        card_count[hand] = 0;
        blank_count(hand);
    }
    set_bet_menu_enabled(true);
    set_bet_buttons_enabled(true);
    M_Deal->setEnabled(false);
    C_deal->setEnabled(false);
    card(0)->setEnabled(false);
    // New may have cleared a wager: its "Deal" prompt goes with the shoe's enabling.
    Shoe->hide();
    chips().enable_top_chips();
    coup_dealt = false;

    if (auto_wager_applies()) {
        blank_count(kBanker);
        blank_count(kPlayer);
        const Money amount = auto_wager_amount();
        const SharedState& s = shared();
        // Indexed by area number, with a filler at 0; an option counts as chosen only when it is
        // 1.
        const int chosen[4] = {0, s.Bet_On_Player, s.Bet_On_Banker, s.Bet_On_Tie};
        bool any = false;
        for (int n = 1; n <= 3; ++n) {
            if (chosen[n] == 1)
                add_wager(area(n), amount, WagerSource::Automatic);
            // Looks at the amount and not at the option, so a chosen area that ended up without a
            // wager does not open the dealing.
            any = any || area(n).amount() > Money();
        }
        if (any) {
            set_bet_menu_enabled(false);
            enable_dealing();
        }
    }
    setEnabled(true);
    update();
}

// new_coup() reopens the felt and the betting, but leaves both Deal controls off until there is a
// wager.
void Form40::lock_for_coup() {
    table->setEnabled(false);
    M_Deal->setEnabled(false);
    C_deal->setEnabled(false);
    set_bet_menu_enabled(false);
    set_bet_buttons_enabled(false);
    Shoe->hide();
}

void Form40::enable_dealing() {
    card(0)->setEnabled(true);
    M_Deal->setEnabled(true);
    C_deal->setEnabled(true);
    Shoe->show();
}

void Form40::set_bet_menu_enabled(bool enabled) {
    // The menu widget itself, so that re-enabling the window does not enable it again.
    M_Bet->setEnabled(enabled);
    // The items' shortcuts follow their menu.
    for (QAction* item : {Bet_Player, Bet_Banker, Bet_Tie})
        item->setEnabled(enabled);
}

void Form40::set_bet_buttons_enabled(bool enabled) {
    for (QPushButton* b : {c_bet_player, C_bet_banker, C_bet_Tie})
        b->setEnabled(enabled);
}

void Form40::show_counts(bool shown) {
    // Changes visibility only; hand_total() goes on writing the counts while they are hidden.
    for (QLabel* count : Player_count)
        count->setVisible(shown);
}

void Form40::blank_count(int hand) {
    Player_count[hand]->setText(QString());
    // Drops the total that hand_total() had added to the spoken name.
    Player_count[hand]->setAccessibleName(QString::fromLatin1(kCountName[hand]));
}

void Form40::deal_from_shoe() {
    Shoe->hide();
    // lock_for_coup() disables the felt as a whole and not this card, so it is switched off here.
    card(0)->setEnabled(false);
    deal_coup();
}

} // namespace jkv::baccarat
