// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/register.h"

#include "roulette/roulette_window.h"
#include "shell/table_registry.h"

namespace jkv {
// Registers a factory under the key form50 that builds a new RouletteWindow for the player it is
// given.
void register_roulette_table() {
    register_table(QStringLiteral("form50"),
                   [](Player& player) { return new roulette::RouletteWindow(player); });
}
} // namespace jkv
