#include "roulette/register.h"

namespace jkv {
// This table is not open yet: nothing registers, so naming it opens no window.
void register_roulette_table() {}
} // namespace jkv
