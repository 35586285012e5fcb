// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own preferences, kept apart from the settings file (whose lines stay as they are):
// the table size the player chose in a View menu, the language chosen in the Options dialog, and
// the trainer of each table where the player decides.

#include "shell/language.h"
#include "shell/money.h"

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

// The trainer of a table: before a play whose expected return falls short of the best play's by
// more than the threshold (per dollar wagered), the player is asked whether to make it.
struct Trainer {
    bool on = false;
    Money threshold = Money::cents(1);
    bool operator==(const Trainer&) const = default;
};
// The tables with a trainer.
enum class TrainerTable { Blackjack, Poker };

struct Preferences {
    Preferences() = default;
    Preferences(std::optional<double> scale) : table_scale(scale) {}

    std::optional<double> table_scale;                     // 1.5 for 150 %; none: not chosen yet
    std::optional<LanguageChoice> language = std::nullopt; // none: not chosen, the desktop's
    Trainer blackjack_trainer;
    Trainer poker_trainer;
    Trainer& trainer(TrainerTable t) {
        return t == TrainerTable::Blackjack ? blackjack_trainer : poker_trainer;
    }
};

// The text of a preferences file ("table size = 150 %", "language = de", "blackjack trainer = on",
// "blackjack trainer threshold = 0.01" lines) and back. Unknown lines are left out; a table size
// that is no number, or outside the sizes a table can take, is none, and so is a language the
// program does not know; a trainer line that cannot be read leaves the default.
Preferences parse_preferences(std::string_view text);
std::string format_preferences(const Preferences& preferences);

// The preferences file; all none when it is missing or cannot be read.
Preferences read_preferences();
// Replaces the preferences file atomically; false and why in *error when it cannot be written.
bool write_preferences(const Preferences& preferences, QString* error);

// The trainer of a table as the preferences file keeps it.
Trainer read_trainer(TrainerTable table);
// Keeps the trainer of a table in the preferences file, the other preferences as they were.
bool write_trainer(TrainerTable table, const Trainer& trainer, QString* error);
// The trainer of a table for the running program: read from the preferences file at the first
// call, changed by the options dialog.
Trainer& trainer_setting(TrainerTable table);
// Keeps the table size in the preferences file, the other preferences as they were.
bool write_table_scale(double scale, QString* error);

// The largest table size of the View menu whose window fits comfortably in the screen's
// available area (logical pixels); 100 % when none does.
double fitting_table_scale(QSize available);

// At start-up: the table size chosen before, or on the first start the one that fits the screen.
void apply_table_size_preference();

} // namespace jkv
