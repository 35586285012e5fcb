// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places on the draw poker felt that the machine and the artwork generator share.

#include "chips/placement.h"

namespace jkv::poker {

// The shoe, in twips inside the felt: between the wager and the payoff frame, which opens
// over the marquee's right and would hide it further right.
inline constexpr TwipsRect kShoe{3030, 330, 1245, 885};

} // namespace jkv::poker
