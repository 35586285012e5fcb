#include "roulette/register.h"

#include "roulette/form50.h"
#include "shell/table_registry.h"

namespace jkv {
void register_roulette_table() {
    register_table(QStringLiteral("form50"), [] { return new Form50(); });
}
} // namespace jkv
