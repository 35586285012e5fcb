#pragma once

// The hand on the machine's felt: the shoe card(0) with its label `Shoe`, the five card places
// card(1..5) with their frames target(1..5) and buttons Draw_Hold(1..5), and this machine's deck.
//
//     MachineHand hand(table);           // controls created inside the felt picture
//     hand.deal_cards(buttons_visible);  // five cards slid out of the shoe
//     hand.toggle_hold(2);               // position 2 to be drawn: its back shows
//     hand.draw_marked();                // replaces the cards still marked "Draw"
//     hand.ranking();                    // what the five cards make
//
// Positions are in twips inside the felt. Each place keeps its card's code in the tag of card(i),
// and the caption of Draw_Hold(i) is the state of the place: "Hold" or "Draw".

#include "cards/card_picture.h"
#include "cards/deck.h"
#include "poker/hand.h"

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
    static constexpr int kPlaces = 5;
    static constexpr double kPlaceTop = 1750;
    static constexpr double kButtonTop = 1750 + 1200;
    static double place_left(int i) { return 1600 + 1500.0 * (i - 1); }

    explicit MachineHand(QWidget* table);
    ~MachineHand() override;

    // The felt's card arrays; the window reaches them through the operations below.
    CardFelt& felt() const { return *felt_; }
    Deck deck;
    QLabel* Shoe = nullptr;
    // Element 0 of each array is the hidden template of the others.
    std::array<QLabel*, kPlaces + 1> target{};
    std::array<QPushButton*, kPlaces + 1> Draw_Hold{};

    CardPicture* card(int i) const;
    // The code kept by card(i), or -1.
    int card_code(int i) const;
    // The face of a card as the card strip shows it.
    QPixmap face(int code) const;
    // The Cardbacks menu item: the chooser, then the shoe reloaded.
    void choose_card_back();

    // Slides card `code` from the shoe to (left, top) in six painted moves.
    void deal_poker_card(int position, int code, double left, double top);
    // Five new cards from the deck to the five places, each with its button placed under it
    // (shown only when buttons_visible) and the card enabled for marking.
    void deal_cards(bool buttons_visible);
    // Flips place i (1-5) between "Hold" and "Draw" with a beep; other numbers do nothing.
    void toggle_hold(int i);
    bool marked_for_draw(int i) const;
    // Replaces every card still marked "Draw" from the deck and hides all five buttons.
    void draw_marked();
    // The five codes of the places, in order.
    std::array<int, kPlaces> codes() const;
    Ranking ranking() const;
    // Hides the five cards and their buttons and puts every button back to "Hold".
    void clear();
    // Shows buttons 1 to 5, or hides them all (the options dialog during a hand).
    void show_hold_buttons(bool visible);
    // "Deal" or "Draw" on the shoe, shown.
    void show_shoe_caption(const QString& caption);
    void hide_shoe_caption();

  signals:
    // A click on the shoe or on its label.
    void shoe_clicked();

  private:
    void name_place(int i);
    std::unique_ptr<CardFelt> felt_;
};

} // namespace jkv::poker
