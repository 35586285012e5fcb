// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/advice_text.h"

#include "blackjack/rules.h"
#include "cards/card.h"

#include <QCoreApplication>

#include <algorithm>

namespace jkv::blackjack {

namespace {

// The context has to match the literal in every QT_TRANSLATE_NOOP below: Qt looks a text up by
// context and source together, and a mismatch leaves the English text on screen.
constexpr const char* kContext = "BlackjackAdvice";

// Translation happens here, at the moment of use, so the tables below can hold plain source
// strings and still follow the language in force when a text is built.
QString tr(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// The numeric order of Action (Stand 0, Hit 1, Double 2, Split 3) is the row order of every table
// indexed through this; reordering the enum means reordering the tables as well.
std::size_t index(Action a) {
    return static_cast<std::size_t>(a);
}

// These words bypass tr(), so what the history keeps reads the same in every interface language.
const char* const kWords[kActionCount] = {"stand", "hit", "double", "split"};
const char* const kNames[kActionCount] = {
    QT_TRANSLATE_NOOP("BlackjackAdvice", "Stand"), QT_TRANSLATE_NOOP("BlackjackAdvice", "Hit"),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "Double"), QT_TRANSLATE_NOOP("BlackjackAdvice", "Split")};
// QT_TRANSLATE_NOOP only marks a string for extraction and yields it unchanged; each entry still
// has to pass through tr() before it is shown.
const char* const kOrders[kActionCount] = {QT_TRANSLATE_NOOP("BlackjackAdvice", "Stand."),
                                           QT_TRANSLATE_NOOP("BlackjackAdvice", "Hit."),
                                           QT_TRANSLATE_NOOP("BlackjackAdvice", "Double."),
                                           QT_TRANSLATE_NOOP("BlackjackAdvice", "Split.")};
// %1 the hand ("16", "soft 17", "a pair of 8s"), %2 the up card ("a 10"), %3 the cost.
const char* const kCosts[kActionCount] = {
    QT_TRANSLATE_NOOP("BlackjackAdvice", "Standing on %1 against %2 costs %3 more per dollar."),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "Hitting %1 against %2 costs %3 more per dollar."),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "Doubling on %1 against %2 costs %3 more per dollar."),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "Splitting %1 against %2 costs %3 more per dollar.")};
// By point value 1-10.
const char* const kUpCards[10] = {
    QT_TRANSLATE_NOOP("BlackjackAdvice", "an ace"), QT_TRANSLATE_NOOP("BlackjackAdvice", "a 2"),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 3"),    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 4"),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 5"),    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 6"),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 7"),    QT_TRANSLATE_NOOP("BlackjackAdvice", "an 8"),
    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 9"),    QT_TRANSLATE_NOOP("BlackjackAdvice", "a 10")};
// By rank 1-13.
const char* const kPairs[13] = {QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of aces"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 2s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 3s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 4s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 5s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 6s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 7s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 8s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 9s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of 10s"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of jacks"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of queens"),
                                QT_TRANSLATE_NOOP("BlackjackAdvice", "a pair of kings")};
// [chosen][best]; %1 the cost per dollar.
const char* const kQuestions[kActionCount][kActionCount] = {
    {nullptr,
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Standing costs %1 per dollar more than hitting. Stand anyway?"),
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Standing costs %1 per dollar more than doubling. Stand anyway?"),
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Standing costs %1 per dollar more than splitting. Stand anyway?")},
    {QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Hitting costs %1 per dollar more than standing. Hit anyway?"),
     nullptr,
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Hitting costs %1 per dollar more than doubling. Hit anyway?"),
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Hitting costs %1 per dollar more than splitting. Hit anyway?")},
    {QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Doubling costs %1 per dollar more than standing. Double anyway?"),
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Doubling costs %1 per dollar more than hitting. Double anyway?"),
     nullptr,
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Doubling costs %1 per dollar more than splitting. Double anyway?")},
    {QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Splitting costs %1 per dollar more than standing. Split anyway?"),
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Splitting costs %1 per dollar more than hitting. Split anyway?"),
     QT_TRANSLATE_NOOP("BlackjackAdvice",
                       "Splitting costs %1 per dollar more than doubling. Split anyway?"),
     nullptr}};

// Names the hand as the player would weigh it. Two 8s are "a pair of 8s" while splitting is among
// the plays, and plain "16" once it is not. The pair test compares ranks, not point values, so a
// 10 with a king is never called a pair.
QString hand_text(const Situation& s, bool split_weighed) {
    if (split_weighed && s.hand.size() == 2 && card_rank(s.hand[0]) == card_rank(s.hand[1]))
        return tr(kPairs[card_rank(s.hand[0]) - 1]);
    // hand_totals works on point values, so the card codes are converted first.
    std::vector<int> values;
    for (int c : s.hand)
        values.push_back(card_value(c));
    const Totals t = hand_totals(values);
    // The high total names the hand only while it does not pass 21: an ace and a 6 read "soft 17",
    // but after a further 9 the hand is named by its low total, "16".
    if (t.soft() && t.high && *t.high <= 21)
        return tr("soft %1").arg(*t.high);
    return QString::number(t.low);
}

} // namespace

bool allows(const Allowed& allowed, Action a) {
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
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new Action is left out.
    return false;
}

// Intersects the advice with the round's permissions and sorts the result. Every text and decision
// below takes its best play from the front of this list, so they cannot disagree about which play
// is best.
std::vector<PlayFigure> ranked_plays(const Advice& advice, const Allowed& allowed) {
    std::vector<PlayFigure> plays;
    for (int k = 0; k < kActionCount; ++k) {
        const auto a = static_cast<Action>(k);
        // The test for a figure matters because of() reads a missing one as 0, which would rank
        // above real plays at, say, -0.50 and -0.60.
        if (advice.allows(a) && allows(allowed, a))
            plays.push_back({a, advice.of(a)});
    }
    // Plays were added in enum order, and a stable sort with a strict comparison keeps that order
    // between equal gains.
    std::stable_sort(plays.begin(), plays.end(),
                     [](const PlayFigure& x, const PlayFigure& y) { return x.gain > y.gain; });
    return plays;
}

QString play_word(Action a) {
    return QString::fromLatin1(kWords[index(a)]);
}

QString play_name(Action a) {
    return tr(kNames[index(a)]);
}

// Builds the sentence from the two best plays and a line for each play. With hitting at -0.50 and
// standing at -0.60 on 16 against a 10, it orders a hit and prices standing at the difference,
// 0.10 per dollar.
AdviceText advice_text(const Situation& s, const Advice& advice, const Allowed& allowed) {
    const std::vector<PlayFigure> plays = ranked_plays(advice, allowed);
    AdviceText text;
    // An invalid up card must stop here, since its point value is used below as a table index.
    if (plays.empty() || !is_card_code(s.up_card))
        return text;
    text.sentence = tr(kOrders[index(plays[0].action)]);
    if (plays.size() > 1) {
        const PlayFigure& next = plays[1];
        // Looks through all the plays, not just the two in the sentence, so a pair is still named
        // as one when splitting ranks third or last.
        const bool split_weighed = std::any_of(plays.begin(), plays.end(), [](const PlayFigure& p) {
            return p.action == Action::Split;
        });
        // The three-argument arg() fills all the places in one pass, so inserted text is never
        // searched for markers again. The up card table starts at value 1, hence the subtraction:
        // value 10 reads entry 9.
        text.sentence +=
            QLatin1Char(' ') + tr(kCosts[index(next.action)])
                                   .arg(hand_text(s, split_weighed),
                                        tr(kUpCards[card_value(s.up_card) - 1]),
                                        per_dollar_text(per_dollar(plays[0].gain - next.gain)));
    }
    // The sentence gives a difference, while these lines give each play's own expected gain. Only
    // the first is marked as best, even when the second ties with it.
    for (std::size_t k = 0; k < plays.size(); ++k)
        text.lines.push_back(
            {tr("%1: %2").arg(play_name(plays[k].action), gain_text(per_dollar(plays[k].gain))),
             k == 0});
    return text;
}

// The take flag alone picks the wording and the order; gain supplies the amounts. Both are per
// dollar of hand one's wager, not of the insurance bet.
AdviceText insurance_advice_text(const InsuranceAdvice& advice) {
    AdviceText text;
    // The sentence already says which choice is worse, so the cost is given without its sign: a
    // gain of -0.04 becomes a cost of 0.04 for taking it.
    const Money cost = per_dollar(advice.gain < 0 ? -advice.gain : advice.gain);
    text.sentence = advice.take ? tr("Take insurance. Declining it costs %1 more per dollar.")
                                      .arg(per_dollar_text(cost))
                                : tr("Decline insurance. Taking it costs %1 more per dollar.")
                                      .arg(per_dollar_text(cost));
    const AdviceLine take{tr("Take insurance: %1").arg(gain_text(per_dollar(advice.gain))),
                          advice.take};
    // Declining is the baseline that the gain of buying is measured against, so it has no figure
    // of its own to show.
    const AdviceLine decline{tr("Decline insurance: %1").arg(gain_text(Money())), !advice.take};
    if (advice.take)
        text.lines = {take, decline};
    else
        text.lines = {decline, take};
    return text;
}

std::optional<TrainerQuestion> trainer_question(const Advice& advice, const Allowed& allowed,
                                                Action chosen, Money threshold) {
    const std::vector<PlayFigure> plays = ranked_plays(advice, allowed);
    // The chosen play needs both a figure and the round's permission; without a figure, of() would
    // return 0 and the comparison would mean nothing.
    if (plays.empty() || !advice.allows(chosen) || !allows(allowed, chosen))
        return std::nullopt;
    const PlayFigure& best = plays[0];
    // Returning when the chosen play is the best also keeps the null diagonal of kQuestions out of
    // reach.
    if (best.action == chosen || !costs_more_than(best.gain, advice.of(chosen), threshold))
        return std::nullopt;
    TrainerQuestion q;
    q.chosen = chosen;
    q.best = best.action;
    // The row is the play chosen and the column the better one: standing when hitting is best
    // reads row 0, column 1.
    q.text = tr(kQuestions[index(chosen)][index(best.action)])
                 .arg(per_dollar_text(per_dollar(best.gain - advice.of(chosen))));
    return q;
}

// The chosen play is expected to be one the advice has a figure for, as its gain is read without a
// check.
PlayDecision play_decision(const Advice& advice, const Allowed& allowed, Action chosen,
                           Money first_wager) {
    const std::vector<PlayFigure> plays = ranked_plays(advice, allowed);
    PlayDecision d;
    d.chosen = play_word(chosen);
    // With nothing to rank, only the chosen word is filled in; the best play stays empty and the
    // cost keeps its default.
    if (plays.empty())
        return d;
    d.best = play_word(plays[0].action);
    // Gains are per unit of the hand's first wager, a double's included, so the cost is scaled by
    // that wager and not by a doubled one. Choosing the best play leaves the default cost.
    if (plays[0].action != chosen)
        d.cost = expected_cost(plays[0].gain, advice.of(chosen), first_wager);
    return d;
}

} // namespace jkv::blackjack
