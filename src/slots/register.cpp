#include "slots/register.h"

#include "shell/table_registry.h"
#include "slots/slots_window.h"

namespace jkv {
void register_slots_table() {
    register_table(QStringLiteral("form10"), [] { return new form10; });
}
} // namespace jkv
