// SPDX-License-Identifier: GPL-3.0-or-later
// The exact advice for one blackjack decision from a full deck, against the simplest figure it
// is built from: the dealer's odds for the deck, run in the same process.
#include "blackjack/advice.h"

#include <benchmark/benchmark.h>

namespace {

// Codes: 13 * suit + rank - 1; clubs 0-12, diamonds 13-25, hearts 26-38, spades 39-51.
constexpr int kClubs = 0;
constexpr int kDiamonds = 13;
constexpr int kSpades = 39;

jkv::blackjack::Situation deal(int up_rank, int first_rank, int second_rank) {
    jkv::blackjack::Situation s;
    s.up_card = kSpades + up_rank - 1;
    s.hand = {kClubs + first_rank - 1, kDiamonds + second_rank - 1};
    return s;
}

void run(benchmark::State& state, const jkv::blackjack::Situation& s) {
    for (auto _ : state)
        benchmark::DoNotOptimize(jkv::blackjack::advise(s));
}

// Reference: standing on a hand after a hit (no double, no split): one dealer figure per card.
void BM_ReferenceHardTwentyAfterAHit(benchmark::State& state) {
    jkv::blackjack::Situation s = deal(10, 10, 4);
    s.hand.push_back(kClubs + 6 - 1);
    run(state, s);
}
BENCHMARK(BM_ReferenceHardTwentyAfterAHit)->Unit(benchmark::kMillisecond);

void BM_SixteenAgainstTen(benchmark::State& state) {
    run(state, deal(10, 10, 6));
}
BENCHMARK(BM_SixteenAgainstTen)->Unit(benchmark::kMillisecond);

void BM_FiveFiveAgainstSix(benchmark::State& state) {
    run(state, deal(6, 5, 5));
}
BENCHMARK(BM_FiveFiveAgainstSix)->Unit(benchmark::kMillisecond);

void BM_EightsAgainstTen(benchmark::State& state) {
    run(state, deal(10, 8, 8));
}
BENCHMARK(BM_EightsAgainstTen)->Unit(benchmark::kMillisecond);

// The longest hands: small pairs against a small card.
void BM_TwosAgainstTwo(benchmark::State& state) {
    run(state, deal(2, 2, 2));
}
BENCHMARK(BM_TwosAgainstTwo)->Unit(benchmark::kMillisecond);

void BM_AcesAgainstSix(benchmark::State& state) {
    run(state, deal(6, 1, 1));
}
BENCHMARK(BM_AcesAgainstSix)->Unit(benchmark::kMillisecond);

void BM_HandOneOfSplitTwos(benchmark::State& state) {
    jkv::blackjack::Situation s = deal(2, 2, 3);
    s.split = true;
    s.other_hand = {26 + 2 - 1, 26 + 4 - 1};
    run(state, s);
}
BENCHMARK(BM_HandOneOfSplitTwos)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
