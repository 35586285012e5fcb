// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/machine_return.h"

#include "cards/card.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

namespace jkv::poker {

namespace {

constexpr int kMaxSet = 5;

// Pascal's triangle, filled at compile time. Entries with k above n come out as 0, which set_index
// relies on for low codes; row 0 is treated apart because it has no row before it.
struct Binomials {
    std::array<std::array<std::int32_t, kMaxSet + 1>, kCardCount + 1> c{};
    constexpr Binomials() {
        for (int n = 0; n <= kCardCount; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= kMaxSet; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr Binomials kBinom;

// The place of an ascending set of codes among all sets of its size (combinatorial numbering).
inline int set_index(const int* codes, int n) {
    // The codes must be ascending and distinct. For {0, 2, 3} the sum is C(0,1) + C(2,2) + C(3,3)
    // = 0 + 1 + 1 = 2, the third place after {0, 1, 2} and {0, 1, 3}. A single card's index is its
    // code.
    int index = 0;
    for (int j = 0; j < n; ++j)
        index += kBinom.c[codes[j]][j + 1];
    return index;
}

// A common multiple of C(47, k) for k = 0..5, so that every hold's return is a whole number of
// its parts.
constexpr std::int64_t kCommonDraws = 3LL * 5 * 11 * 23 * 43 * 47;

template <class Count> using Row = std::array<Count, kHandKinds>;

// Full-deck counts by final hand of the five-card hands containing each set of 0..4 cards.
struct SubsetTables {
    std::vector<Row<std::uint8_t>> four;   // at most 48
    std::vector<Row<std::uint16_t>> three; // at most 1176
    std::vector<Row<std::uint16_t>> two;   // at most 19600
    // One card lies in C(51,4) = 249,900 hands, too many for 16 bits.
    std::vector<Row<std::uint32_t>> one;
    Row<std::uint32_t> none{};
};

// Runs work(i) for i = 0 .. items-1 on `threads` threads, the calling thread among them; after
// each item the calling thread finishes, on_caller(items done so far).
template <class Work, class OnCaller>
void share(int items, unsigned threads, const Work& work, const OnCaller& on_caller) {
    // The counter gives each index to exactly one thread, so work may write to storage belonging
    // to its item without a lock. Threads that finish early simply take more items.
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    auto run = [&](bool caller) {
        for (int i = next++; i < items; i = next++) {
            work(i);
            const int d = ++done;
            // Pool threads never call on_caller. The count covers all threads, so the last value
            // passed can be below items when another thread finishes last.
            if (caller)
                on_caller(d);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(run, false);
    run(true);
    // The threads use this function's locals by reference, so they must end before it returns.
    // Joining also makes their results visible to the caller.
    for (auto& t : pool)
        t.join();
}

// Sums the rows of every set one card larger and divides by the number of ways to reach it.
template <class Big, class Small>
void shrink(const std::vector<Row<Big>>& bigger, std::vector<Row<Small>>& smaller, int size) {
    const int count = kBinom.c[kCardCount][size];
    smaller.assign(static_cast<std::size_t>(count), Row<Small>{});
    // Walk the sets of `size` cards in index order.
    std::vector<int> s(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        s[static_cast<std::size_t>(i)] = i;
    // Size 0 works too: there is one empty set with index 0, and its row is built from the 52
    // single-card rows.
    for (int index = 0; index < count; ++index) {
        std::array<std::int64_t, kHandKinds> sum{};
        int extra[kMaxSet];
        for (int c = 0; c < kCardCount; ++c) {
            if (std::find(s.begin(), s.end(), c) != s.end())
                continue;
            int n = 0;
            bool placed = false;
            // Inserts c where it keeps extra ascending, as set_index needs: 7 put into {3, 10}
            // gives {3, 7, 10}. A card above all the others is appended after the loop.
            for (int v : s) {
                if (!placed && c < v) {
                    extra[n++] = c;
                    placed = true;
                }
                extra[n++] = v;
            }
            if (!placed)
                extra[n++] = c;
            const auto& row = bigger[static_cast<std::size_t>(set_index(extra, n))];
            for (int h = 0; h < kHandKinds; ++h)
                sum[h] += row[h];
        }
        auto& out = smaller[static_cast<std::size_t>(set_index(s.data(), size))];
        // A five-card hand containing the set is counted once for each of its 5 - size other
        // cards, so the division is exact. For three cards, 49 larger sets of 48 hands give 2,352,
        // and half of that is 1,176 = C(49,2).
        for (int h = 0; h < kHandKinds; ++h)
            out[h] = static_cast<Small>(sum[h] / (5 - size));
        // Next set in index order: raise the lowest card that can rise, reset those below it.
        for (int j = 0; j < size; ++j) {
            // A card may rise only while it stays below the next one, or below the deck's end for
            // the highest. Thus {0, 1, 3} becomes {0, 2, 3}: 0 is blocked by 1, then 1 rises to 2
            // and the card below starts again at 0.
            const int limit = j + 1 < size ? s[static_cast<std::size_t>(j + 1)] : kCardCount;
            if (s[static_cast<std::size_t>(j)] + 1 < limit) {
                ++s[static_cast<std::size_t>(j)];
                for (int k = 0; k < j; ++k)
                    s[static_cast<std::size_t>(k)] = k;
                break;
            }
        }
    }
}

SubsetTables build_tables(unsigned threads, const std::function<void(double)>& step) {
    SubsetTables t;
    // Sized in advance so that threads fill separate rows and the vector never moves under them.
    t.four.resize(static_cast<std::size_t>(kBinom.c[kCardCount][4]));
    // One item per highest card, the largest share first.
    const int items = kCardCount - 3;
    share(
        items, threads,
        [&](int item) {
            // Item 0 takes highest card 51 with C(51,3) = 20,825 sets, and the last item takes
            // card 3 with a single set. Small items at the end keep the threads from waiting long
            // for one another.
            const int top = kCardCount - 1 - item;
            int s[4];
            s[3] = top;
            for (s[2] = 2; s[2] < top; ++s[2])
                for (s[1] = 1; s[1] < s[2]; ++s[1])
                    for (s[0] = 0; s[0] < s[1]; ++s[0]) {
                        const HandCounts c = count_hands_containing(std::span<const int>(s, 4));
                        auto& row = t.four[static_cast<std::size_t>(set_index(s, 4))];
                        for (int h = 0; h < kHandKinds; ++h)
                            row[h] = static_cast<std::uint8_t>(c[h]);
                    }
        },
        [&](int done) { step(static_cast<double>(done) / items); });
    // Each pass reads the table filled by the one before, so the order is fixed.
    shrink(t.four, t.three, 3);
    shrink(t.three, t.two, 2);
    shrink(t.two, t.one, 1);
    std::vector<Row<std::uint32_t>> none;
    shrink(t.one, none, 0);
    t.none = none[0];
    return t;
}

// The best hold of one deal (codes ascending): its exact total, draws and final counts.
struct BestHold {
    std::int64_t total = 0;
    std::int64_t draws = 1;
    std::array<std::int32_t, kHandKinds> counts{};
};

BestHold best_hold(const SubsetTables& t, const std::array<std::uint8_t, 5>& deal,
                   const PayTable& pays) {
    // Bit i of the index m means that card i of the deal is held. At first c[m] counts the
    // full-deck hands containing the held cards, including hands that also contain discards.
    std::array<std::array<std::int32_t, kHandKinds>, 32> c;
    for (unsigned m = 0; m < 32; ++m) {
        int s[5];
        int n = 0;
        for (int i = 0; i < 5; ++i)
            if (m & (1u << i))
                s[n++] = deal[static_cast<std::size_t>(i)];
        auto copy = [&](const auto& row) {
            for (int h = 0; h < kHandKinds; ++h)
                c[m][h] = static_cast<std::int32_t>(row[h]);
        };
        switch (n) {
        case 0:
            copy(t.none);
            break;
        case 1:
            copy(t.one[static_cast<std::size_t>(s[0])]);
            break;
        case 2:
            copy(t.two[static_cast<std::size_t>(set_index(s, 2))]);
            break;
        case 3:
            copy(t.three[static_cast<std::size_t>(set_index(s, 3))]);
            break;
        case 4:
            copy(t.four[static_cast<std::size_t>(set_index(s, 4))]);
            break;
        default:
            c[m].fill(0);
            c[m][static_cast<std::size_t>(hand_of(std::span<const int>(s, 5)))] = 1;
            break;
        }
    }
    // Removes the hands that contain a discarded card, one card at a time, leaving only real draws
    // from the other 47. A hold of four goes from 48 to 48 - 1 = 47, and a hold of three from
    // 1,176 to 1,176 - 2 * 48 + 1 = 1,081 = C(47,2). Working in place is fine, since rows with the
    // current bit set are not changed during its pass.
    for (unsigned bit = 1; bit < 32; bit <<= 1)
        for (unsigned m = 0; m < 32; ++m)
            if (!(m & bit))
                for (int h = 0; h < kHandKinds; ++h)
                    c[m][h] -= c[m | bit][h];

    BestHold best;
    // A negative total means no hold has been taken yet, so the first is accepted even if it pays
    // nothing.
    best.total = -1;
    for (unsigned m = 0; m < 32; ++m) {
        std::int64_t total = 0;
        for (int h = 0; h < kHandKinds; ++h)
            total += c[m][h] * pays.of(static_cast<Hand>(h));
        const std::int64_t draws = draws_of(5 - std::popcount(m));
        // Holds differ in their number of draws, so totals are compared together with their draws
        // and not alone.
        if (best.total < 0 || returns_more(total, draws, best.total, best.draws)) {
            best.total = total;
            best.draws = draws;
            best.counts = c[m];
        }
    }
    return best;
}

} // namespace

std::vector<DealClass> deal_classes() {
    // A deal is four rank sets, one a suit. Renaming suits permutes the sets, so each class has
    // one member whose sets are in falling order (by size, then by mask).
    std::array<std::vector<unsigned>, 6> by_size;
    // One bit for each rank of a suit. Mask 0 is kept, as a deal may lack a suit.
    for (unsigned mask = 0; mask < (1u << 13); ++mask)
        if (std::popcount(mask) <= 5)
            by_size[static_cast<std::size_t>(std::popcount(mask))].push_back(mask);
    // The size sits above the 13 mask bits, so it decides first: a two-card mask of 3 gives 16,387
    // and beats the one-card mask 4,096 with 12,288.
    auto key = [](unsigned mask) {
        return (static_cast<unsigned>(std::popcount(mask)) << 13) | mask;
    };

    std::vector<DealClass> classes;
    std::array<unsigned, 4> sets{};
    auto emit = [&] {
        DealClass d{};
        int n = 0;
        for (int s = 0; s < 4; ++s)
            for (int r = 0; r < 13; ++r)
                if (sets[static_cast<std::size_t>(s)] & (1u << r))
                    d.codes[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(13 * s + r);
        std::sort(d.codes.begin(), d.codes.end());
        // 24 renamings, less those that swap equal sets.
        int weight = 24;
        // Equal sets are neighbours because the keys never rise from suit to suit. A flush has one
        // set of five and three empty ones, so 24 / 2 / 3 = 4 deals.
        for (int i = 0; i < 4;) {
            int j = i;
            while (j < 4 && sets[static_cast<std::size_t>(j)] == sets[static_cast<std::size_t>(i)])
                ++j;
            for (int f = 2; f <= j - i; ++f)
                weight /= f;
            i = j;
        }
        d.weight = static_cast<std::uint32_t>(weight);
        classes.push_back(d);
    };
    // Picks one rank set per suit with keys that never rise, and emits the deal only if exactly
    // five cards were used. The lambda receives itself as an argument in order to recurse, and the
    // starting limit of ~0u lets the first suit take any set.
    auto choose_set = [&](auto& self, int suit, int left, unsigned limit_key) -> void {
        if (suit == 4) {
            if (left == 0)
                emit();
            return;
        }
        for (int size = std::min(left, static_cast<int>(limit_key >> 13)); size >= 0; --size)
            for (unsigned mask : by_size[static_cast<std::size_t>(size)]) {
                if (key(mask) > limit_key)
                    continue;
                sets[static_cast<std::size_t>(suit)] = mask;
                self(self, suit + 1, left - size, key(mask));
            }
    };
    choose_set(choose_set, 0, 5, ~0u);
    return classes;
}

MachineFigures analyse_machine(const PayTable& pays, unsigned threads, const Progress& progress) {
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    // The tables take about a fifth of the time, the deals the rest.
    constexpr double kTableShare = 0.2;
    auto report = [&](double share) {
        // Calling an empty std::function would throw, so a caller without a progress function is
        // skipped.
        if (progress)
            progress(share);
    };
    report(0);
    const SubsetTables tables =
        build_tables(threads, [&](double done) { report(done * kTableShare); });
    const std::vector<DealClass> classes = deal_classes();

    constexpr int kChunk = 512;
    // Rounded up so the remainder gets a chunk: 134,459 classes make 263 chunks, the last holding
    // 315.
    const int chunks = static_cast<int>((classes.size() + kChunk - 1) / kChunk);
    // Each chunk adds into its own part, which needs no lock, and integer sums give the same
    // result for any number of threads.
    std::vector<MachineFigures> parts(static_cast<std::size_t>(chunks));
    share(
        chunks, threads,
        [&](int chunk) {
            MachineFigures& part = parts[static_cast<std::size_t>(chunk)];
            const std::size_t end =
                std::min(classes.size(), static_cast<std::size_t>(chunk + 1) * kChunk);
            for (std::size_t i = static_cast<std::size_t>(chunk) * kChunk; i < end; ++i) {
                const BestHold b = best_hold(tables, classes[i].codes, pays);
                // Brings the hold to the common denominator without a remainder, then counts it
                // for the whole class. With two cards drawn, each draw stands for 7,669,695 /
                // 1,081 = 7,095 parts.
                const Int128 parts_per_draw = kCommonDraws / b.draws * classes[i].weight;
                part.total += parts_per_draw * b.total;
                for (int h = 0; h < kHandKinds; ++h)
                    part.finals[h] += parts_per_draw * b.counts[h];
            }
        },
        [&](int done) { report(kTableShare + (1 - kTableShare) * done / chunks); });

    MachineFigures figures;
    for (const MachineFigures& p : parts) {
        figures.total += p.total;
        for (int h = 0; h < kHandKinds; ++h)
            figures.finals[h] += p.finals[h];
    }
    figures.denominator = static_cast<Int128>(kCommonDraws) * kDeals;
    figures.classes = static_cast<std::int64_t>(classes.size());
    report(1);
    return figures;
}

} // namespace jkv::poker
