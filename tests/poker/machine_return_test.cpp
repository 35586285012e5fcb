// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/machine_return.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

using jkv::poker::Hand;
using jkv::poker::Int128;
using jkv::poker::kHandKinds;
using jkv::poker::PayTable;

PayTable table(std::array<std::int64_t, 9> pays) {
    return PayTable{pays};
}

const PayTable kNineSix = table({800, 50, 25, 9, 6, 4, 3, 2, 1});
const PayTable kEightFive = table({800, 50, 25, 8, 5, 4, 3, 2, 1});

// The place of a sorted five-card deal among all of them (combinatorial numbering).
int deal_index(const std::array<std::uint8_t, 5>& d) {
    auto choose = [](int n, int k) {
        long long c = 1;
        for (int i = 0; i < k; ++i)
            c = c * (n - i) / (i + 1);
        return static_cast<int>(c);
    };
    int index = 0;
    for (int j = 0; j < 5; ++j)
        index += choose(d[static_cast<std::size_t>(j)], j + 1);
    return index;
}

TEST(PokerMachine, DealClassesCoverEveryDealOnce) {
    // Every renaming of the suits of each class's deal: the deals they make are the class, as
    // many as its weight, and no deal belongs to two classes.
    std::vector<int> owner(2'598'960, -1);
    const auto classes = jkv::poker::deal_classes();
    std::uint64_t deals = 0;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        std::array<int, 4> perm{0, 1, 2, 3};
        std::uint32_t members = 0;
        do {
            std::array<std::uint8_t, 5> image{};
            for (std::size_t i = 0; i < 5; ++i) {
                const int c = classes[k].codes[i];
                image[i] =
                    static_cast<std::uint8_t>(13 * perm[static_cast<std::size_t>(c / 13)] + c % 13);
            }
            std::sort(image.begin(), image.end());
            int& o = owner[static_cast<std::size_t>(deal_index(image))];
            if (o == static_cast<int>(k))
                continue;
            ASSERT_EQ(o, -1) << "a deal in two classes";
            o = static_cast<int>(k);
            ++members;
        } while (std::next_permutation(perm.begin(), perm.end()));
        EXPECT_EQ(classes[k].weight, members);
        deals += members;
    }
    EXPECT_EQ(deals, 2'598'960u);
    EXPECT_EQ(std::count(owner.begin(), owner.end(), -1), 0);
}

// The published figure for nine-six jacks or better under best play.
TEST(PokerMachine, NineSixJacksOrBetterReturns99_5439Percent) {
    const auto f = jkv::poker::analyse_machine(kNineSix);
    EXPECT_EQ(f.classes, 134'459);
    EXPECT_NEAR(f.expected_return() * 100, 99.5439, 0.00005);

    // The final hands of best play are every deal once, and paid they give the return.
    Int128 all = 0;
    Int128 paid = 0;
    for (int h = 0; h < kHandKinds; ++h) {
        all += f.finals[static_cast<std::size_t>(h)];
        paid += f.finals[static_cast<std::size_t>(h)] * kNineSix.of(static_cast<Hand>(h));
    }
    EXPECT_TRUE(all == f.denominator);
    EXPECT_TRUE(paid == f.total);
    // A royal flush about once in 40,000 hands under best play.
    EXPECT_NEAR(1 / f.frequency(Hand::royal_flush), 40'391, 50);
}

TEST(PokerMachine, ThisMachinesTableIsFiveTimesEightFive) {
    // The machine pays five times the eight-five table per dollar: the same best holds, five
    // times the return (97.2984 % for eight-five, published).
    const auto eight_five = jkv::poker::analyse_machine(kEightFive);
    EXPECT_NEAR(eight_five.expected_return() * 100, 97.2984, 0.00005);
    const auto machine = jkv::poker::analyse_machine();
    EXPECT_TRUE(machine.total == 5 * eight_five.total);
    EXPECT_TRUE(machine.finals == eight_five.finals);
}

TEST(PokerMachine, OneThreadGivesTheSameFiguresAndReportsProgressOnTheCaller) {
    std::vector<double> seen;
    const auto caller = std::this_thread::get_id();
    bool elsewhere = false;
    const auto one = jkv::poker::analyse_machine(kNineSix, 1, [&](double done) {
        seen.push_back(done);
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
    });
    const auto many = jkv::poker::analyse_machine(kNineSix, 4, [&](double) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
    });
    EXPECT_TRUE(one.total == many.total);
    EXPECT_TRUE(one.finals == many.finals);
    EXPECT_FALSE(elsewhere);
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

} // namespace
