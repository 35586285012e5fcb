#include "baccarat/register.h"

namespace jkv {
// This table is not open yet: nothing registers, so naming it opens no window.
void register_baccarat_table() {}
} // namespace jkv
