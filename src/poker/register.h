// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace jkv {
// Makes this table known to the table registry under its identifier.
void register_poker_table();
} // namespace jkv
