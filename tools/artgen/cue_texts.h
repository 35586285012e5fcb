// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The cues' names and the announcer's English words, for the generator and the translations.
namespace artgen {

// Every cue name the tables play, as its file is named.
QStringList cue_names();
// What the announcer says for a spoken cue; empty for the synthesised ones.
QString spoken_text(const QString& cue);
// The cues the announcer speaks, in the order of cue_names().
QStringList spoken_cue_names();

} // namespace artgen
