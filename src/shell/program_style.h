#pragma once

namespace jkv {

// The widget style and application font every window starts from ("Liberation Sans" 8 pt, the
// metrics of MS Sans Serif), so that the program and its tests lay out alike on every machine.
void apply_program_style();

} // namespace jkv
