// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `card_clip`: the card faces, cut from the data file "Cards.bmp" (4 rows x 13 columns, cell
// number = card code: clubs, diamonds, hearts, spades from the top, ace to king from the left).
// Without a readable strip every face is a plain white card with its rank and suit written in
// the suit's colour, so a table still deals.

#include "cards/picture_clip.h"

#include <QPixmap>
#include <QSize>
#include <future>

namespace jkv {

class CardClip {
  public:
    // The cell size of the drawn faces when no strip could be read.
    static constexpr QSize kPlainFaceSize{65, 73};

    // Loads "Cards.bmp" from the data directory (its 2x or 3x variant at a higher density); false
    // when it is missing or damaged (the plain faces are used then). The faces are read on a
    // thread of their own and cut when one is first wanted: a table's first frame shows none.
    bool load();
    // Loads the strip from a given file.
    bool load_file(const QString& path);

    // True when the faces come from the strip, false when they are drawn plain.
    bool has_strip() const {
        take_strip();
        return strip_.is_loaded();
    }
    // In pixels at 100 %, whatever the density the faces are drawn at.
    QSize cell_size() const { return has_strip() ? strip_.cell_size() : kPlainFaceSize; }
    // The face of a card; a null picture for a code outside 0..51.
    QPixmap cell(int code) const;

  private:
    // Cuts the strip once its picture is read.
    void take_strip() const;
    mutable PictureClip strip_{4, 13};
    mutable std::shared_future<QImage> reading_;
};

// A plain card face: white card, thin grey edge, rank and suit in the suit's colour; size in
// pixels at 100 %, painted at the density (device pixels a 100 % pixel) and shown at the table
// size.
QImage plain_card_face(int code, QSize size, double density = 1.0);

} // namespace jkv
