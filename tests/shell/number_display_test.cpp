// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/number_display.h"

#include "shell/money.h"

#include <gtest/gtest.h>
#include <string>

namespace jkv {
namespace {

// Puts the plain format back after a case.
struct DisplayLocaleGuard {
    // The locale is set without any handle, so it would stay in force for later tests in the same
    // process. A destructor also runs when a test body is left early.
    ~DisplayLocaleGuard() { set_display_locale(std::nullopt); }
};

// Language and country are both named, so the expected texts do not depend on the locale of the
// machine.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);

// The French group separator is the locale's own narrow no-break space.
QString fr(const char* text) {
    // The underscore keeps the separator visible in the source: "10_000" becomes 10, U+202F, 000.
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x202f));
}
// Between a number and its percent sign, a no-break space.
QString nb(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00a0));
}

// The plain format, chosen by an empty locale, does not group digits, while German and French
// group by threes. No format pads the fraction: 12.50 dollars appear as 12.5 or 12,5.
TEST(NumbersOnScreen, AmountsTakeTheSeparatorsOfTheLanguageShown) {
    DisplayLocaleGuard guard;
    struct Case {
        Money amount;
        const char* english; // exactly as the program has always written it
        const char* german;
        QString french;
    } cases[] = {
        {Money::dollars(10000), "10000", "10.000", fr("10_000")},
        {Money::dollars(1000), "1000", "1.000", fr("1_000")},
        {Money::dollars(999), "999", "999", fr("999")},
        {Money::cents(1250), "12.5", "12,5", fr("12,5")},
        {Money::from_units(5), "0.0005", "0,0005", fr("0,0005")},
        {Money(), "0", "0", fr("0")},
        {-Money::cents(1234567), "-12345.67", "-12.345,67", fr("-12_345,67")},
        {Money::dollars(Money::kMaxDollars), "100000000000", "100.000.000.000",
         fr("100_000_000_000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        // The previous row left the French locale set, so the plain one has to be chosen again.
        set_display_locale(std::nullopt);
        EXPECT_EQ(display_amount(c.amount), QString::fromUtf8(c.english));
        // Ties the plain display to Money's own text, so that the two cannot drift apart.
        EXPECT_EQ(display_amount(c.amount).toStdString(), c.amount.to_text());
        set_display_locale(kGerman);
        EXPECT_EQ(display_amount(c.amount), QString::fromUtf8(c.german));
        set_display_locale(kFrench);
        EXPECT_EQ(display_amount(c.amount), c.french);
    }
}

// The second argument of display_percent and display_decimal is the number of places. Percentages
// are padded to it, so 12.5 gives "12.50", and decimals are rounded to it, so 0.94721 gives
// 0.9472. Amounts still drop their trailing zeros.
TEST(NumbersOnScreen, WholeNumbersPercentagesAndFractionsFollowTheLanguageToo) {
    DisplayLocaleGuard guard;
    struct Case {
        std::optional<QLocale> locale;
        // The two text forms start with an ordinary blank in each locale; the French separator is
        // used only between digit groups.
        QString integer, percent, decimal, amount_text, number_text;
    } cases[] = {
        {std::nullopt, "10000", "12.50 %", "0.9472", " 12.5", " 10000"},
        {kGerman, "10.000", nb("12,50_%"), "0,9472", " 12,5", " 10.000"},
        {kFrench, fr("10_000"), nb("12,50_%"), "0,9472", " 12,5", fr(" 10_000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale ? c.locale->name().toStdString() : "plain");
        set_display_locale(c.locale);
        EXPECT_EQ(display_integer(10000), c.integer);
        EXPECT_EQ(display_percent(12.5, 2), c.percent);
        EXPECT_EQ(display_decimal(0.94721, 4), c.decimal);
        EXPECT_EQ(QString::fromStdString(display_amount_text(Money::cents(1250))), c.amount_text);
        EXPECT_EQ(QString::fromStdString(display_number_text(10000)), c.number_text);
    }
    // Negative figures carry their sign and no blank, as number_text writes them.
    set_display_locale(kGerman);
    // The sign takes the place of the blank, and grouping still applies to the digits behind it.
    EXPECT_EQ(display_number_text(-1500), "-1.500");
    EXPECT_EQ(display_amount_text(-Money::cents(250)), "-2,5");
}

} // namespace
} // namespace jkv
