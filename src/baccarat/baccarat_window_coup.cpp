// SPDX-License-Identifier: GPL-3.0-or-later
// The baccarat coup as the window plays it: dealing, announcing and settling by the round's
// events, then the table cleared for the next coup.

#include "baccarat/baccarat_window.h"
#include "baccarat/baccarat_window_layout.h"
#include "baccarat/history_record.h"
#include "history/recorder.h"

#include "shell/message.h"
#include "shell/shared_state.h"
#include "shell/steps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace jkv::baccarat {

namespace {

// Keeps a widget of the window disabled while it lives, also when the step holding it is
// cancelled (which the window does before it goes).
class DisabledWhileAlive {
  public:
    // A null widget is accepted and ignored. The pointer is not owned, so the widget must outlive
    // the guard.
    explicit DisabledWhileAlive(QWidget* widget) : widget_(widget) {
        if (widget_)
            widget_->setEnabled(false);
    }
    // The earlier state is not remembered: the widget comes back enabled even if it was disabled
    // before the guard took it.
    ~DisabledWhileAlive() {
        if (widget_)
            widget_->setEnabled(true);
    }
    // A copy destroyed first would enable the widget while the other guard still holds it.
    DisabledWhileAlive(const DisabledWhileAlive&) = delete;
    DisabledWhileAlive& operator=(const DisabledWhileAlive&) = delete;

  private:
    QWidget* widget_;
};

// Merges lambdas into one visitor for std::visit. render_events() passes no catch-all lambda, so a
// new RoundEvent alternative needs its own handler there before it compiles.
template <class... F> struct Overloaded : F... { using F::operator()...; };

} // namespace

void BaccaratWindow::deal_coup() {
    start_step(play_coup(/*from_panel=*/false));
}

// Runs the coup as one coroutine. The round changes first and queues events, and the window draws
// them afterwards, so a step of the round needs deal_events() or render_events() behind it to
// become visible.
Task<> BaccaratWindow::play_coup(bool from_panel) {
    std::optional<DisabledWhileAlive> panel;
    // The guard lives in the coroutine's frame, so the panel stays disabled until new_coup() has
    // finished, and comes back on the early return as well.
    if (from_panel)
        panel.emplace(control_panel());
    if (!round_.deal())
        co_return;
    // Locked only once the round has accepted the deal: a refused deal returns without reaching
    // clear_table(), which lifts the lock.
    lock_for_coup();
    co_await deal_events();

    round_.announce();
    // The cue, text and sound below are read from the announcement, so announce() has to queue
    // one.
    const std::optional<Announcement> result = render_events();
    shared().Pending_Sound = QString::fromStdString(result->pending_cue);
    co_await message_step(QString::fromStdString(result->text), kExclamationStyle);
    // Closing or New meanwhile abandons the coup unpaid; the payment itself is never split.
    if (result->pay_before_sound)
        settle_round();
    co_await cue(QString::fromStdString(result->sound));
    if (!result->pay_before_sound)
        settle_round();
    co_await new_coup();
}

void BaccaratWindow::settle_round() {
    round_.settle();
    render_events();
}

// Draws all queued events at once, cards without their slide, and hands the announcement back so
// that the caller can time it. The last one wins if several are queued.
std::optional<Announcement> BaccaratWindow::render_events() {
    std::optional<Announcement> announcement;
    for (const RoundEvent& event : round_.take_events())
        std::visit(Overloaded{
                       [this](const CardDealt& e) { show_card(e); },
                       [this](const CountShown& e) { show_count(e); },
                       [&](const Announcement& e) { announcement = e; },
                       [this](const StakeShown& e) { area(e.area).set_amount(e.stake); },
                       [this](const Charged& e) { show_money(e); },
                       [this](const Paid& e) { show_money(e); },
                       [this](const RoundSettled& e) {
                           // The hands are read from round_ at this moment, so a settlement must
                           // be rendered before clear_table() starts the next coup. The player's
                           // hand is passed first, although kBanker is the lower Hand value.
                           history::record_round(history_record(e, round_.hand(kPlayer),
                                                                round_.hand(kBanker),
                                                                round_.bankroll().balance()));
                       },
                   },
                   event);
    return announcement;
}

Task<> BaccaratWindow::deal_events() {
    // Each card slides from the shoe in its own time; what the round reports between the cards
    // (a count) shows when its card has landed.
    for (const RoundEvent& event : round_.take_events()) {
        if (const auto* dealt = std::get_if<CardDealt>(&event)) {
            // Positions count from 0: the player's third card has position 2, so it is element 21
            // + 2 = 23 and lands at x 2940 + 400 = 3340, y 600 + 400 = 1000.
            const int element = kFirstElement[dealt->hand] + dealt->position;
            const TwipsPoint first = kFirstCard[dealt->hand];
            felt_->create_card(element);
            co_await felt_->deal(element, dealt->code, first.x + kCardStep * dealt->position,
                                 first.y + kCardStep * dealt->position);
        } else if (const auto* count = std::get_if<CountShown>(&event)) {
            show_count(*count);
        }
    }
}

// Puts the card straight in its place, with the same element and offsets as deal_events(); the two
// must change together.
void BaccaratWindow::show_card(const CardDealt& dealt) {
    const int element = kFirstElement[dealt.hand] + dealt.position;
    const TwipsPoint first = kFirstCard[dealt.hand];
    felt_->create_card(element);
    felt_->deal_card_to(element, dealt.code, first.x + kCardStep * dealt.position,
                        first.y + kCardStep * dealt.position);
}

void BaccaratWindow::show_count(const CountShown& count) {
    QLabel* label = count_labels_[count.hand];
    label->setText(QString::fromStdString(count_caption(count.total)));
    label->adjustSize();
    label->setEnabled(true);
    label->setAccessibleName(
        (count.hand == 0 ? tr("Banker count, %1") : tr("Player count, %1")).arg(count.total));
    // Stored before the call below, which builds the group's name from counts_.
    counts_[count.hand] = count.total;
    name_card_group(count.hand);
}

void BaccaratWindow::name_card_group(Hand hand) {
    AccessibleGroup* group = card_groups_[hand];
    if (!group)
        return;
    const bool banker = hand == kBanker;
    // Without a count, or with scoring switched off, the group has its bare name; otherwise a
    // banker total of 7 gives "Banker, 7".
    if (!counts_[hand] || !shared().Card_Scoring) {
        group->set_name(banker ? tr("Banker") : tr("Player"));
        return;
    }
    group->set_name((banker ? tr("Banker, %1") : tr("Player, %1")).arg(*counts_[hand]));
}

Task<> BaccaratWindow::new_coup() {
    // The window takes no input while it waits for the message. Widgets that clear_table()
    // disables one by one stay disabled when the window is enabled again, as Qt keeps an explicit
    // disable.
    setEnabled(false);
    if (shared().Sound_Active)
        co_await message_closed();
    clear_table();
    setEnabled(true);
    update();
}

void BaccaratWindow::clear_table() {
    felt_picture_->setEnabled(true);
    for (Area a : kAreas)
        area(a).clear();
    clear_placed_chips();
    round_.new_coup();
    felt_->destroy_cards();
    for (Hand hand : {kBanker, kPlayer})
        blank_count(hand);
    set_bet_menu_enabled(true);
    set_bet_buttons_enabled(true);
    deal_item_->setEnabled(false);
    deal_button_->setEnabled(false);
    card(0)->setEnabled(false);
    // New may have cleared a wager: its "Deal" prompt goes with the shoe's enabling.
    deal_label_->hide();
    chips().enable_top_chips();
    // Comes last because it may call enable_dealing(), which the disabling above would undo.
    place_automatic_wagers();
}

void BaccaratWindow::place_automatic_wagers() {
    if (!auto_wager_applies())
        return;
    blank_count(kBanker);
    blank_count(kPlayer);
    const Money amount = auto_wager_amount();
    const SharedState& s = shared();
    // Listed in the order of kAreas, since area_index() picks the entry.
    const std::array<bool, 3> chosen{{s.Bet_On_Player, s.Bet_On_Banker, s.Bet_On_Tie}};
    bool any = false;
    for (Area a : kAreas) {
        if (chosen[area_index(a)])
            add_wager(area(a), amount, WagerSource::Automatic);
        // The stake is read back from the round, so an add_wager() that leaves it at 0 does not
        // open dealing.
        any = any || round_.stake(a) > Money();
    }
    if (any) {
        set_bet_menu_enabled(false);
        enable_dealing();
    }
}

// clear_table() lifts the lock on the bets, but the deal controls stay off until enable_dealing().
void BaccaratWindow::lock_for_coup() {
    felt_picture_->setEnabled(false);
    deal_item_->setEnabled(false);
    deal_button_->setEnabled(false);
    set_bet_menu_enabled(false);
    set_bet_buttons_enabled(false);
    deal_label_->hide();
}

void BaccaratWindow::enable_dealing() {
    card(0)->setEnabled(true);
    deal_item_->setEnabled(true);
    deal_button_->setEnabled(true);
    deal_label_->show();
}

void BaccaratWindow::set_bet_menu_enabled(bool enabled) {
    // The menu widget itself, so that re-enabling the window does not enable it again.
    bet_menu_->setEnabled(enabled);
    // The items' shortcuts follow their menu.
    for (QAction* item : bet_items_)
        item->setEnabled(enabled);
}

void BaccaratWindow::set_bet_buttons_enabled(bool enabled) {
    for (QPushButton* b : bet_buttons_)
        b->setEnabled(enabled);
}

void BaccaratWindow::show_counts(bool shown) {
    for (QLabel* count : count_labels_)
        count->setVisible(shown);
    // The names follow Card_Scoring and not the argument, so the setting must be stored before
    // this call.
    for (Hand hand : {kBanker, kPlayer})
        name_card_group(hand);
}

void BaccaratWindow::blank_count(Hand hand) {
    count_labels_[hand]->setText(QString());
    count_labels_[hand]->setAccessibleName(tr(kCountName[hand]));
    counts_[hand].reset();
    name_card_group(hand);
}

// The shoe is disabled before the coup starts, so a second click on it does not ask for another
// deal.
void BaccaratWindow::deal_from_shoe() {
    deal_label_->hide();
    card(0)->setEnabled(false);
    deal_coup();
}

} // namespace jkv::baccarat
