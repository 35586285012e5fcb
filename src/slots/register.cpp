// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/register.h"

#include "shell/table_registry.h"
#include "slots/slot_machine_window.h"

namespace jkv {
// The window is made when the factory runs, not here; slots_description() later looks up the same
// key.
void register_slots_table() {
    register_table(QStringLiteral("form10"),
                   [](Player& player) { return new slot_machine::SlotMachineWindow(player); });
}
} // namespace jkv
