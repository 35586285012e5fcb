#include "poker/register.h"

#include "poker/form30.h"
#include "shell/table_registry.h"

namespace jkv {
void register_poker_table() {
    register_table(QStringLiteral("form30"), [] { return new poker::Form30; });
}
} // namespace jkv
