// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace jkv {

// SIGTERM (the session ending, a plain kill) closes the program's windows as the player would,
// so the table runs its closing steps and the settings file is written. A signal that comes
// while the program is still starting takes effect once the first table is open.
void close_windows_on_termination();

// Start-up is over and a table is open: a termination now, or one already received, closes it.
void termination_may_close_windows();

} // namespace jkv
