// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/action_hint.h"
#include "chips/fonts.h"

#include "blackjack/advice_text.h"
#include "chips/advice_panel.h"
#include "shell/background_result.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace jkv::blackjack {

namespace {

// Reads the decision due in a blackjack round, has its figures worked out in the background and
// puts the advice on the table's panel. round_changed() must run after each change of the round:
// it compares the new decision with the stored one and, if they differ, drops the old job and
// starts another. The job's callback, ask() and set_always() all lead to show_if_wanted(), which
// chooses between insurance advice, a working notice and finished figures. generation_ ties a
// callback to the decision it was started for.
bool contains(const std::vector<int>& v, int c) {
    return std::find(v.begin(), v.end(), c) != v.end();
}

// Every card out of the deck the player knows of, apart from the hand, the other hand and the
// up card: the hole card still face down is not known.
std::vector<int> dead_cards(const BlackjackRound& round, const std::vector<int>& known) {
    const std::vector<int> seen = round.seen_cards();
    std::vector<int> hidden;
    for (int c : round.dealt_cards())
        if (!contains(seen, c))
            hidden.push_back(c);
    std::vector<int> dead;
    // Scanning codes in ascending order makes the list independent of the order of dealing, so
    // same() can compare it directly. Cards in `known` must stay out, because advise() gives no
    // answer when a card appears twice.
    for (int c = 0; c < 52; ++c)
        if (round.deck().is_dealt(c) && !contains(hidden, c) && !contains(known, c))
            dead.push_back(c);
    return dead;
}

bool same(const Situation& a, const Situation& b) {
    return a.up_card == b.up_card && a.hand == b.hand && a.hand_number == b.hand_number &&
           a.split == b.split && a.other_hand == b.other_hand &&
           a.other_doubled == b.other_doubled && a.dead == b.dead;
}

} // namespace

std::optional<Situation> situation_of(const BlackjackRound& round) {
    const int h = round.current_hand();
    const auto up = round.dealer_up_card();
    if (round.phase() != Phase::PlayerTurn || (h != kHandOne && h != kHandTwo) || !up)
        return std::nullopt;
    Situation s;
    s.up_card = *up;
    s.hand = round.hand(h).cards;
    s.hand_number = h;
    s.split = round.split_made();
    if (s.split && h == kHandOne)
        s.other_hand = round.hand(kHandTwo).cards;
    if (h == kHandTwo) {
        // A busted hand one leaves other_hand empty, which advise() counts as no gain or loss
        // here. Its seen cards then fall into `dead`, so they still leave the deck.
        if (!round.totals(kHandOne).busted())
            s.other_hand = round.hand(kHandOne).cards;
        // The doubling is read from the stakes: 20 on hand one against 10 on hand two gives true.
        s.other_doubled = round.hand(kHandOne).wager > round.hand(kHandTwo).wager;
    }
    std::vector<int> known = s.hand;
    known.insert(known.end(), s.other_hand.begin(), s.other_hand.end());
    known.push_back(s.up_card);
    s.dead = dead_cards(round, known);
    return s;
}

std::optional<InsuranceAdvice> insurance_of(const BlackjackRound& round) {
    const auto up = round.dealer_up_card();
    if (round.phase() != Phase::InsuranceOffered || !up)
        return std::nullopt;
    const std::vector<int>& hand = round.hand(kHandOne).cards;
    std::vector<int> known = hand;
    known.push_back(*up);
    const std::vector<int> dead = dead_cards(round, known);
    return advise_insurance(hand, *up, dead);
}

ActionHint::ActionHint(QWidget* table, const QRect& place, QMenu* play_menu,
                       const BlackjackRound& round)
    : QObject(table), round_(round) {
    panel_ = new AdvicePanel(table, place);

    play_menu->addSeparator();
    item_ = play_menu->addAction(tr("H&int"));
    item_->setObjectName(QStringLiteral("M_Hint"));
    item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(item_, &QAction::triggered, this, &ActionHint::ask);
    // Must come last, since it uses panel_ and item_.
    round_changed();
}

ActionHint::~ActionHint() = default;

void ActionHint::set_always(bool always) {
    always_ = always;
    show_if_wanted();
}

void ActionHint::round_changed() {
    const std::optional<Situation> now = situation_of(round_);
    const Allowed allowed = round_.allowed();
    // Without a decision due this is false, so such a call also clears an earlier request.
    const bool same_decision = now && situation_ && same(*now, *situation_) && allowed == allowed_;
    if (!same_decision) {
        // A callback started under generation 4 that finds 5 here leaves the panel alone, but
        // still emits figures_arrived().
        ++generation_;
        asked_ = false;
        working_ = false;
        situation_ = now;
        allowed_ = allowed;
        // A decision the history keeps shares the work; a dropped one is stopped.
        job_.reset();
        panel_->withdraw();
        if (now) {
            const unsigned generation = generation_;
            // The job works on its own copy of the situation, so its thread never reads the
            // changing round.
            job_ = std::make_shared<AdviceJob>(
                [s = *now](std::stop_token stop) { return advise(s, stop); },
                told_on_thread_of(this, [generation](ActionHint& hint) {
                    if (generation == hint.generation_)
                        hint.show_if_wanted();
                    emit hint.figures_arrived();
                }));
        }
    }
    if (!now && !insurance_of(round_))
        panel_->withdraw();
    item_->setEnabled(now.has_value() || insurance_of(round_).has_value());
    // Insurance has no job whose callback could show it later.
    if (!now)
        show_if_wanted();
}

void ActionHint::ask() {
    if (!situation_ && !insurance_of(round_))
        return;
    asked_ = true;
    show_if_wanted();
}

void ActionHint::show_if_wanted() {
    if (!asked_ && !always_)
        return;
    if (const auto insurance = insurance_of(round_)) {
        // Worked out in closed form: no thread needed.
        panel_->show_advice(insurance_advice_text(*insurance));
        emit shown();
        return;
    }
    if (!situation_ || !job_)
        return;
    // asked_ stays set, so the callback's return here replaces the notice with the figures.
    if (!job_->ready()) {
        working_ = true;
        panel_->show_working();
        return;
    }
    working_ = false;
    const std::optional<Advice>& advice = job_->result();
    // advise() gives nothing when stopped or when the hand leaves no choice, such as a hard 21.
    if (!advice) {
        panel_->withdraw();
        return;
    }
    // advise() never sees what the round allows, so allowed_ is passed along with the figures.
    panel_->show_advice(advice_text(*situation_, *advice, allowed_));
    emit shown();
}

Task<std::optional<Advice>> ActionHint::figures() {
    return answer_of(job_, this, &ActionHint::figures_arrived);
}

} // namespace jkv::blackjack
