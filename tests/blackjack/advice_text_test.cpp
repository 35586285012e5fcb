// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/advice_text.h"
#include "support/cards.h"

#include <gtest/gtest.h>

#include <string>

namespace jkv::blackjack {
namespace {

using jkv::testing::cards;

// Builds advice by hand, so a test can set its figures without working out a real position. Each
// figure is the gain expected per dollar wagered: -0.44 is later read as a loss of 44 cents per
// dollar. Pass nullopt for a play that has no figure.
Advice figures(std::optional<double> stand, std::optional<double> hit, std::optional<double> dbl,
               std::optional<double> split) {
    Advice a;
    // The slots are positional: stand, hit, double, split. Swapping two would attach a figure to
    // the wrong play, and the order also decides which of two equal plays comes first.
    a.gain = {stand, hit, dbl, split};
    return a;
}

// The up card string must name at least one card, because its first card is taken without a check.
// Whatever else the situation holds keeps its default.
Situation position(const char* hand, const char* up) {
    Situation s;
    s.hand = cards(hand);
    s.up_card = cards(up)[0];
    return s;
}

// These sets are independent of the figures given: a play may have a figure and still be missing
// from the set, and then the text must leave it out.
constexpr Allowed kStandHit{.hit = true, .stand = true};
constexpr Allowed kFirstTwo{.hit = true, .stand = true, .double_down = true};
constexpr Allowed kPair{.hit = true, .stand = true, .double_down = true, .split = true};

// Rounding to the cent sends exact halves to the even cent: 50 units are half a cent and become 0,
// 150 are a cent and a half and become 2, and 9950 become 100 cents, which switches to the dollar
// form. A true zero reads differently from an amount that only rounds to zero. The sign is dropped
// here, since the sentence around the amount carries it.
TEST(PerDollarText, RoundsToTheCentAndSaysWhatIsLeft) {
    const struct {
        std::int64_t units; // ten-thousandths of a dollar
        const char* shown;
    } cases[] = {
        {0, "no money"},    {49, "less than a cent"}, {50, "less than a cent"}, // half to even
        {51, "1 cent"},     {150, "2 cents"},         {1000, "10 cents"},       {-4400, "44 cents"},
        {9949, "99 cents"}, {9950, "$1.00"},          {40675, "$4.07"},         {196800, "$19.68"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(per_dollar_text(Money::from_units(c.units)), QString::fromLatin1(c.shown))
            << c.units;
    // The direction comes from the sign of the gain, and zero has a phrase of its own instead of
    // an amount.
    EXPECT_EQ(gain_text(Money()), QStringLiteral("breaks even"));
    EXPECT_EQ(gain_text(Money::cents(-44)), QStringLiteral("loses 44 cents per dollar"));
    EXPECT_EQ(gain_text(Money::cents(10)), QStringLiteral("wins 10 cents per dollar"));
    EXPECT_EQ(return_text(Money::from_units(40675)), QStringLiteral("returns $4.07 per dollar"));
}

TEST(ExpectedCost, IsTheShortfallTimesTheWagerAndNeverBelowNothing) {
    EXPECT_EQ(expected_cost(-0.44, -0.54, Money::dollars(10)), Money::dollars(1));
    EXPECT_EQ(expected_cost(0.1, -0.5, Money::dollars(25)), Money::dollars(15));
    EXPECT_EQ(expected_cost(-0.44, -0.4, Money::dollars(10)), Money()); // the better play
    EXPECT_EQ(expected_cost(0.5, 0.5, Money::dollars(10)), Money());
    // The shortfall to the ten-thousandth, then the wager's product rounded by Money.
    EXPECT_EQ(expected_cost(0.0983, 0, Money::cents(1050)), Money::from_units(10322));
}

// The sentence compares the best allowed play with the runner-up, not with the worst. With hit at
// -0.44 and stand at -0.54, the cost named is 10 cents.
TEST(BlackjackAdviceText, LeadsWithThePlayAndTheCostOfTheNextBest) {
    const struct {
        const char* hand;
        const char* up;
        Advice advice;
        Allowed allowed;
        // Covers the wording of the hand as well: soft totals, pairs by rank, a king up card read
        // as a 10, and "an" before 8 and ace.
        const char* sentence;
        std::vector<std::string> lines; // best first
    } cases[] = {
        {"Tc 6d",
         "Ks",
         figures(-0.54, -0.44, -0.88, std::nullopt),
         kStandHit,
         "Hit. Standing on 16 against a 10 costs 10 cents more per dollar.",
         {"Hit: loses 44 cents per dollar", "Stand: loses 54 cents per dollar"}},
        {"Ac 6d",
         "9s",
         figures(-0.12, -0.05, -0.2, std::nullopt),
         kFirstTwo,
         "Hit. Standing on soft 17 against a 9 costs 7 cents more per dollar.",
         {"Hit: loses 5 cents per dollar", "Stand: loses 12 cents per dollar",
          "Double: loses 20 cents per dollar"}},
        {"5c 6d",
         "6s",
         figures(-0.15, 0.3, 0.6, std::nullopt),
         kFirstTwo,
         "Double. Hitting 11 against a 6 costs 30 cents more per dollar.",
         {"Double: wins 60 cents per dollar", "Hit: wins 30 cents per dollar",
          "Stand: loses 15 cents per dollar"}},
        {"8c 8d",
         "Ah",
         figures(-0.66, -0.6, -1.2, -0.35),
         kPair,
         "Split. Hitting a pair of 8s against an ace costs 25 cents more per dollar.",
         {"Split: loses 35 cents per dollar", "Hit: loses 60 cents per dollar",
          "Stand: loses 66 cents per dollar", "Double: loses $1.20 per dollar"}},
        {"Kc Kd",
         "8s",
         figures(0.58, -0.8, -1.6, 0.1),
         kPair,
         "Stand. Splitting a pair of kings against an 8 costs 48 cents more per dollar.",
         {"Stand: wins 58 cents per dollar", "Split: wins 10 cents per dollar",
          "Hit: loses 80 cents per dollar", "Double: loses $1.60 per dollar"}},
        // Equal figures keep the order of the controls; a cost of nothing is said so.
        {"Tc 2d 4h",
         "7s",
         figures(-0.4, -0.4, std::nullopt, std::nullopt),
         kStandHit,
         "Stand. Hitting 16 against a 7 costs no money more per dollar.",
         {"Stand: loses 40 cents per dollar", "Hit: loses 40 cents per dollar"}},
        // The double the advice weighs but the round no longer allows is left out.
        {"2c 9d",
         "5s",
         figures(-0.2, 0.1, 0.25, std::nullopt),
         kStandHit,
         "Hit. Standing on 11 against a 5 costs 30 cents more per dollar.",
         {"Hit: wins 10 cents per dollar", "Stand: loses 20 cents per dollar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        const AdviceText text = advice_text(position(c.hand, c.up), c.advice, c.allowed);
        EXPECT_EQ(text.sentence.toStdString(), c.sentence);
        // Stops the test before the loop could index past the lines actually produced.
        ASSERT_EQ(text.lines.size(), c.lines.size());
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            EXPECT_EQ(text.lines[k].text.toStdString(), c.lines[k]);
            // Exactly one line is marked best, even when the first two figures are equal.
            EXPECT_EQ(text.lines[k].best, k == 0);
        }
        const QString spoken = text.spoken();
        EXPECT_TRUE(spoken.startsWith(text.sentence + QLatin1Char(' ')));
        EXPECT_TRUE(
            spoken.contains(QString::fromStdString(c.lines[0]) + QStringLiteral(" (best).")));
        // simplified() trims the ends and collapses runs of white space, so equality means the
        // spoken text has no stray spaces or line breaks.
        EXPECT_EQ(spoken, spoken.simplified());
    }
}

TEST(BlackjackAdviceText, TheExactFiguresOfARealPositionReadAsTheirDifference) {
    const Situation s = position("Tc 6d", "Ks");
    const std::optional<Advice> advice = advise(s);
    ASSERT_TRUE(advice);
    const AdviceText text = advice_text(s, *advice, kFirstTwo);
    // The difference is taken before rounding to the cent. Gains of -0.436 and -0.544 would read
    // as 44 and 54 cents, yet their difference reads as 11 cents, not 10.
    const QString cost =
        per_dollar_text(per_dollar(advice->of(Action::Hit) - advice->of(Action::Stand)));
    EXPECT_EQ(
        text.sentence,
        QStringLiteral("Hit. Standing on 16 against a 10 costs %1 more per dollar.").arg(cost));
}

// A question needs an allowed play whose cost is strictly above the threshold. Standing costs 1000
// units here, so a threshold of 999 asks and one of 10 cents does not.
TEST(TrainerQuestion, AsksOnlyAboveTheThresholdAndNamesBothPlays) {
    const Advice a = figures(-0.54, -0.44, -0.88, std::nullopt);
    const struct {
        Action chosen;
        Money threshold;
        const char* text; // nullptr: no question
        // Compared only when a question is expected; in the nullptr rows it has no effect.
        Action best;
    } cases[] = {
        {Action::Stand, Money::cents(1),
         "Standing costs 10 cents per dollar more than hitting. Stand anyway?", Action::Hit},
        {Action::Stand, Money::from_units(999),
         "Standing costs 10 cents per dollar more than hitting. Stand anyway?", Action::Hit},
        {Action::Stand, Money::cents(10), nullptr, Action::Hit}, // by no more than the threshold
        {Action::Hit, Money::cents(1), nullptr, Action::Hit},    // the best play
        {Action::Double, Money::cents(1),
         "Doubling costs 44 cents per dollar more than hitting. Double anyway?", Action::Hit},
        {Action::Split, Money(), nullptr, Action::Hit}, // not allowed
    };
    for (const auto& c : cases) {
        const auto q = trainer_question(a, kFirstTwo, c.chosen, c.threshold);
        SCOPED_TRACE(play_word(c.chosen).toStdString());
        if (!c.text) {
            EXPECT_FALSE(q);
            continue;
        }
        ASSERT_TRUE(q);
        EXPECT_EQ(q->text.toStdString(), c.text);
        EXPECT_EQ(q->chosen, c.chosen);
        EXPECT_EQ(q->best, c.best);
    }
    EXPECT_EQ(play_name(Action::Stand), QStringLiteral("Stand"));
    EXPECT_EQ(play_name(Action::Double), QStringLiteral("Double"));
}

TEST(PlayDecision, KeepsBothPlaysInTheHistorysWordsAndTheCostForTheWager) {
    // Split has the best figure here, so the set of allowed plays decides whether it or hit is the
    // yardstick.
    const Advice a = figures(-0.54, -0.44, -0.88, -0.3);
    // The shortfall is -0.30 minus -0.54, or 0.24, which on 10 dollars is 2.40.
    EXPECT_EQ(play_decision(a, kPair, Action::Stand, Money::dollars(10)),
              (PlayDecision{QStringLiteral("stand"), QStringLiteral("split"), Money::cents(240)}));
    // Choosing the best play still yields a decision, with the same word twice and a cost of zero.
    EXPECT_EQ(play_decision(a, kPair, Action::Split, Money::dollars(10)),
              (PlayDecision{QStringLiteral("split"), QStringLiteral("split"), Money()}));
    // Without the split the best play is hit.
    EXPECT_EQ(play_decision(a, kFirstTwo, Action::Double, Money::dollars(5)),
              (PlayDecision{QStringLiteral("double"), QStringLiteral("hit"), Money::cents(220)}));
}

} // namespace
} // namespace jkv::blackjack
