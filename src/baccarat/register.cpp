// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/register.h"

#include "baccarat/baccarat_window.h"
#include "shell/table_registry.h"

namespace jkv {
void register_baccarat_table() {
    // history_record() stores the same "form40" key, so both must change together. Each factory
    // call creates a new window.
    register_table(QStringLiteral("form40"),
                   [](Player& player) { return new baccarat::BaccaratWindow(player); });
}
} // namespace jkv
