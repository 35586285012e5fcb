// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artgen/cue_texts.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <map>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

QByteArray wav_bytes(const Samples& s);
// The samples as an IMA ADPCM wave file (a quarter of the size, which SDL reads as it reads PCM).
QByteArray ima_adpcm_wav_bytes(const Samples& s);
// Mono samples of a 16-bit PCM WAV (channels mixed, resampled to kSampleRate), or of a mono IMA
// ADPCM one at kSampleRate; empty on failure.
Samples read_wav(const QByteArray& bytes);

// Writes every cue into dir; returns the number of failures. Speech needs espeak (a path);
// without it the spoken cues become short chimes.
int write_cues(const QString& dir, const QString& espeak);

// Writes the spoken cues of another language into dir (made when missing), said by the espeak
// voice ("de"), each cue's words from texts (cue name to words), in IMA ADPCM; returns the number
// of failures. The words are SSML's inner text: a stretch in another language is marked
// <voice xml:lang="en">Full House</voice> and said in that language's voice.
// A cue without words, or without espeak, is not written: the English one plays in its place.
int write_spoken_cues(const QString& dir, const QString& espeak, const QString& voice,
                      const std::map<QString, QString>& texts);

// Exposed for the tests.
double loudness_db(const Samples& s);

} // namespace artgen
