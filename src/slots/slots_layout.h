// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places on the slot machine's cabinet that the window and the artwork generator share.

#include "chips/placement.h"

namespace jkv::slot_machine {

// The wager display beside the reels, in twips of the window: wide enough for a five-figure
// wager with cents ("20037.5", "99999.99"), its right edge where the digits end.
inline constexpr TwipsRect kWagerDisplay{6360, 2370, 1290, 225};

} // namespace jkv::slot_machine
