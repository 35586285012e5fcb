// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/placement.h"
#include "chips/stacks.h"
#include "chips/typed_wager.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace jkv {
namespace {

// Feeds bankrolls, chip indexes, typed answers and drop points to the chip and money rules and
// compares the exact results, with no window open. The rules share one numbering: indexes 0 to 9
// are the white stack, 10 to 19 the red and 20 to 29 the blue, and stack plans, chip use and
// colours are checked against it. Most tests are tables of independent cases, while the debit and
// refund test carries one account from step to step. Amounts are built from dollars, cents or the
// smallest units, so that limits and rounding can be met to the last place.
struct StackCase {
    std::int64_t bankroll_cents;
    int whites, reds, blues;
    int top_white, top_red, top_blue;
};

class StackPlanTest : public ::testing::TestWithParam<StackCase> {};

// The expected counts follow from what a chip needs of the bankroll, which is less than its value
// for red and blue: ten whites at 10, then reds at 20, then blues at 40. So 100 + 200 + 400 = 700
// fills the three stacks, although their chips add up to 850.
TEST_P(StackPlanTest, BuildsTheStacksOfTheBankroll) {
    const StackCase c = GetParam();
    // The bankroll goes in as cents so that a case can lie one cent under a threshold: 699.99
    // gives nine blues where 700 gives ten. 135 and 6165 are the left and top that the chips are
    // laid out from.
    const StackPlan plan = plan_chip_stacks(Money::cents(c.bankroll_cents), 135, 6165);
    int counts[3] = {0, 0, 0};
    // The colour's numeric value is used as the array index, so White, Red and Blue must stay 0, 1
    // and 2 for the counts to be compared with the right fields.
    for (const StackChip& s : plan.chips)
        ++counts[static_cast<int>(s.colour)];
    EXPECT_EQ(counts[0], c.whites);
    EXPECT_EQ(counts[1], c.reds);
    EXPECT_EQ(counts[2], c.blues);
    // A top is an index into the whole run of chips and not a height within its stack. A stack
    // without chips repeats the top of the stack before it, as 115 dollars shows with 9, 9, 9.
    EXPECT_EQ(plan.top_white, c.top_white);
    EXPECT_EQ(plan.top_red, c.top_red);
    EXPECT_EQ(plan.top_blue, c.top_blue);
    EXPECT_EQ(plan.stack_count, c.whites + c.reds + c.blues);
}

// The cases sit on both sides of the steps: 115 is short of the first red at 120, 299.99 is a cent
// short of the tenth red at 300, and 340 is the first blue. A negative bankroll has to behave like
// an empty one.
INSTANTIATE_TEST_SUITE_P(
    Bankrolls, StackPlanTest,
    ::testing::Values(StackCase{1000000, 10, 10, 10, 9, 19, 29}, // the starting 10000
                      StackCase{70000, 10, 10, 10, 9, 19, 29},   // 700 fills all three
                      StackCase{69999, 10, 10, 9, 9, 19, 28},
                      StackCase{11500, 10, 0, 0, 9, 9, 9},   // no red: tops stay at the tenth white
                      StackCase{12000, 10, 1, 0, 9, 10, 10}, // red threshold 20, not 25
                      StackCase{29999, 10, 9, 0, 9, 18, 18},
                      StackCase{34000, 10, 10, 1, 9, 19, 20}, // blue threshold 40, not 50
                      StackCase{1000, 1, 0, 0, 0, 0, 0},
                      StackCase{999, 0, 0, 0, kNoChip, kNoChip,
                                kNoChip}, // below 10: no chip at all
                      StackCase{-50000, 0, 0, 0, kNoChip, kNoChip, kNoChip}));

TEST(StackPlan, LaysTheChipsOutFromTheTemplate) {
    const StackPlan plan = plan_chip_stacks(Money::dollars(10000), 135, 6165);
    // The loop below would pass without checking anything on an empty plan, so the size is
    // asserted first.
    ASSERT_EQ(plan.chips.size(), 30u);
    for (const StackChip& s : plan.chips) {
        SCOPED_TRACE(s.index);
        // The n-th chip of a stack (from 1) lies 75 twips above the one below it.
        if (s.index < 10) {
            EXPECT_EQ(s.colour, ChipColour::White);
            EXPECT_EQ(s.left, 135);
            // Index 0 comes to 6165 - 75 = 6090 and index 9 to 6165 - 750 = 5415: the top falls as
            // the stack grows, since y runs downwards.
            EXPECT_EQ(s.top, 6165 - 75 * (s.index + 1));
        } else if (s.index < 20) {
            EXPECT_EQ(s.colour, ChipColour::Red);
            EXPECT_EQ(s.left, 135 + 350);
            // Subtracting 10 restarts the count within the red stack: index 10 is its first chip,
            // at 6165 - 75 + 150 = 6240.
            EXPECT_EQ(s.top, 6165 - 75 * (s.index + 1 - 10) + 150); // 150 below the white chip
        } else {
            EXPECT_EQ(s.colour, ChipColour::Blue);
            EXPECT_EQ(s.left, 135 + 700);
            EXPECT_EQ(s.top, 6165 - 75 * (s.index + 1 - 20)); // level with the white chip
        }
    }
}

// Using the top chip k makes k - 1 the new top unless k is the first index of its stack. At 10 the
// index below is 9, which belongs to the white stack, so the result has to be kNoChip with a
// rebuild and not 9.
TEST(ChipUse, MovesTheTopDownAndRebuildsAfterTheLastChip) {
    struct Case {
        int k, new_top;
        bool rebuild;
    };
    // Three indexes are tried in a stack: its full top, its second chip and its last one. The
    // second chip (1, 11, 21) still leaves a usable top and must not ask for a rebuild.
    for (const Case c : {Case{9, 8, false}, Case{1, 0, false}, Case{0, kNoChip, true},
                         Case{19, 18, false}, Case{11, 10, false}, Case{10, kNoChip, true},
                         Case{29, 28, false}, Case{21, 20, false}, Case{20, kNoChip, true}}) {
        SCOPED_TRACE(c.k);
        const ChipUse u = chip_use(c.k);
        EXPECT_EQ(u.new_top, c.new_top);
        EXPECT_EQ(u.rebuild, c.rebuild);
    }
}

// The stack colour is read from the index alone, by tens. The pair 9 and 10 holds the border
// between white and red.
TEST(ChipValues, AreTenTwentyFiveAndFifty) {
    EXPECT_EQ(chip_value(ChipColour::White), Money::dollars(10));
    EXPECT_EQ(chip_value(ChipColour::Red), Money::dollars(25));
    EXPECT_EQ(chip_value(ChipColour::Blue), Money::dollars(50));
    EXPECT_EQ(stack_colour(0), ChipColour::White);
    EXPECT_EQ(stack_colour(9), ChipColour::White);
    EXPECT_EQ(stack_colour(10), ChipColour::Red);
    EXPECT_EQ(stack_colour(20), ChipColour::Blue);
}

// A wager placed without chips shows the chips it is made of, the largest value first.
TEST(WagerChips, TakeTheLargestStackValueThatFitsFirst) {
    using C = ChipColour;
    // A larger chip is not given back to make the rest fit better: 30 shows one red and leaves 5
    // over, where three whites would have matched it. For 485, nine blues make 450, a red fits the
    // 35 left, and the pile is then full at ten, so the last 10 shows no white.
    const struct {
        Money amount;
        std::vector<ChipColour> chips;
    } cases[] = {
        {Money::dollars(85), {C::Blue, C::Red, C::White}},
        {Money::dollars(10), {C::White}},
        {Money::dollars(15), {C::White}}, // the 5 left shows no chip
        {Money::dollars(25), {C::Red}},
        {Money::dollars(30), {C::Red}},
        {Money::dollars(50), {C::Blue}},
        {Money::dollars(60), {C::Blue, C::White}},
        {Money::dollars(145), {C::Blue, C::Blue, C::Red, C::White, C::White}},
        {Money::dollars(9), {}},
        {Money(), {}},
        {*Money::parse_leading("35.50"), {C::Red, C::White}},
        // A pile is at most a stack's ten chips: the largest first.
        {Money::dollars(585), std::vector<ChipColour>(10, C::Blue)},
        {Money::dollars(485),
         {C::Blue, C::Blue, C::Blue, C::Blue, C::Blue, C::Blue, C::Blue, C::Blue, C::Blue, C::Red}},
        {Money::dollars(Money::kMaxDollars), std::vector<ChipColour>(10, C::Blue)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wager_chips(c.amount), c.chips) << c.amount.to_text();
}

TEST(TypedWager, ReadsTheLeadingNumberExactly) {
    using K = TypedWager::Kind;
    struct Case {
        // An absent string stands for Cancel and an empty string for an empty answer. They reach
        // the reader as different values and both have to come out as None.
        std::optional<std::string> answer;
        K kind;
        // None and TooLarge carry a zero amount, while Negative keeps the amount that was read, so
        // the kind has to be looked at before the amount is used.
        Money amount;
    };
    // The smallest unit is a ten-thousandth of a dollar, so 1202.0001 is 12020001 units. 0.00005
    // is exactly half a unit and goes to the even 0, but one more non-zero digit far to the right
    // makes it more than half and gives 1 unit.
    const Case cases[] = {
        {std::string("25"), K::Amount, Money::dollars(25)},
        {std::string("12.5"), K::Amount, Money::cents(1250)},
        {std::string(" 30 dollars"), K::Amount, Money::dollars(30)},
        {std::string("0.05"), K::Amount, Money::cents(5)},
        {std::string("0"), K::None, Money()},
        {std::string("0.00001"), K::None, Money()}, // rounds to nothing at the last place
        {std::string(""), K::None, Money()},
        {std::string("abc"), K::None, Money()},
        {std::string("-"), K::None, Money()},
        {std::nullopt, K::None, Money()}, // Cancel
        {std::string("-5"), K::Negative, Money::dollars(-5)},
        {std::string("-0"), K::None, Money()},
        {std::string("100000000000"), K::Amount, Money::dollars(Money::kMaxDollars)},
        {std::string("100000000001"), K::TooLarge, Money()},
        {std::string("99999999999999999999999"), K::TooLarge, Money()},
        {std::string("-99999999999999999999999"), K::TooLarge, Money()},
        // Every digit counts towards the rounding, however far past the last place it is.
        {std::string("0.000050000000000000000001"), K::Amount, Money::from_units(1)},
        {std::string("1202.0000500000000000005"), K::Amount, Money::from_units(12020001)},
        {std::string("0.00005000000000000000000"), K::None, Money()}, // an exact half: to even
        // The exponent applies before the limit is checked.
        {std::string("1000000000000e-5"), K::Amount, Money::dollars(10'000'000)},
        {std::string("10000000000000000000000000e-15"), K::Amount, Money::dollars(10'000'000'000)},
        {std::string("1000000000001e-1"), K::TooLarge, Money()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("<cancel>"));
        const TypedWager w = read_typed_wager(c.answer);
        EXPECT_EQ(w.kind, c.kind);
        EXPECT_EQ(w.amount, c.amount);
    }
}

// A typed wager as a German or French player writes it: the locale's decimal comma as well as
// the point; its grouping only where the groups are whole (a German "1.000" is a thousand, but
// "12.5" keeps its point). The program's own English reads as it always did.
TEST(TypedWager, ReadsTheDecimalSeparatorOfTheLanguageShown) {
    using K = TypedWager::Kind;
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale fr(QLocale::French, QLocale::France);
    // An empty locale selects the plain reading, in which the point is the decimal sign and
    // neither a comma nor a space joins digits.
    const std::optional<QLocale> plain;
    struct Case {
        std::optional<QLocale> locale;
        const char* answer;
        K kind;
        Money amount;
    };
    // The same text may mean different amounts: "1.000" is 1000 in German but 1 in French, where
    // the point can only be a decimal sign, and "10 000" is 10000 in French but 10 in German. A
    // German group needs exactly three digits and a leading part other than 0, hence 0.125 stays a
    // fraction.
    const Case cases[] = {
        {de, "12,5", K::Amount, Money::cents(1250)},
        {fr, "12,5", K::Amount, Money::cents(1250)},
        {plain, "12,5", K::Amount, Money::dollars(12)}, // the comma ends the number, as before
        {de, "12.5", K::Amount, Money::cents(1250)},
        {fr, "12.5", K::Amount, Money::cents(1250)},
        {plain, "12.5", K::Amount, Money::cents(1250)},
        {de, "1.000", K::Amount, Money::dollars(1000)},
        {de, "10.000,50", K::Amount, Money::cents(1000050)},
        {de, "1.000.000", K::Amount, Money::dollars(1000000)},
        {de, "12.50", K::Amount, Money::cents(1250)}, // two decimals are no group
        {de, "0.125", K::Amount, Money::from_units(1250)},
        {de, "1.0000", K::Amount, Money::dollars(1)}, // four digits are no group either
        {fr, "1.000", K::Amount, Money::dollars(1)},
        {plain, "1.000", K::Amount, Money::dollars(1)},
        {fr, "10 000", K::Amount, Money::dollars(10000)},
        {fr, "10\u00a0000", K::Amount, Money::dollars(10000)},
        {fr, "10\u202f000,5", K::Amount, Money::cents(1000050)},
        {de, "10 000", K::Amount, Money::dollars(10)},
        {plain, "10 000", K::Amount, Money::dollars(10)},
        {de, " 30 Dollar", K::Amount, Money::dollars(30)},
        {de, "-2,5", K::Negative, -Money::cents(250)},
        {fr, "0,00001", K::None, Money()},
        {de, ",5", K::Amount, Money::cents(50)},
        {de, "abc", K::None, Money()},
        {fr, ",", K::None, Money()},
        {de, "", K::None, Money()},
        {de, "100.000.000.001", K::TooLarge, Money()},
        {fr, "100000000000,5", K::TooLarge, Money()},
    };
    for (const Case& c : cases) {
        // The answer alone does not identify a case, since "12,5" appears under three readings, so
        // the trace names the locale too.
        SCOPED_TRACE(std::string(c.answer) + " in " +
                     (c.locale ? c.locale->name().toStdString() : "the plain reading"));
        const TypedWager w = read_typed_wager(std::string(c.answer), c.locale);
        EXPECT_EQ(w.kind, c.kind);
        EXPECT_EQ(w.amount, c.amount);
    }
}

// Two sums must stay in range: what lies on the area plus the new wager, and the bankroll less the
// new wager. One dollar on top of the largest amount breaks the first, and one dollar taken from a
// bankroll of minus the largest amount breaks the second. A bankroll of -20 does not stop a wager
// of 30.
TEST(TypedWager, FitsOnlyWithinTheLargestAmount) {
    const Money max = Money::dollars(Money::kMaxDollars);
    EXPECT_TRUE(wager_fits(Money(), Money::dollars(10000), max));
    EXPECT_FALSE(wager_fits(Money::dollars(1), Money::dollars(10000), max));
    EXPECT_FALSE(wager_fits(Money(), -max, Money::dollars(1)));
    EXPECT_TRUE(wager_fits(Money::dollars(25), Money::dollars(-20), Money::dollars(30)));
}

TEST(Bankroll, WinsArePaidUpToTheLargestBankroll) {
    const Money max = kLargestBankroll;
    EXPECT_EQ(max, Money::dollars(Money::kMaxDollars));
    // A win divides into what reaches the bankroll and what is unpaid. With 50 of room, a win of
    // 80 brings the bankroll to the cap and leaves 30.
    struct Case {
        Money bankroll, win, after, unpaid;
    } cases[] = {
        {Money::dollars(10000), Money::dollars(50), Money::dollars(10050), Money()},
        {max - Money::dollars(50), Money::dollars(50), max, Money()},
        {max - Money::dollars(50), Money::dollars(80), max, Money::dollars(30)},
        {max, Money::cents(1), max, Money::cents(1)},
        {-max, Money::dollars(50), -max + Money::dollars(50), Money()},
        {Money::dollars(5), Money(), Money::dollars(5), Money()},
        // Products of the largest wager, far beyond the bankroll's room, still come out exact.
        {max - Money::dollars(1), max * 800, max, max * 800 - Money::dollars(1)},
    };
    // Every case goes through the free function and then through a fresh Bankroll, so that the
    // account cannot drift from the calculation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bankroll.to_text() + " + " + c.win.to_text());
        const BankrollPayment p = pay_into_bankroll(c.bankroll, c.win);
        EXPECT_EQ(p.bankroll, c.after);
        EXPECT_EQ(p.unpaid, c.unpaid);
        // The account pays the same and reports the win, what the cap kept out and the balance.
        Bankroll account(c.bankroll);
        EXPECT_EQ(account.credit(c.win), (Paid{c.win, c.unpaid, c.after}));
        EXPECT_EQ(account.balance(), c.after);
    }
    EXPECT_EQ(
        bankroll_cut_text(Money::dollars(30)),
        "The bankroll is full at 100000000000 dollars. 30 dollars of this win were not paid.");
}

// Stakes are taken whole and a stake taken back comes back whole, even past the largest bankroll.
TEST(Bankroll, DebitsAndRefundsAreExact) {
    Bankroll account;
    EXPECT_EQ(account.balance(), Money::dollars(10000));
    // Debiting 12.50 from the starting 10000 reports the charge together with the new balance,
    // 9987.50. The refund of the same amount must then restore 10000 with nothing unpaid.
    EXPECT_EQ(account.debit(Money::cents(1250)),
              (Charged{Money::cents(1250), Money::cents(998750)}));
    EXPECT_EQ(account.refund(Money::cents(1250)),
              (Paid{Money::cents(1250), Money(), Money::dollars(10000)}));
    // Unlike a win, a refund is not tested against the cap by overshooting here: 30 leaves a full
    // bankroll and the same 30 comes back, which must end exactly at the cap.
    account.reset(kLargestBankroll);
    account.debit(Money::dollars(30));
    EXPECT_EQ(account.refund(Money::dollars(30)).bankroll, kLargestBankroll);
    account.reset(Money::dollars(5));
    // A debit may take the bankroll below zero: 5 - 25 = -20. Nothing here refuses a stake because
    // the money is short.
    EXPECT_EQ(account.debit(Money::dollars(25)).bankroll, Money::dollars(-20));
    account.reset();
    EXPECT_EQ(account.balance(), kStartingBankroll);
    // Beyond what an amount can hold, a debit throws and leaves the bankroll as it was.
    account.reset(-Money::from_units(std::numeric_limits<std::int64_t>::max()));
    // The balance is one unit above the lowest 64-bit value, so taking 10000 more units cannot be
    // represented and would wrap without the check.
    EXPECT_THROW(account.debit(Money::dollars(1)), std::overflow_error);
    EXPECT_EQ(account.balance(), -Money::from_units(std::numeric_limits<std::int64_t>::max()));
}

// The pieces are joined without trimming or adding spaces: the slot argument brings its own
// leading space, and the two prompts differ in the space after "dollars." and around the line
// break. Without an argument the card table prompt uses its general opening sentence.
TEST(TypedWager, PromptTextsJoinTheirPieces) {
    EXPECT_EQ(wager_prompt_text(" the SLOT or"),
              "Enter your wager in dollars.You may also place a bet by 'DRAGGING' a TOP CHIP "
              "into the SLOT or 'DOUBLE CLICKING' a TOP CHIP. \r\nWhite = 10; Red = 25; Blue = 50");
    EXPECT_EQ(card_table_wager_prompt_text("Enter your wager on a TIE in dollars."),
              "Enter your wager on a TIE in dollars. You may also place a bet by 'DRAGGING' a "
              "TOP CHIP into the WAGER AREA or 'DOUBLE CLICKING' a TOP CHIP.\r\n White = 10; "
              "Red = 25; Blue = 50");
    EXPECT_EQ(card_table_wager_prompt_text(),
              "Enter your wager in dollars. You may also place a bet by 'DRAGGING' a "
              "TOP CHIP into the WAGER AREA or 'DOUBLE CLICKING' a TOP CHIP.\r\n White = 10; "
              "Red = 25; Blue = 50");
}

TEST(Placement, SlotChipsCentreOnTheDropAndUseTheWidthTwice) {
    // The rectangle is given as left, top, width and height in twips, and is wider (870) than it
    // is high (675), so the test can tell which side a fraction was applied to.
    const TwipsRect bet{4530, 0, 870, 675};
    const TwipsPoint d = slot_drop_position(bet, {400, 300});
    EXPECT_DOUBLE_EQ(d.x, 4530 + 400 - 250);
    EXPECT_DOUBLE_EQ(d.y, 0 + 300 - 250);
    const TwipsPoint low = slot_double_click_position(bet, 0.5, 0.2); // 174 raised to 300
    EXPECT_DOUBLE_EQ(low.x, 4530 + 435);
    EXPECT_DOUBLE_EQ(low.y, 300);
    // The height fraction is applied to the width: 0.9 * 870 = 783, where the height would have
    // given 607.5.
    const TwipsPoint high = slot_double_click_position(bet, 0.0, 0.9); // 0.9 of the width
    EXPECT_DOUBLE_EQ(high.y, 0.9 * 870);
}

TEST(Placement, CardTableDropsKeepBelowTheCaption) {
    const TwipsRect area{1245, 2145, 1470, 1455};
    // The drop's y of 100 is raised to 600 before the chip's offset of 300 is taken off, giving
    // 2145 + 600 - 300 = 2445. A y of 1000 is already below that limit and is kept.
    const TwipsPoint near_top = card_drop_position(area, {700, 100});
    EXPECT_DOUBLE_EQ(near_top.x, 1245 + 700 - 250);
    EXPECT_DOUBLE_EQ(near_top.y, 2145 + 600 - 300);
    const TwipsPoint low = card_drop_position(area, {700, 1000});
    EXPECT_DOUBLE_EQ(low.y, 2145 + 1000 - 300);
    const TwipsRect player{3480, 2880, 2475, 1155};
    // The position starts at the wager area but is scaled by the size of the second rectangle.
    // Here y would be 0.6 * 0.1 * 1155 = 69.3 and is raised to 300; with 0.9 it is 623.7 and
    // stays.
    const TwipsPoint dc = card_double_click_position(area, player, 0.5, 0.1);
    EXPECT_DOUBLE_EQ(dc.x, 1245 + 0.6 * 0.5 * 2475);
    EXPECT_DOUBLE_EQ(dc.y, 2145 + 300);
    const TwipsPoint dc2 = card_double_click_position(area, player, 0.0, 0.9);
    EXPECT_DOUBLE_EQ(dc2.y, 2145 + 0.6 * 0.9 * 1155);
}

} // namespace
} // namespace jkv
