// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace jkv::history {

// The ticks of a chart's value axis: from low to high in steps of step, both bounds whole
// multiples of the step.
struct AxisTicks {
    std::int64_t low = 0;
    std::int64_t high = 1;
    std::int64_t step = 1;
    int count() const { return static_cast<int>((high - low) / step) + 1; }
    bool operator==(const AxisTicks&) const = default;
};

// The round ticks that take in every whole value from low to high in at most max_intervals steps
// (at least one): the smallest step of 1, 2 or 5 times a power of ten that does it, the bounds the
// multiples of it next below low and next above high. Equal values get one step above them.
// Values lie within plus or minus 10^15 (the whole dollars Money holds).
AxisTicks round_ticks(std::int64_t low, std::int64_t high, int max_intervals);

} // namespace jkv::history
