// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hand on the machine's felt as the player sees it: the shoe card_0 with its label `Shoe`,
// the five card places card_1 to card_5 with their frames target_1 to target_5 and buttons
// Draw_Hold_1 to Draw_Hold_5. It shows what it is told and keeps no record of the hand: the
// round (poker/poker_round.h) is that record.
//
//     MachineHand hand(table);                  // controls created inside the felt picture
//     co_await hand.deal_card(0, code, false, true);  // slid out of the shoe, its button shown
//     hand.show_mark(0, true, code);            // place 0 to be drawn: its back shows
//
// Places are numbered 0 to 4 from the left; positions are in twips inside the felt.

#include "cards/card_picture.h"
#include "poker/poker_round.h"
#include "shell/task.h"

#include <QObject>
#include <QPixmap>
#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace jkv {
class CardFelt;
}

namespace jkv::poker {

class MachineHand : public QObject {
    Q_OBJECT
  public:
    static constexpr double kPlaceTop = 1750;
    static constexpr double kButtonTop = 1750 + 1200;
    static double place_left(int place) { return 1600 + 1500.0 * place; }

    explicit MachineHand(QWidget* table);
    ~MachineHand() override;

    CardPicture* shoe() const;
    CardPicture* card(int place) const;
    // The face of a card as the card strip shows it.
    QPixmap face(int code) const;
    // The Cardbacks menu item: the chooser, then the shoe reloaded.
    void choose_card_back();

    // Slides card `code` from the shoe to (left, top) in six moves over the felt's slide time
    // on the program clock; the card is then enabled for marking.
    Task<> slide_card(int place, int code, double left, double top);
    // A dealt card: slid to its place, then its button placed under it (shown only when
    // buttons_visible) and the place shown held or to be drawn.
    Task<> deal_card(int place, int code, bool to_draw, bool buttons_visible);
    // A card drawn in place of a marked one: slid to where the card lies.
    Task<> replace_card(int place, int code);
    // A place's mark: the button's caption, and the card's back or face when one lies there.
    void show_mark(int place, bool to_draw, int code);
    // The five cards and their buttons hidden, every button back to "Hold".
    void clear();
    // Shows the five buttons, or hides them all.
    void show_hold_buttons(bool visible);
    // "Deal" or "Draw" on the shoe, shown.
    void show_shoe_caption(const QString& caption);
    void hide_shoe_caption();

  signals:
    // A click on the shoe or on its label.
    void shoe_clicked();
    // A click on an enabled card or on a place's button.
    void place_clicked(int place);

  private:
    void name_place(int place, int code, bool to_draw);
    std::unique_ptr<CardFelt> felt_;
    QLabel* shoe_label_ = nullptr;
    std::array<QLabel*, kPlaces> frames_{};
    std::array<QPushButton*, kPlaces> hold_buttons_{};
};

} // namespace jkv::poker
