// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/action_hint.h"

#include "shell/number_display.h"
#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace jkv::blackjack {

namespace {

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
    for (int c = 0; c < 52; ++c)
        if (round.deck().is_dealt(c) && !contains(hidden, c) && !contains(known, c))
            dead.push_back(c);
    return dead;
}

QString figure(double g) {
    return (g >= 0 ? QStringLiteral("+") : QString()) + display_decimal(g, 4);
}

const char* const kNames[kActionCount] = {"Stand", "Hit", "Double", "Split"};

bool round_allows(const Allowed& allowed, Action a) {
    switch (a) {
    case Action::Stand:
        return allowed.stand;
    case Action::Hit:
        return allowed.hit;
    case Action::Double:
        return allowed.double_down;
    case Action::Split:
        return allowed.split;
    }
    return false;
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
        if (!round.totals(kHandOne).busted())
            s.other_hand = round.hand(kHandOne).cards;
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

QString hint_text(const Advice& advice, const Allowed& allowed) {
    std::optional<Action> best;
    QString figures;
    for (int k = 0; k < kActionCount; ++k) {
        const auto a = static_cast<Action>(k);
        if (!advice.allows(a) || !round_allows(allowed, a))
            continue;
        figures += QStringLiteral("  %1 %2").arg(QLatin1String(kNames[k]), figure(advice.of(a)));
        if (!best || advice.of(a) > advice.of(*best))
            best = a;
    }
    if (!best)
        return {};
    return QStringLiteral("Best: %1.%2 per unit wagered")
        .arg(QLatin1String(kNames[static_cast<int>(*best)]), figures);
}

QString insurance_text(const InsuranceAdvice& advice) {
    return QStringLiteral("Insurance: %1 (%2 per unit wagered; a ten in the hole %3 %)")
        .arg(advice.take ? QStringLiteral("take it") : QStringLiteral("decline it"),
             figure(advice.gain), display_decimal(100 * advice.blackjack_chance, 1));
}

ActionHint::ActionHint(QWidget* felt, QMenu* play_menu, const BlackjackRound& round)
    : QObject(felt), round_(round) {
    line_ = new QLabel(felt);
    line_->setObjectName(QStringLiteral("action_hint"));
    line_->setGeometry(px(300), felt->height() - px(420), felt->width() - px(600), px(330));
    line_->setAlignment(Qt::AlignCenter);
    line_->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 120)"));
    line_->hide();

    play_menu->addSeparator();
    item_ = play_menu->addAction(QStringLiteral("H&int"));
    item_->setObjectName(QStringLiteral("M_Hint"));
    item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(item_, &QAction::triggered, this, &ActionHint::ask);
    round_changed();
}

ActionHint::~ActionHint() {
    stop_worker();
}

void ActionHint::stop_worker() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    working_ = false;
}

void ActionHint::show_text(const QString& text) {
    line_->setText(text);
    line_->setVisible(!text.isEmpty());
    line_->raise();
    emit shown();
}

void ActionHint::round_changed() {
    ++generation_;
    stop_worker();
    line_->hide();
    item_->setEnabled(situation_of(round_).has_value() || insurance_of(round_).has_value());
}

void ActionHint::ask() {
    if (const auto insurance = insurance_of(round_)) {
        show_text(insurance_text(*insurance));
        return;
    }
    const auto s = situation_of(round_);
    if (!s)
        return;
    const Allowed allowed = round_.allowed();
    const bool slow = allowed.split || (s->split && s->hand_number == kHandOne);
    if (!slow) {
        const auto advice = advise(*s);
        show_text(advice ? hint_text(*advice, allowed) : QString());
        return;
    }
    stop_worker();
    const unsigned generation = ++generation_;
    working_ = true;
    show_text(QStringLiteral("Working out the figures..."));
    worker_ = std::jthread([this, generation, s = *s, allowed](std::stop_token stop) {
        const auto advice = advise(s, stop);
        if (!advice)
            return;
        const QString text = hint_text(*advice, allowed);
        // Delivered on the window's thread, and only while this request is the latest.
        QMetaObject::invokeMethod(
            this,
            [this, generation, text] {
                if (generation != generation_)
                    return;
                working_ = false;
                show_text(text);
            },
            Qt::QueuedConnection);
    });
}

} // namespace jkv::blackjack
