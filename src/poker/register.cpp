// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/register.h"

#include "poker/poker_window.h"
#include "shell/table_registry.h"

namespace jkv {
// Registers a factory under "form30" that makes a new PokerWindow for the player it receives.
void register_poker_table() {
    register_table(QStringLiteral("form30"),
                   [](Player& player) { return new poker::PokerWindow(player); });
}
} // namespace jkv
