// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

// Every cue name the tables play, as its file is named.
QStringList cue_names();
// What the announcer says for a spoken cue; empty for the synthesised ones.
QString spoken_text(const QString& cue);

QByteArray wav_bytes(const Samples& s);
// Mono samples of a 16-bit PCM WAV (channels mixed, resampled to kSampleRate); empty on failure.
Samples read_wav(const QByteArray& bytes);

// Writes every cue into dir; returns the number of failures. Speech needs espeak (a path);
// without it the spoken cues become short chimes.
int write_cues(const QString& dir, const QString& espeak);

// Exposed for the tests.
double loudness_db(const Samples& s);

} // namespace artgen
