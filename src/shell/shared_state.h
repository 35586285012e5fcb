// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/settings.h"

#include <QString>

namespace jkv {

// The one instance of the state every table shares. The settings fields are inherited, so that
// shared().Volume and the others read as their names.
struct SharedState : Settings {
    QString Data_Dir;      // the data directory, ending in a separator
    QString Settings_Dir;  // an installed game's settings folder, else ""
    QString Pictures_Dir;  // where an installed game writes pictures, else ""
    QString Pending_Sound; // cue to play with the next message
};

SharedState& shared();
// Puts the shared state back to its values before start-up (tests start every case from here).
void reset_shared_state();

} // namespace jkv
