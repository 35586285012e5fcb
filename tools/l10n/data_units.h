// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "l10n/ts_file.h"

#include <QString>

#include <utility>
#include <vector>

// The translatable units of the hand-written data files, and those files written in another
// language. A unit is the text of one element, inline markup and all, with its runs of white
// space made one space: a translation replaces it whole.
namespace l10n {

// The contexts the units go into.
inline const QString kHelpContext = QStringLiteral("help");
inline const QString kDesktopContext = QStringLiteral("desktop");
inline const QString kAppStreamContext = QStringLiteral("appstream");
inline const QString kCueContext = QStringLiteral("cues");
inline const QString kFeltContext = QStringLiteral("felt");

// Each unit of the file's text, located in file (as the .ts names it).
std::vector<Message> help_units(const QString& html, const QString& file);
std::vector<Message> desktop_units(const QString& entry, const QString& file);
std::vector<Message> appstream_units(const QString& xml, const QString& file);

// The help file with every unit that has a finished translation in ts replaced by it; the other
// units stay English. language ("de") marks the document.
QString translated_help(const QString& html, const TsFile& ts, const QString& language);

// A language code ("de") with its translations.
using Translations = std::vector<std::pair<QString, TsFile>>;
// The desktop entry with a Key[de]= line after each translatable key that has a translation.
QString localized_desktop_entry(const QString& entry, const Translations& languages);
// The AppStream file with an element of xml:lang="de" after each translated one.
QString localized_appstream(const QString& xml, const Translations& languages);

} // namespace l10n
