// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/random_source.h"

#include <chrono>
#include <cmath>

namespace jkv {

double MersenneRandom::next() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53; // uniform in [0, 1)
}

void MersenneRandom::reseed() {
    const auto t = std::chrono::system_clock::now().time_since_epoch().count() ^
                   std::chrono::steady_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(t));
}

int round_upto(int n, double r) {
    return static_cast<int>(std::floor(n * r + 0.5));
}

int bucket_below(int n, double r) {
    if (!(r >= 0.0 && r < 1.0) || n <= 0)
        return -1;
    const int k = static_cast<int>(std::floor(n * r));
    // n * r can round up to n for r just below 1.
    return k < n ? k : n - 1;
}

} // namespace jkv
