// The player's actions: the clickable cards, hit, stand, split and double down.

#include "blackjack/form1.h"
#include "blackjack/form1_layout.h"

#include "blackjack/rules.h"
#include "cards/card_felt.h"
#include "shell/services.h"
#include "shell/sound.h"
#include "shell/twips.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace jkv::blackjack {

using namespace form1_layout;

// A press is acted on after a trip through the event queue. By then the card may be gone, which
// leaves the QPointer null, or disabled by an earlier press: of two quick clicks on the last card,
// the second finds it switched off by the first hit.
void Form1::card_pressed(int element, Qt::MouseButton button) {
    // Run after the press has been delivered: the action may destroy the card that was pressed.
    QPointer<CardPicture> card = felt->card(element);
    QMetaObject::invokeMethod(
        this,
        [this, element, button, card] {
            if (!card || !card->isEnabled())
                return;
            if (element == 0)
                user_command([this] { deal(); });
            else if (button == Qt::LeftButton)
                user_command([this] { hit(); });
            else if (button == Qt::RightButton)
                user_command([this] { stand(); });
        },
        Qt::QueuedConnection);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* card = qobject_cast<CardPicture*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Right presses on an enabled card are consumed here and mean stand. On the shoe, element
        // 0, they are consumed too but do nothing.
        if (card && card->isEnabled() && mouse->button() == Qt::RightButton) {
            const QVariant element = card->property("element");
            if (element.isValid() && element.toInt() != 0)
                card_pressed(element.toInt(), Qt::RightButton);
            return true;
        }
    }
    return TableWindow::eventFilter(watched, event);
}

// --- the player's actions ------------------------------------------------------------------------

void Form1::hit() {
    // A hit has four outcomes: a bust loses the hand at once, 21 or a doubled hand stands, and
    // otherwise the player goes on. After a bust on hand one, play passes to hand two if a split
    // gave it cards, else to the dealer.
    if (!deal_active || (current_hand != 1 && current_hand != 2))
        return;
    Double_Down->setEnabled(false);
    C_double->setEnabled(false);
    m_split->setEnabled(false);
    c_split->setEnabled(false);
    const int h = current_hand;
    const int base = base_of(h);
    // Hand one fans out to the right and hand two to the left, both stepping down.
    const double step = h == 2 ? -kCardStep : kCardStep;
    const int last = base + card_count[h];
    CardPicture* last_card = felt->card(last);
    if (!last_card)
        return;
    last_card->setEnabled(false);
    deal_to(last + 1, deck.draw_card(*services().random), last_card->left() + step,
            last_card->top() + kCardStep);
    // Counted before score_hand and apply_controls, since NewLastCard is found through card_count.
    card_count[h] += 1;
    const Totals t = score_hand(h);

    if (t.busted()) {
        apply_controls(Moment::DealerTurn);
        announce(hand_busted(h));
        play_sound(QStringLiteral("ahh"));
        lose_hand();
        if (h == 1 && card_count[2] > 0)
            start_hand_two();
        else
            dealer_play();
        return;
    }
    if (t.has_21()) {
        apply_controls(Moment::DealerTurn);
        announce(hand_has_21(h));
        play_sound(QStringLiteral("ooh"));
        stand();
        return;
    }
    if (doubled) {
        stand();
        return;
    }
    apply_controls(Moment::AfterHit);
}

void Form1::stand() {
    if (!deal_active || (current_hand != 1 && current_hand != 2))
        return;
    if (CardPicture* last = felt->card(base_of(current_hand) + card_count[current_hand]))
        last->setEnabled(false);
    // Cards in hand two mean a split, so hand one's stand opens hand two instead of the dealer's
    // turn.
    if (card_count[2] > 0 && current_hand == 1) {
        start_hand_two();
        return;
    }
    apply_controls(Moment::DealerTurn);
    dealer_play();
}

void Form1::start_hand_two() {
    current_hand = 2;
    // Left set by a doubled hand one, this would make hit stand after hand two's first card.
    doubled = false;
    apply_controls(Moment::HandTwoBegun);
    setWindowTitle(kHandTwoCaption);
    services().beeper->beep();
    // Kept in twips and read before the panel moves, so that its old place is not lost.
    saved_panel_left = twips(Control_Panel->x());
    if (const CardPicture* c42 = felt->card(42))
        Control_Panel->move(table->x() + px(c42->left() - kPanelBesideHandTwo), Control_Panel->y());
    Control_Panel->set_caption(kPanelHandTwoCaption);
}

void Form1::double_down() {
    if (!deal_active || (current_hand != 1 && current_hand != 2))
        return;
    // Set before hit, which sees it and stands after the one card. The wager is read into x before
    // it changes: with 50 on the hand, the area goes to 100 and the bankroll gives 50 more.
    doubled = true;
    Double_Down->setEnabled(false);
    const Money x = wager(current_hand);
    area_of(current_hand).set_amount(x * 2);
    debit_bankroll(x);
    hit();
}

void Form1::split_hand() {
    // One split a deal, of hand one's first two cards.
    if (!deal_active || current_hand != 1 || card_count[1] != 2 || card_count[2] != 0)
        return;
    setWindowTitle(kHandOneCaption);
    services().beeper->beep();
    m_split->setEnabled(false);
    c_split->setEnabled(false);

    const Money amount = wager(1);
    area_of(2).set_amount(amount);
    bet[2]->setEnabled(true);
    debit_bankroll(amount);

    CardPicture* c21 = felt->card(21);
    CardPicture* c22 = felt->card(22);
    if (!c21 || !c22)
        return;
    const double target_left = c21->left() + kHandTwoOffset;
    const double target_top = c21->top();

    // Element 41 takes over the face and place of card 22, which is then hidden, so the second
    // card seems to slide across to hand two. Card 22 is reused for hand one's new card and so
    // goes back to the shoe first.
    CardPicture* c41 = make_card(41);
    felt->show_face(41, felt->card_code(22));
    c41->set_border(true);
    c41->set_geometry_twips(c22->left(), c22->top(), c22->width_twips(), c22->height_twips());
    c41->raise();
    c41->show();
    c41->setEnabled(false);
    c22->hide();
    if (OutlineLabel* s22 = felt->shadow(22))
        s22->hide();
    felt->slide_card_to(41, target_left, target_top, 20);
    felt->place_shadow(41);

    const int code = deck.draw_card(*services().random);
    c22->move_twips(felt->card(0)->left(), felt->card(0)->top());
    c22->raise();
    deal_to(22, code, c21->left() + kCardStep, c21->top() + kCardStep);
    // Hand one gave up a card and drew one, so it still holds two.
    card_count[1] = 2;

    deal_to(42, deck.draw_card(*services().random), target_left - kCardStep,
            target_top + kCardStep);
    // From here hit and stand see hand two as waiting, and a second split is refused.
    card_count[2] = 2;
    score_hand(2);
    score_hand(1);
    apply_controls(Moment::AfterSplit);
}

} // namespace jkv::blackjack
