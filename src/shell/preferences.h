// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own preferences, kept apart from the settings file (whose lines stay as they are):
// the table size the player chose in a View menu and the language chosen in the Options dialog.

#include "shell/language.h"

#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace jkv {

inline constexpr const char* kPreferencesFileName = "jackvale.prefs";

// The folder the preferences live in: the folder the settings file is written to.
QString preferences_folder();
QString preferences_file_path();

struct Preferences {
    std::optional<double> table_scale;                     // 1.5 for 150 %; none: not chosen yet
    std::optional<LanguageChoice> language = std::nullopt; // none: not chosen, the desktop's
};

// The text of a preferences file ("table size = 150 %", "language = de" lines) and back. Unknown
// lines are left out; a table size that is no number, or outside the sizes a table can take, is
// none, and so is a language the program does not know.
Preferences parse_preferences(std::string_view text);
std::string format_preferences(const Preferences& preferences);

// The preferences file; all none when it is missing or cannot be read.
Preferences read_preferences();
// Replaces the preferences file atomically; false and why in *error when it cannot be written.
bool write_preferences(const Preferences& preferences, QString* error);

// The largest table size of the View menu whose window fits comfortably in the screen's
// available area (logical pixels); 100 % when none does.
double fitting_table_scale(QSize available);

// At start-up: the table size chosen before, or on the first start the one that fits the screen.
void apply_table_size_preference();

} // namespace jkv
