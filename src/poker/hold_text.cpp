// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_text.h"

#include "cards/card.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace jkv::poker {

namespace {

// Puts the figures of a HoldAdvice into words: the panel's sentence and list, the question before
// a costly draw and the decision kept for the history. The functions share no state; each works
// from the dealt cards, the advice and a mask of kept places, and cuts the player's mask to its
// low five bits. Order is settled by exact integer comparison in ranked_holds, while the amounts
// shown come from floating-point returns. The constant is how many of the 32 holds the panel
// lists.
constexpr int kListed = 5;

QString tr(const char* text) {
    return QCoreApplication::translate("HoldAdvice", text);
}

// Keeping a dealt full house whole leaves C(47, 0) = 1 draw with a total of 40 under the machine's
// own table, so the return is 40.0.
double return_of(const HoldAdvice& advice, unsigned mask) {
    return advice.of(mask).expected_return();
}

// Names the kept cards in dealing order with blanks between them: mask 5 names places 0 and 2.
// Mask 0 gives an empty text, which is why both callers handle it themselves.
QString cards_of(const std::array<int, 5>& dealt, unsigned mask) {
    QStringList cards;
    for (int place = 0; place < 5; ++place) {
        if (!((mask >> place) & 1u))
            continue;
        const int code = dealt[static_cast<std::size_t>(place)];
        // The qualifier matters: plain suit_name would find the one in this namespace, which takes
        // a whole card code instead of a suit.
        const std::string suit = jkv::suit_name(card_suit(code));
        cards << QString::fromStdString(jkv::rank_symbol(card_rank(code))) +
                     (suit.empty() ? QString() : QString(QLatin1Char(suit[0])));
    }
    return cards.join(QLatin1Char(' '));
}

} // namespace

// The fixed word "none" is not translated, so a recorded decision reads the same in every
// language; hold_name is the translated counterpart for sentences.
QString hold_word(const std::array<int, 5>& dealt, unsigned mask) {
    return (mask & 31u) == 0 ? QStringLiteral("none") : cards_of(dealt, mask);
}

QString hold_name(const std::array<int, 5>& dealt, unsigned mask) {
    return (mask & 31u) == 0 ? tr("no card") : cards_of(dealt, mask);
}

// Masks start in rising order and the sort is stable, so equal returns keep the smaller mask
// first. advise_hold breaks ties the same way, which makes the first entry its best_mask and the
// second always a different hold.
std::array<unsigned, 32> ranked_holds(const HoldAdvice& advice) {
    std::array<unsigned, 32> masks{};
    std::iota(masks.begin(), masks.end(), 0u);
    std::stable_sort(masks.begin(), masks.end(), [&](unsigned a, unsigned b) {
        const HoldFigure& x = advice.of(a);
        const HoldFigure& y = advice.of(b);
        return returns_more(x.total, x.draws, y.total, y.draws);
    });
    return masks;
}

AdviceText hold_advice_text(const std::array<int, 5>& dealt, const HoldAdvice& advice,
                            unsigned player_mask) {
    const std::array<unsigned, 32> ranked = ranked_holds(advice);
    const unsigned best = advice.best_mask;
    AdviceText text;
    text.sentence =
        best == 0 ? tr("Draw five new cards.") : tr("Hold %1.").arg(hold_name(dealt, best));
    // Compares the best with the player's hold, or with the runner-up when the player already has
    // the best. If best is 6, a player's 31 is compared as 31, while a player's 6 gives way to
    // ranked[1].
    const unsigned other = (player_mask & 31u) != best ? (player_mask & 31u) : ranked[1];
    const QString shortfall =
        per_dollar_text(per_dollar(return_of(advice, best) - return_of(advice, other)));
    text.sentence += QLatin1Char(' ');
    if (other == (player_mask & 31u) && other != best)
        text.sentence +=
            other == 0 ? tr("Drawing five new cards returns %1 less per dollar.").arg(shortfall)
                       : tr("Your hold, %1, returns %2 less per dollar.")
                             .arg(hold_name(dealt, other), shortfall);
    else
        text.sentence += other == 0
                             ? tr("The next best play, drawing five new cards, returns %1 less "
                                  "per dollar.")
                                   .arg(shortfall)
                             : tr("The next best hold, %1, returns %2 less per dollar.")
                                   .arg(hold_name(dealt, other), shortfall);
    // Only the first line carries the flag, even when the second returns exactly as much.
    for (int k = 0; k < kListed; ++k) {
        const unsigned mask = ranked[static_cast<std::size_t>(k)];
        const QString what =
            mask == 0 ? tr("Draw five") : tr("Hold %1").arg(hold_name(dealt, mask));
        text.lines.push_back(
            {tr("%1: %2").arg(what, return_text(per_dollar(return_of(advice, mask)))), k == 0});
    }
    return text;
}

// An empty answer means there is nothing to ask: the player has the best hold, or the loss does
// not pass the threshold. The test gets the unrounded returns, not the amounts printed in the
// question.
std::optional<HoldQuestion> hold_question(const std::array<int, 5>& dealt, const HoldAdvice& advice,
                                          unsigned player_mask, Money threshold) {
    const unsigned chosen = player_mask & 31u;
    const unsigned best = advice.best_mask;
    if (chosen == best ||
        !costs_more_than(return_of(advice, best), return_of(advice, chosen), threshold))
        return std::nullopt;
    HoldQuestion q;
    q.chosen = chosen;
    q.best = best;
    q.text =
        tr("Holding %1 costs %2 per dollar more than holding %3. Draw anyway?")
            .arg(hold_name(dealt, chosen),
                 per_dollar_text(per_dollar(return_of(advice, best) - return_of(advice, chosen))),
                 hold_name(dealt, best));
    // With nothing kept this reads "Hold no card", since hold_name covers mask 0.
    q.chosen_button = tr("Hold %1").arg(hold_name(dealt, chosen));
    q.best_button = tr("Hold %1").arg(hold_name(dealt, best));
    return q;
}

HoldDecision hold_decision(const std::array<int, 5>& dealt, const HoldAdvice& advice,
                           unsigned player_mask, Money wager) {
    const unsigned chosen = player_mask & 31u;
    HoldDecision d;
    d.chosen = hold_word(dealt, chosen);
    d.best = hold_word(dealt, advice.best_mask);
    // For the best hold the cost keeps its default. A different hold with an equal return still
    // goes through expected_cost, which also receives the wager because the returns are per
    // dollar.
    if (chosen != advice.best_mask)
        d.cost =
            expected_cost(return_of(advice, advice.best_mask), return_of(advice, chosen), wager);
    return d;
}

} // namespace jkv::poker
