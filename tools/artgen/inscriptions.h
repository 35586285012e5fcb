// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paint_kit.h"

#include "l10n/ts_file.h"

#include <QRect>

#include <array>
#include <map>
#include <vector>

// The words the pictures print, in the language being painted, and the small pictures that carry
// another language's words over the English ones.
namespace artgen {

// The translations the painters print from ("felt" context); none for English.
void set_print_language(const l10n::TsFile* ts);
// The text in the print language: its finished translation, else the English text. A text that
// is not one of felt_texts() is printed as it is and counted.
QString printed(const char* english);
int unlisted_printed_texts();
// The font made smaller, a pixel at a time, until the text is no wider than room (1x
// pixels); the font itself when the text fits.
QFont fitted(QFont f, const QString& text, double room);
// The font for printing english in the print language where the design leaves room (1x pixels):
// never smaller than the English text needs, so that English prints as it always has.
QFont fitted_print(const QFont& f, const char* english, double room);

// A picture at 1x, 2x and 3x, as its files hold it.
using Factors = std::array<QImage, 3>;
// The areas (1x pixels) outside which the two paintings are the same at every factor: the
// differing pixels grown by one, gathered into rectangles that do not touch one another.
std::vector<QRect> differing_areas(const Factors& english, const Factors& translated);

// One picture's inscription in a language: where it goes and its pictures at each factor.
struct Overlay {
    QString picture; // "baccarat_felt.bmp"
    QString file;    // "baccarat_felt-1.png", beside its @2x and @3x variants
    QRect area;      // in the picture's 1x pixels
    Factors images;
};
// The pictures that print words, by name, painted at every factor in the print language of ts
// (English for none).
std::map<QString, Factors> printing_pictures(const l10n::TsFile* ts);
// The overlays that turn the English pictures into the translated ones.
std::vector<Overlay> overlays_between(const std::map<QString, Factors>& english,
                                      const std::map<QString, Factors>& translated);
std::vector<Overlay> language_overlays(const l10n::TsFile& ts);
// The picture as it shows with the overlays of its name over it, at factor index k (0 for 1x).
QImage with_overlays(QImage picture, const QString& name, const std::vector<Overlay>& overlays,
                     int k);
// The index of the overlays: a line "picture file left top width height" (twips) each.
QByteArray overlay_index(const std::vector<Overlay>& overlays);
// Writes the overlays and their index (kOverlayIndex) into dir; the number of files not written.
int write_overlays(const QString& dir, const std::vector<Overlay>& overlays);
int write_language_overlays(const QString& dir, const l10n::TsFile& ts);

inline const QString kOverlayIndex = QStringLiteral("inscriptions.idx");

} // namespace artgen
