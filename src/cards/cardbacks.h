// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The card-back chooser `Cardbacks`, opened from a card table's Cardbacks menu item.
//
//     choose_card_back(felt);   // shows the chooser; the shoe is reloaded once it has closed
//
// OK keeps the framed design: `Cardback` takes its number, and the design and its shoe picture
// replace the data files "CARDBACK.BMP" and "shoe.bmp" (whatever the case of the existing
// names), and their 2x and 3x variants. A save that fails says so and leaves the old files and the
// setting as they were. Cancel changes nothing. (A test that presses OK writes its own
// "cardback.bmp" and "shoe.bmp" into the fixture's data directory first: the fixture links the
// build's files, and a save would follow the link.)

#include "cards/cardback_art.h"
#include "cards/picture_clip.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace jkv {

class CardFelt;
class CardPicture;

class Cardbacks : public QDialog {
    Q_OBJECT
  public:
    // owner: the table window; its caption titles any message. The chooser deletes itself when
    // closed and is closed, like every tied window, when the settings file is written.
    explicit Cardbacks(QWidget* owner = nullptr);

    // Preselects `Cardback`, centres the window on the screen and shows it in front.
    void open_chooser();
    // Clicking design i: beep, frame it, select it.
    void choose(int i);
    // Frames design i with the black rim of `box`.
    void frame_design(int i);
    // OK: saves the selected design; false when a save failed (reported, nothing changed).
    bool keep_choice();

    std::array<CardPicture*, kCardbackDesigns> Picture1{};
    PictureClip shoe{kCardbackDesigns, 1};
    QLabel* box = nullptr;
    QPushButton* Done = nullptr;
    QPushButton* Cancel = nullptr;
    int selected_back = 0;
    // What the last failed OK reported; empty after a successful one.
    QString save_error;

  private:
    void name_designs();
    // The 2x and 3x variants of design i's back and shoe, beside the 1x files.
    void save_variants(int i);
    QWidget* owner_;
};

// The Cardbacks menu item of a card table: shows the chooser and returns; once it has closed,
// "shoe.bmp" is loaded into the felt's card(0).
void choose_card_back(CardFelt& felt);

} // namespace jkv
