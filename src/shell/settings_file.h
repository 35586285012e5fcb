// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/settings.h"

#include <QString>
#include <QStringList>

namespace jkv {

inline constexpr const char* kSettingsFileName = "jkv.INI";

// Where the settings file is.
QString settings_file_path();

// Reads the settings file of the data directory into the shared settings. Returns the start table
// identifier; every failed step (no file, a missing line, an unreadable value) adds a description
// to *failures and leaves the affected values as they were. Only an ordinary file is read. What
// an interrupted write of the file left behind is removed first.
QString read_settings(QStringList* failures);

// Writes the settings file with first_line and the current shared settings, replacing the old
// file atomically. Returns false and says why in *error when the file could not be written; the
// old file is then left whole.
bool write_settings_file(const QString& first_line, QString* error);

} // namespace jkv
