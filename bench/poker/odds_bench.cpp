// SPDX-License-Identifier: GPL-3.0-or-later
// Draw poker advice against plain enumeration, run in the same process: one dealt hand's 32
// holds on one core (the reference draws every replacement and ranks it with the machine's own
// rule), and the whole machine under best play on one core and on every core.
#include "poker/hand.h"
#include "poker/hold_advice.h"
#include "poker/machine_return.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Ks Qs 9d Js Ts: four to a royal with a straight already made.
const std::array<int, 5> kDealt{39 + 12, 39 + 11, 13 + 8, 39 + 10, 39 + 9};

void BM_ReferenceEnumerateEveryDraw(benchmark::State& state) {
    std::vector<int> deck;
    for (int c = 0; c < 52; ++c)
        if (std::find(kDealt.begin(), kDealt.end(), c) == kDealt.end())
            deck.push_back(c);
    for (auto _ : state) {
        std::int64_t best = 0;
        for (unsigned mask = 0; mask < 32; ++mask) {
            std::array<int, 5> h = kDealt;
            std::vector<int> slots;
            for (int i = 0; i < 5; ++i)
                if (!(mask & (1u << i)))
                    slots.push_back(i);
            std::int64_t total = 0;
            auto walk = [&](auto& self, std::size_t from, std::size_t depth) -> void {
                if (depth == slots.size()) {
                    total += jkv::poker::return_per_dollar(jkv::poker::rank_hand(h).hand);
                    return;
                }
                for (std::size_t i = from; i < deck.size(); ++i) {
                    h[static_cast<std::size_t>(slots[depth])] = deck[i];
                    self(self, i + 1, depth + 1);
                }
            };
            walk(walk, 0, 0);
            best = std::max(best, total);
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_ReferenceEnumerateEveryDraw)->Unit(benchmark::kMillisecond);

void BM_HoldAdviceOneHand(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(jkv::poker::advise_hold(kDealt));
}
BENCHMARK(BM_HoldAdviceOneHand)->Unit(benchmark::kMillisecond);

void BM_WholeMachineOneCore(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(jkv::poker::analyse_machine(jkv::poker::machine_pays(), 1));
}
BENCHMARK(BM_WholeMachineOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeMachineAllCores(benchmark::State& state) {
    state.counters["threads"] = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state)
        benchmark::DoNotOptimize(jkv::poker::analyse_machine(jkv::poker::machine_pays(), 0));
}
BENCHMARK(BM_WholeMachineAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
