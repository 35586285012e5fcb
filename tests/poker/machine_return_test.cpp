#include "poker/machine_return.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

// The smallest of the 24 suit renamings of a deal, as a sorted code list.
std::array<std::uint8_t, 5> smallest_renaming(const std::array<int, 5>& deal) {
    std::array<int, 4> perm{0, 1, 2, 3};
    std::array<std::uint8_t, 5> best{255, 255, 255, 255, 255};
    do {
        std::array<std::uint8_t, 5> image{};
        for (int i = 0; i < 5; ++i) {
            const int c = deal[static_cast<std::size_t>(i)];
            image[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(13 * perm[static_cast<std::size_t>(c / 13)] + c % 13);
        }
        std::sort(image.begin(), image.end());
        best = std::min(best, image);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return best;
}

TEST(PokerMachine, DealClassesCoverEveryDealOnce) {
    // Each deal's class found by trying every renaming of its suits, and how many deals share it.
    std::vector<std::array<std::uint8_t, 5>> keys;
    keys.reserve(2'598'960);
    std::array<int, 5> h{};
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4])
                        keys.push_back(smallest_renaming(h));
    std::sort(keys.begin(), keys.end());
    std::map<std::array<std::uint8_t, 5>, std::uint32_t> members;
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i;
        while (j < keys.size() && keys[j] == keys[i])
            ++j;
        members[keys[i]] = static_cast<std::uint32_t>(j - i);
        i = j;
    }

    const auto classes = jkv::poker::deal_classes();
    ASSERT_EQ(classes.size(), members.size());
    std::uint64_t deals = 0;
    for (const auto& c : classes) {
        const std::array<int, 5> codes{c.codes[0], c.codes[1], c.codes[2], c.codes[3], c.codes[4]};
        const auto found = members.find(smallest_renaming(codes));
        ASSERT_NE(found, members.end());
        EXPECT_EQ(c.weight, found->second);
        members.erase(found); // a second deal of the same class would now fail
        deals += c.weight;
    }
    EXPECT_EQ(deals, 2'598'960u);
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
