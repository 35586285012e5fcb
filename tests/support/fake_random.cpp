// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_random.h"

namespace jkv::testing {

// Hands out the queued values first, in the order pushed, then a repeatable generator's, whose top
// 53 bits give [0, 1).
double FakeRandom::next() {
    ++draws;
    if (!script_.empty()) {
        const double r = script_.front();
        script_.pop_front();
        return r;
    }
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
}

} // namespace jkv::testing
