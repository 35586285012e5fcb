// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/register.h"

#include "blackjack/blackjack_window.h"
#include "shell/table_registry.h"

namespace jkv {
// Registers a factory under "form1", the same table name history_record() writes, that makes a new
// BlackjackWindow for a player.
void register_blackjack_table() {
    register_table(QStringLiteral("form1"),
                   [](Player& player) { return new blackjack::BlackjackWindow(player); });
}
} // namespace jkv
