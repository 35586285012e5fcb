// SPDX-License-Identifier: GPL-3.0-or-later
// The blackjack window's play: the player's commands go to the round, and the round's events are
// rendered on the felt in order, announcements and cues waited for.

#include "blackjack/advice_text.h"
#include "blackjack/blackjack_layout.h"
#include "blackjack/blackjack_window.h"
#include "blackjack/history_record.h"
#include "history/recorder.h"

#include "cards/card_felt.h"
#include "chips/typed_wager.h"
#include "shell/message.h"
#include "shell/number_display.h"
#include "shell/number_text.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QAction>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace jkv::blackjack {

using namespace blackjack_layout;

namespace {

// Card `index` of a hand is element base + index + 1, so each hand has room for 19 cards: elements
// 1 to 19, 21 to 39 and 41 to 59. Element 0 belongs to no hand: it is the shoe, whose press deals.
constexpr int kHandBase[kHandCount] = {0, 20, 40};
// Elements of a hand lie between its base and the next hand's.
constexpr int kElementsPerHand = 20;
// Indexed by hand number, in the same order as `kHandBase` and `score_labels_`. The strings are
// only marked for translation here; `set_score_caption` passes them through `tr()`.
const char* const kScoreNames[kHandCount] = {
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "Dealer score"),
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "Hand one score"),
    QT_TRANSLATE_NOOP("jkv::blackjack::BlackjackWindow", "Hand two score")};

QString to_q(const std::string& s) {
    return QString::fromStdString(s);
}

bool sound_on() {
    return shared().Sound_Active;
}

} // namespace

// --- commands ------------------------------------------------------------------------------------

void BlackjackWindow::play(Command command) {
    start_step(command_step(command));
}

// Differs from `play` only in the wrapping by `from_panel`, which keeps the panel disabled until
// the command has ended.
void BlackjackWindow::play_from_panel(Command command) {
    start_step(from_panel(command_step(command)));
}

void BlackjackWindow::bet_command(bool from_the_panel) {
    start_step(from_the_panel ? from_panel(bet_step()) : bet_step());
}

namespace {

using RoundCommand = bool (BlackjackRound::*)();

// Gives no action for a command that is not a play of a hand, such as `deal`. `weigh_play` relies
// on this to pass such commands through untouched.
std::optional<Action> action_of(RoundCommand command) {
    if (command == &BlackjackRound::stand)
        return Action::Stand;
    if (command == &BlackjackRound::hit)
        return Action::Hit;
    if (command == &BlackjackRound::double_down)
        return Action::Double;
    if (command == &BlackjackRound::split)
        return Action::Split;
    return std::nullopt;
}

// The inverse of `action_of`, needed because the trainer's question may replace the player's play
// with another one.
RoundCommand command_of(Action a) {
    switch (a) {
    case Action::Stand:
        break;
    case Action::Hit:
        return &BlackjackRound::hit;
    case Action::Double:
        return &BlackjackRound::double_down;
    case Action::Split:
        return &BlackjackRound::split;
    }
    // `Stand` leaves the switch to reach this return, which also gives the function a value on
    // every path.
    return &BlackjackRound::stand;
}

} // namespace

Task<> BlackjackWindow::command_step(Command command) {
    Task<std::optional<Command>> weighing = weigh_play(command);
    const std::optional<Command> weighed = co_await weighing;
    // The player withdrew the play, so the round is never called and nothing is rendered.
    if (!weighed)
        co_return;
    // The round keeps its own sound flag. It is set after the weighing, during which the player
    // may have been asked a question, so that the command runs with the current setting.
    round_.set_sound_on(sound_on());
    // The command returns false when there is nothing to render; only a true result goes on to the
    // round's events.
    if ((round_.**weighed)())
        co_await render();
}

// Returns the command to run, which need not be the one passed in, or nothing when the player
// dismisses the trainer's question. It changes neither the round nor the felt; it only adds to
// `plays_`.
Task<std::optional<BlackjackWindow::Command>> BlackjackWindow::weigh_play(Command command) {
    std::optional<Action> play = action_of(command);
    const Allowed allowed = round_.allowed();
    // A command that is no play, a round without a situation to judge, or a play not allowed now
    // goes on unweighed and unrecorded. What becomes of it is then for the round to decide.
    if (!play || !situation_of(round_) || !allows(allowed, *play))
        co_return command;
    // Taken before the waits below, together with `allowed`, so that both describe the situation
    // the player acted in. The shared pointer keeps the job alive for the deal's record after the
    // hint has gone on to another one.
    const std::shared_ptr<AdviceJob> job = hint_->job();
    if (trainer_.on) {
        // Named before they are awaited: g++ 12 destroys a temporary made inside co_await twice.
        Task<std::optional<Advice>> figures = hint_->figures();
        const std::optional<Advice> advice = co_await figures;
        const auto question =
            advice ? trainer_question(*advice, allowed, *play, trainer_.threshold) : std::nullopt;
        // The buttons stand in the order chosen, best. If the player hits where standing is best,
        // answer 0 keeps the hit, answer 1 turns it into a stand, and no answer drops the command
        // before anything is recorded.
        if (question) {
            const QStringList buttons{play_name(question->chosen), play_name(question->best)};
            Task<std::optional<int>> asked =
                ask_choice(this, question->text, windowTitle(), buttons);
            const std::optional<int> answer = co_await asked;
            if (!answer)
                co_return std::nullopt;
            play = *answer == 0 ? question->chosen : question->best;
        }
    }
    // Added before the command runs, so the wager and the current hand are those the play was made
    // with, whatever the play then does to them. The action kept is the one settled on after the
    // question.
    if (job)
        plays_.push_back({job, allowed, *play, round_.hand(round_.current_hand()).wager});
    co_return command_of(*play);
}

// Empties `plays_` once the records are built, so a play cannot enter the records of two deals.
std::vector<history::DecisionRecord> BlackjackWindow::take_decisions() {
    std::vector<history::DecisionRecord> decisions = decisions_made();
    plays_.clear();
    return decisions;
}

std::vector<history::DecisionRecord> BlackjackWindow::decisions_made() const {
    std::vector<history::DecisionRecord> decisions;
    for (const PlayMade& p : plays_) {
        // Done long before the deal is settled, but for a play made the moment it was due.
        const std::optional<Advice>& advice = p.job->result();
        // The work on this play's figures gave no result yet. The play is left out rather than
        // waited for, so the list can be shorter than `plays_`.
        if (!advice)
            continue;
        const PlayDecision d = play_decision(*advice, p.allowed, p.chosen, p.first_wager);
        decisions.push_back({d.chosen, d.best, d.cost});
    }
    return decisions;
}

void BlackjackWindow::set_trainer(const Trainer& trainer) {
    trainer_ = trainer;
    // The hint has to follow the trainer's switch, because `weigh_play` gets its job and figures
    // from the hint.
    hint_->set_always(trainer.on);
}

Task<> BlackjackWindow::bet_step() {
    co_await ask_wager(area_of(round_.current_hand()),
                       QString::fromStdString(card_table_wager_prompt_text()));
}

// The task is taken by value, so this coroutine owns the command for as long as it waits on it.
Task<> BlackjackWindow::from_panel(Task<> command) {
    // The panel is disabled while its command runs, and enabled again however the step ends.
    struct PanelDisabled {
        // The panel may be destroyed while the command waits; the guarded pointer is then null and
        // the destructor leaves it alone.
        QPointer<QWidget> panel;
        explicit PanelDisabled(QWidget* p) : panel(p) { panel->setEnabled(false); }
        ~PanelDisabled() {
            if (panel)
                panel->setEnabled(true);
        }
        // A copy would enable the panel as soon as it was destroyed, while the command was still
        // running.
        PanelDisabled(const PanelDisabled&) = delete;
        PanelDisabled& operator=(const PanelDisabled&) = delete;
    };
    {
        // The inner block ends before the focus is set, because a button in a disabled panel
        // cannot take it. `render` tries too, but during a panel command it does so while the
        // panel is still disabled.
        PanelDisabled disabled(control_panel());
        co_await command;
    }
    focus_play_control();
}

void BlackjackWindow::new_game() {
    // The running step has ended already; what it had still to show goes with its deal.
    pending_.clear();
    // The plays of a deal that was broken off must not be recorded with the next one.
    plays_.clear();
    round_.set_sound_on(sound_on());
    round_.new_game();
    // The round has been reset by now; the step has only to render the events this left in it.
    start_step(new_game_step());
}

Task<> BlackjackWindow::new_game_step() {
    co_await render();
    // Runs after `render`, so the bankroll restarts once the events of the new game have been
    // shown.
    restart_bankroll(true);
}

void BlackjackWindow::card_pressed(int element, Qt::MouseButton button) {
    // Run after the press has been delivered: the action may destroy the card that was pressed.
    QPointer<CardPicture> card = felt_->card(element);
    QMetaObject::invokeMethod(
        this,
        [this, element, button, card] {
            // Checked when the queued call runs, not when the card was pressed: in between, the
            // card may have been destroyed, which leaves the pointer null, or disabled.
            if (!card || !card->isEnabled())
                return;
            // The shoe deals on a press of any button. On a hand's card the left button hits, the
            // right one stands, and other buttons do nothing.
            if (element == 0)
                play(&BlackjackRound::deal);
            else if (button == Qt::LeftButton)
                play(&BlackjackRound::hit);
            else if (button == Qt::RightButton)
                play(&BlackjackRound::stand);
        },
        Qt::QueuedConnection);
}

// Catches right presses on the cards `make_card` has registered. Other events, and presses on a
// disabled card, go on to the base class.
bool BlackjackWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* card = qobject_cast<CardPicture*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (card && card->isEnabled() && mouse->button() == Qt::RightButton) {
            // The widget does not know its element number, so it is looked up. `card_pressed` only
            // queues the action, so the set of cards does not change during this loop.
            for (int e : felt_->elements())
                if (felt_->card(e) == card)
                    card_pressed(e, Qt::RightButton);
            // The press is used up here and does not reach the card itself.
            return true;
        }
    }
    return TableWindow::eventFilter(watched, event);
}

WagerArea* BlackjackWindow::double_click_area() {
    WagerArea& a = area_of(round_.current_hand());
    // A double click has no area to act on while the current hand's target is absent or disabled.
    return a.target() && a.target()->isEnabled() ? &a : nullptr;
}

void BlackjackWindow::wager_placed(WagerArea& area, WagerSource) {
    if (area.display())
        area.display()->raise();
}

// --- rendering the round -------------------------------------------------------------------------

void BlackjackWindow::take_round_events() {
    std::vector<RoundEvent> events = round_.take_events();
    // The hint is told only when the round has reported something. This runs on each pass of the
    // render loop, often with nothing new.
    if (!events.empty() && hint_)
        hint_->round_changed();
    for (RoundEvent& e : events)
        pending_.push_back(std::move(e));
}

bool BlackjackWindow::is_instant(const RoundEvent& e) {
    // A face-up card slides from the shoe in its own time; a face-down one is laid at once.
    if (const auto* dealt = std::get_if<CardDealt>(&e); dealt && dealt->face_up)
        return false;
    // An event kind that has to wait must be listed here and handled in `render_waiting`. Left
    // out, it would go to `render_now`, which silently ignores kinds it has no branch for.
    // `ReadyForWager` is listed because it may start the next deal, which `render_instant` must
    // not do.
    return !std::holds_alternative<Announced>(e) && !std::holds_alternative<InsuranceAsked>(e) &&
           !std::holds_alternative<CuePlayed>(e) && !std::holds_alternative<DealOver>(e) &&
           !std::holds_alternative<ReadyForWager>(e);
}

Task<> BlackjackWindow::render() {
    take_round_events();
    while (!pending_.empty()) {
        // Moved out and removed before it is rendered, since `pending_` can grow or be cleared
        // while the rendering waits.
        RoundEvent e = std::move(pending_.front());
        pending_.pop_front();
        if (is_instant(e))
            render_now(e);
        else
            co_await render_waiting(std::move(e));
        // Rendering can itself produce events: an answer about insurance, or an automatic deal.
        // They join the end of the queue, so with automatic dealing this same loop goes on to
        // render the next deal.
        take_round_events();
    }
    focus_play_control();
}

// For callers that cannot wait. It stops at the first event that needs waiting and leaves it, with
// everything behind it, for the next `render`. From a wager, an announcement and a score, only the
// wager is shown, because showing the score too would break the order.
void BlackjackWindow::render_instant() {
    take_round_events();
    while (!pending_.empty() && is_instant(pending_.front())) {
        const RoundEvent e = std::move(pending_.front());
        pending_.pop_front();
        render_now(e);
    }
}

// The event is taken by value because the pointers into it are used across the waits, when the
// caller's copy may be gone.
Task<> BlackjackWindow::render_waiting(RoundEvent e) {
    if (const auto* dealt = std::get_if<CardDealt>(&e)) {
        const int element = element_of(dealt->place);
        const auto [left, top] = position_of(dealt->place);
        make_card(element);
        co_await felt_->deal(element, dealt->code, left, top);
    } else if (const auto* a = std::get_if<Announced>(&e)) {
        co_await announce(a->announcement);
    } else if (const auto* q = std::get_if<InsuranceAsked>(&e)) {
        // Set before the message is opened, so that the cue is there for it.
        shared().Pending_Sound = to_q(q->announcement.cue);
        const int answer = co_await message_step(to_q(q->announcement.text), kYesNoStyle);
        // The sound setting may have changed while the question was open, and the round is about
        // to act on the answer.
        round_.set_sound_on(sound_on());
        // Any answer other than yes declines the insurance.
        round_.answer_insurance(answer == kAnswerYes);
    } else if (const auto* c = std::get_if<CuePlayed>(&e)) {
        co_await cue(to_q(c->cue));
    } else if (std::holds_alternative<DealOver>(e)) {
        co_await finish_deal();
    } else if (std::holds_alternative<ReadyForWager>(e)) {
        wager_if_automatic();
    }
}

void BlackjackWindow::render_now(const RoundEvent& e) {
    std::visit(
        [this](const auto& ev) {
            using E = std::decay_t<decltype(ev)>;
            if constexpr (std::is_same_v<E, DealStarted>) {
                // The chips stay locked for the whole deal; `finish_deal` enables them again.
                chips().set_top_chips_enabled(false);
                deal_focus_pending_ = true;
                plays_.clear();
            } else if constexpr (std::is_same_v<E, CardDealt>) {
                show_card(ev);
            } else if constexpr (std::is_same_v<E, CardMovedToHandTwo>) {
                move_card_to_hand_two(ev.code);
            } else if constexpr (std::is_same_v<E, HoleCardTurned>) {
                turn_hole_card_over(ev.code);
            } else if constexpr (std::is_same_v<E, ScoreShown>) {
                show_score(ev.hand, ev.totals);
            } else if constexpr (std::is_same_v<E, Charged> || std::is_same_v<E, Paid>) {
                show_money(ev);
            } else if constexpr (std::is_same_v<E, WagerShown>) {
                area_of(ev.hand).set_amount(ev.amount);
                // Hand two's label stays disabled until the hand has a wager to show;
                // `finish_deal` disables it again.
                if (ev.hand == kHandTwo)
                    wager_labels_[1]->setEnabled(true);
            } else if constexpr (std::is_same_v<E, InsuranceShown>) {
                show_insurance(ev.amount);
            } else if constexpr (std::is_same_v<E, HandCleared>) {
                clear_hand(ev.hand);
            } else if constexpr (std::is_same_v<E, HandSplit>) {
                setWindowTitle(tr(kHandOneCaption));
                services().beeper->beep();
            } else if constexpr (std::is_same_v<E, HandTwoBegun>) {
                start_hand_two();
            } else if constexpr (std::is_same_v<E, ControlsChanged>) {
                apply_controls(ev);
            } else if constexpr (std::is_same_v<E, RoundSettled>) {
                // The record takes the balance as it is when this event is rendered, along with
                // the plays collected since `DealStarted`.
                history::record_round(
                    history_record(ev, round_.bankroll().balance(), take_decisions()));
            }
        },
        e);
}

Task<> BlackjackWindow::announce(Announcement a) {
    shared().Pending_Sound = to_q(a.cue);
    co_await message_step(to_q(a.text), kExclamationStyle);
}

Task<> BlackjackWindow::finish_deal() {
    // If no play control took the focus during this deal, the request ends with it and does not
    // carry over.
    deal_focus_pending_ = false;
    // The table stays disabled until `ReadyForWager` is rendered: both paths of
    // `wager_if_automatic` enable it.
    felt_table_->setEnabled(false);
    // With sound on the message returns at once: the next deal waits for the last one to go.
    if (sound_on())
        co_await message_closed();
    // These are elements 1 to 19, the dealer's cards. The shoe, element 0, must stay, and the
    // players' hands are removed by `clear_hand`.
    for (int e = 1; e < kElementsPerHand; ++e)
        felt_->destroy_card(e);
    clear_score_labels();
    // Holds a value only if hand two was begun in this deal, so it also tells whether the title
    // and the panel have to be put back.
    if (saved_panel_left_) {
        setWindowTitle(tr(kHandOneCaption));
        control_panel()->move(*saved_panel_left_, control_panel()->y());
        control_panel()->set_caption(tr(kPanelCaption));
        saved_panel_left_.reset();
    }
    wager_labels_[1]->setEnabled(false);
    chips().enable_top_chips();
}

void BlackjackWindow::wager_if_automatic() {
    if (place_auto_wager(area_of(kHandOne))) {
        clear_score_labels();
        if (shared().Auto_Deal_Use) {
            round_.set_sound_on(sound_on());
            // The deal's events wait in the round until the loop in `render` that called this
            // collects them.
            round_.deal();
        }
        felt_table_->setEnabled(true);
        return;
    }
    clear_score_labels();
    felt_table_->setEnabled(true);
    // With no automatic wager placed, the window comes to the front and takes the focus for the
    // player's own.
    activateWindow();
    setFocus();
}

// --- the felt ------------------------------------------------------------------------------------

WagerArea& BlackjackWindow::area_of(int h) {
    // Any hand other than hand two, the dealer included, maps to the first area.
    return wager_area(h == kHandTwo ? 1 : 0);
}

int BlackjackWindow::element_of(CardPlace place) {
    // The second card of hand one is 20 + 1 + 1 = 22, and the first card of hand two is 40 + 0 + 1
    // = 41. A split moves a card between these two elements.
    return kHandBase[place.hand] + place.index + 1;
}

std::pair<double, double> BlackjackWindow::position_of(CardPlace place) {
    // The third card has index 2 and lies two steps from the first. The dealer's cards are offset
    // across only, the players' both across and down.
    const double step = kCardStep * place.index;
    switch (place.hand) {
    case kDealer:
        return {kDealerLeft + step, kDealerTop};
    case kHandOne:
        return {kHandOneLeft + step, kHandOneTop + step};
    default: // hand two grows towards the middle of the table
        return {kHandOneLeft + kHandTwoOffset - step, kHandOneTop + step};
    }
}

CardPicture* BlackjackWindow::make_card(int element) {
    const bool existed = felt_->has_card(element);
    CardPicture* c = felt_->create_card(element);
    // Right presses reach `eventFilter` only through this. A card that already existed has the
    // filter from when it was made.
    if (c && !existed)
        c->installEventFilter(this);
    return c;
}

void BlackjackWindow::show_card(const CardDealt& dealt) {
    const int element = element_of(dealt.place);
    const auto [left, top] = position_of(dealt.place);
    make_card(element);
    if (dealt.face_up)
        felt_->deal_card_to(element, dealt.code, left, top);
    else
        felt_->deal_face_down(element, left, top);
}

// The second card of hand one becomes the first of hand two: the new element takes over the old
// one's place and then slides from there to its own position.
void BlackjackWindow::move_card_to_hand_two(int code) {
    const int from = element_of({kHandOne, 1});
    const int to = element_of({kHandTwo, 0});
    const auto [left, top] = position_of({kHandTwo, 0});
    make_card(to);
    felt_->take_place(to, from, code);
    felt_->slide_card_to(to, left, top, 20);
    felt_->place_shadow(to);
}

void BlackjackWindow::turn_hole_card_over(int code) {
    const int hole = element_of({kDealer, 0});
    if (!felt_->has_card(hole))
        return;
    felt_->turn_over(hole, code);
    felt_->card(hole)->show();
    // The hole card is the dealer's first, so it goes beneath the cards laid after it. Its shadow
    // is restacked afterwards, because lowering the card puts it below its own shadow.
    felt_->card(hole)->lower();
    if (OutlineLabel* s = felt_->shadow(hole))
        s->stackUnder(felt_->card(hole));
}

void BlackjackWindow::clear_hand(int h) {
    const int base = kHandBase[h];
    for (int e = base + 1; e < base + kElementsPerHand; ++e)
        felt_->destroy_card(e);
    set_score_caption(h, QString());
    area_of(h).clear();
    // Only hand one's wager ever takes chips (hand two's opens after the chips are locked).
    if (h == kHandOne && chips().placed_count() > 0)
        clear_placed_chips();
}

void BlackjackWindow::start_hand_two() {
    setWindowTitle(tr(kHandTwoCaption));
    services().beeper->beep();
    // Has to be read before the panel moves. Holding a value, it also marks for `finish_deal` that
    // the panel must go back.
    saved_panel_left_ = control_panel()->x();
    // Hand two grows to the left, so its second card, not its first, sets where the panel goes.
    // The card's position is relative to the felt, hence the felt's own x is added.
    const double hand_two_card_left = position_of({kHandTwo, 1}).first;
    control_panel()->move(felt_table_->x() + px(hand_two_card_left - kPanelBesideHandTwo),
                          control_panel()->y());
    control_panel()->set_caption(tr(kPanelHandTwoCaption));
}

// --- scores and insurance ------------------------------------------------------------------------

void BlackjackWindow::set_score_caption(int h, const QString& caption) {
    QLabel* l = score_labels_[static_cast<std::size_t>(h)];
    l->setText(caption);
    l->adjustSize();
    const QString what = tr(kScoreNames[h]);
    QString said = caption;
    //: Between the two totals of a soft hand, as in "7 or 17".
    said = said.replace(QChar(0x2194), tr(" or ")).simplified();
    // An empty caption is spoken as "Dealer score, none", and one with two totals as "Dealer
    // score, 7 or 17".
    l->setAccessibleName(said.isEmpty() ? tr("%1, none").arg(what) : tr("%1, %2").arg(what, said));
    // Comes last, because the group's name is built from the text the label now holds.
    name_card_group(h);
}

std::vector<QWidget*> BlackjackWindow::hand_cards(int h) const {
    std::vector<QWidget*> cards;
    const int base = kHandBase[h];
    // Walks the elements in order, so the cards come in the order of their index. Empty places are
    // skipped.
    for (int e = base + 1; e < base + kElementsPerHand; ++e)
        if (CardPicture* c = felt_ ? felt_->card(e) : nullptr)
            cards.push_back(c);
    return cards;
}

void BlackjackWindow::name_card_group(int h) {
    AccessibleGroup* group = card_groups_[static_cast<std::size_t>(h)];
    if (!group)
        return;
    const QString score = score_labels_[static_cast<std::size_t>(h)]->text();
    // With card scoring switched off the score is left out, so the group is called "Dealer" and
    // not "Dealer, 7 or 17".
    const QString said = shared().Card_Scoring
                             ? QString(score).replace(QChar(0x2194), tr(" or ")).simplified()
                             : QString();
    if (said.isEmpty()) {
        static const char* const kOwners[kHandCount] = {
            QT_TR_NOOP("Dealer"), QT_TR_NOOP("Hand one"), QT_TR_NOOP("Hand two")};
        group->set_name(tr(kOwners[h]));
        return;
    }
    static const char* const kScored[kHandCount] = {
        QT_TR_NOOP("Dealer, %1"), QT_TR_NOOP("Hand one, %1"), QT_TR_NOOP("Hand two, %1")};
    group->set_name(tr(kScored[h]).arg(said));
}

void BlackjackWindow::clear_score_labels() {
    // Goes through `set_score_caption` so that the spoken names are reset along with the visible
    // text.
    for (int h = kDealer; h <= kHandTwo; ++h)
        set_score_caption(h, QString());
}

void BlackjackWindow::show_score(int h, const std::optional<Totals>& t) {
    // Without totals the present caption is kept and the label is only enabled.
    if (t)
        set_score_caption(h, to_q(score_caption(*t)));
    score_labels_[static_cast<std::size_t>(h)]->setEnabled(true);
}

void BlackjackWindow::show_insurance(const std::optional<Money>& amount) {
    if (!amount) {
        insurance_label_->setText(QString());
        insurance_label_->adjustSize();
        insurance_label_->setAccessibleName(tr("No insurance"));
        return;
    }
    //: %1 is the amount with its leading blank.
    insurance_label_->setText(tr("Insurance =%1").arg(to_q(display_amount_text(*amount))));
    insurance_label_->adjustSize();
    // The spoken text is made separately from the visible one, in the singular or plural form that
    // suits the amount.
    insurance_label_->setAccessibleName(
        tr("Insurance, %1 dollars", nullptr, plural_count(*amount)).arg(display_amount(*amount)));
}

// --- controls ------------------------------------------------------------------------------------

void BlackjackWindow::set_bet_enabled(bool on) {
    bet_item_->setEnabled(on);
    bet_button_->setEnabled(on);
}

void BlackjackWindow::set_deal_enabled(bool on) {
    deal_item_->setEnabled(on);
    deal_button_->setEnabled(on);
    // The shoe is itself a way to deal, so it has to be switched together with the menu item and
    // the button.
    felt_->card(0)->setEnabled(on);
    shoe_label_->setVisible(on);
}

void BlackjackWindow::focus_play_control() {
    // The request is dropped only once a button has really taken the focus. Until then each later
    // call tries again.
    if (deal_focus_pending_ &&
        focus_first_of({hit_button_, stand_button_, split_button_, double_button_}))
        deal_focus_pending_ = false;
}

void BlackjackWindow::apply_controls(const ControlsChanged& c) {
    const Allowed& a = c.allowed;
    set_bet_enabled(a.bet);
    set_deal_enabled(a.deal);
    hit_item_->setEnabled(a.hit);
    hit_button_->setEnabled(a.hit);
    stand_item_->setEnabled(a.stand);
    stand_button_->setEnabled(a.stand);
    double_item_->setEnabled(a.double_down);
    double_button_->setEnabled(a.double_down);
    split_item_->setEnabled(a.split);
    split_button_->setEnabled(a.split);
    // No element has the number -1, so without a clickable place the loop disables all the cards
    // it visits; otherwise just the one at that place is enabled.
    const int clickable = c.clickable ? element_of(*c.clickable) : -1;
    for (int e : felt_->elements())
        felt_->card(e)->setEnabled(e == clickable);
}

} // namespace jkv::blackjack
