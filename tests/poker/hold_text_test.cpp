// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_text.h"
#include "support/cards.h"

#include <gtest/gtest.h>

namespace jkv::poker {
namespace {

// Checks the words and figures of the hold advice without a window. Card names become a hand of
// five codes, advise_hold works out the returns, and the functions under test turn hand, advice
// and a hold mask into names, ranked lines, the trainer's question or the entry for the record. In
// a mask, bit 0 stands for the first card.
std::array<int, 5> dealt(const char* names) {
    const auto c = testing::cards(names);
    return {c[0], c[1], c[2], c[3], c[4]};
}

TEST(HoldText, NamesTheHeldCardsAsTheHistoryWritesThem) {
    const auto hand = dealt("Ah Kh Th Jh 2c");
    // An empty hold has two wordings: "none" from hold_word, which the record also keeps, and "no
    // card" from hold_name.
    EXPECT_EQ(hold_word(hand, 0), QStringLiteral("none"));
    EXPECT_EQ(hold_name(hand, 0), QStringLiteral("no card"));
    // The ten is scripted as "Th" but written "10H".
    EXPECT_EQ(hold_word(hand, 0b01111), QStringLiteral("AH KH 10H JH"));
    // Bits 0 and 4 pick the first and last cards.
    EXPECT_EQ(hold_word(hand, 0b10001), QStringLiteral("AH 2C"));
}

TEST(HoldText, RanksEveryHoldAndLeadsWithTheBest) {
    const struct {
        const char* hand;
        // Zero means that all five cards are thrown away, and has a sentence of its own.
        unsigned marks; // the player's hold
        const char* sentence_start;
    } cases[] = {
        {"Ah Kh Qh Jh 2c", 0b11111, "Hold AH KH QH JH. Your hold, AH KH QH JH 2C, returns "},
        {"Ah Kh Qh Jh 2c", 0b01111, "Hold AH KH QH JH. The next best hold, "},
        {"9c 9d Ks 4h 2c", 0b00011, "Hold 9C 9D. The next best hold, "},
        {"9c 9d Ks 4h 2c", 0, "Hold 9C 9D. Drawing five new cards returns "},
        {"2c 7d 9s 4h Jc", 0b10000, "Hold JC. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence_start);
        const auto hand = dealt(c.hand);
        const HoldAdvice advice = advise_hold(hand);
        const std::array<unsigned, 32> ranked = ranked_holds(advice);
        EXPECT_EQ(ranked[0], advice.best_mask);
        // Neighbours may be equal, since different holds can return the same.
        for (std::size_t k = 1; k < ranked.size(); ++k)
            EXPECT_GE(advice.of(ranked[k - 1]).expected_return(),
                      advice.of(ranked[k]).expected_return());
        const AdviceText text = hold_advice_text(hand, advice, c.marks);
        EXPECT_TRUE(text.sentence.startsWith(QString::fromLatin1(c.sentence_start)))
            << text.sentence.toStdString();
        // The panel's text lists the top five of the 32 holds.
        ASSERT_EQ(text.lines.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            const unsigned mask = ranked[k];
            const QString what = mask == 0 ? QStringLiteral("Draw five")
                                           : QStringLiteral("Hold ") + hold_name(hand, mask);
            EXPECT_EQ(text.lines[k].text,
                      what + QStringLiteral(": ") +
                          return_text(per_dollar(advice.of(mask).expected_return())));
            // The flag belongs to the first line alone, whatever the player holds.
            EXPECT_EQ(text.lines[k].best, k == 0);
        }
    }
}

TEST(HoldText, TheTrainerAsksAboveTheThresholdAndTheRecordKeepsTheCost) {
    const auto hand = dealt("Ah Kh Qh Jh 2c");
    const HoldAdvice advice = advise_hold(hand);
    const double shortfall = advice.shortfall(0b11111);
    // Makes sure that the one-cent threshold below is really exceeded.
    ASSERT_GT(shortfall, 0.01);
    const auto q = hold_question(hand, advice, 0b11111, Money::cents(1));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text,
              QStringLiteral("Holding AH KH QH JH 2C costs %1 per dollar more than holding "
                             "AH KH QH JH. Draw anyway?")
                  .arg(per_dollar_text(per_dollar(shortfall))));
    EXPECT_EQ(q->chosen_button, QStringLiteral("Hold AH KH QH JH 2C"));
    EXPECT_EQ(q->best_button, QStringLiteral("Hold AH KH QH JH"));
    EXPECT_EQ(q->best, 0b01111u);
    EXPECT_FALSE(hold_question(hand, advice, 0b01111, Money::cents(1))); // the best hold
    // A threshold equal to the shortfall asks nothing: the cost has to be above it.
    EXPECT_FALSE(hold_question(hand, advice, 0b11111, per_dollar(shortfall)));

    // The cost kept is for the whole wager of ten dollars, whereas the question above speaks of
    // one dollar.
    EXPECT_EQ(
        hold_decision(hand, advice, 0b11111, Money::dollars(10)),
        (HoldDecision{QStringLiteral("AH KH QH JH 2C"), QStringLiteral("AH KH QH JH"),
                      expected_cost(advice.best().expected_return(),
                                    advice.of(0b11111).expected_return(), Money::dollars(10))}));
    EXPECT_EQ(hold_decision(hand, advice, 0, Money::dollars(10)).chosen, QStringLiteral("none"));
    // The best hold costs nothing.
    EXPECT_EQ(hold_decision(hand, advice, 0b01111, Money::dollars(10)).cost, Money());
}

} // namespace
} // namespace jkv::poker
