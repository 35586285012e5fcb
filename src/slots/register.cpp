#include "slots/register.h"

namespace jkv {
// This table is not open yet: nothing registers, so naming it opens no window.
void register_slots_table() {}
} // namespace jkv
