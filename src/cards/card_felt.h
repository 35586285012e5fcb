// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cards on a card table's felt: the index-keyed `card` and `shadow` arrays inside the felt
// picture `table`, the card faces `card_clip`, and the deal slide.
//
//     CardFelt felt(table, 5400, 360, 1245, 885);  // the felt picture and the shoe, in twips
//     felt.load_card_clip();                          // "Cards.bmp"
//     felt.load_shoe();                               // "shoe.bmp" into card(0)
//     felt.create_card(21);                           // card(21) and shadow(21)
//     felt.deal_card_to(21, deck.draw_card(), 500, 400);
//     felt.destroy_card(21);
//
// The poker machine's own six-move slide, without an outline, in a step:
//     felt.show_face(i, code); felt.card(i)->move_twips(shoe_left, shoe_top); felt.card(i)->show();
//     Task<> slide = felt.slide(i, slide_path({shoe_left, shoe_top}, {left, top}, 6));
//     co_await slide;
// The blackjack split's move of a card to the second hand, in 20 moves:
//     felt.take_place(41, 22, code); felt.slide_card_to(41, left, top, 20); felt.place_shadow(41);
//
// Keep the felt as a member of the table window; it deletes its card widgets with itself.
// Element 0 is the shoe and always exists. Other elements are copies of element 0 while their
// card is on the felt. Every position is in twips inside `table`. The felt only shows cards: which
// card an element shows is always given by the caller, from its round's events, never read back.

#include "cards/card_clip.h"
#include "cards/card_picture.h"
#include "cards/slide_path.h"
#include "shell/task.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

class QLabel;

namespace jkv {

class CardFelt : public QObject {
    Q_OBJECT
  public:
    // The shoe, card(0), goes at (left, top) with the given size until "shoe.bmp" sizes it.
    CardFelt(QWidget* table, double shoe_left, double shoe_top, double shoe_width,
             double shoe_height);
    ~CardFelt() override;

    QWidget* table() const { return table_; }
    CardClip card_clip;

    // "Cards.bmp" into card_clip; false when it is missing or damaged (plain faces are drawn).
    bool load_card_clip();
    // "shoe.bmp" into card(0); a missing or damaged file shows a plain painted shoe instead.
    bool load_shoe();
    // The hidden label `Shoe` that writes "Deal" (or "Draw") in yellow over the shoe, at (left,
    // top) of card(0); a click on it is a click on the shoe.
    QLabel* add_shoe_label(const QString& caption, const QFont& font, double left, double top);
    // Writes a caption on a label add_shoe_label made, keeping it whole on the shoe.
    void set_shoe_caption(QLabel* label, const QString& caption) const;

    // The controls of an element; nullptr when it does not exist.
    CardPicture* card(int element) const;
    OutlineLabel* shadow(int element) const;
    bool has_card(int element) const { return card(element) != nullptr; }
    // Elements other than 0 that exist, ascending.
    std::vector<int> elements() const;

    // Creates card(element) and shadow(element) as hidden copies of element 0 and of the hidden
    // outline template; an element that exists already is left as it is.
    CardPicture* create_card(int element);
    // Destroys card(element) and shadow(element); the shoe (element 0) is never destroyed.
    void destroy_card(int element);
    // Destroys every element but the shoe.
    void destroy_cards();

    // Shows card `code` face up in card(element) and slides it from the shoe to (left, top) in
    // `moves` equal moves (10 for a deal), each painted before the next and no pause between
    // them; then places the outline. Creates the element when the caller has not.
    void deal_card_to(int element, int code, double left, double top, int moves = 10);
    // Slides card(element) from where it is to (left, top) in `moves` equal moves, painted one
    // by one (the split moves a card across in 20).
    void slide_card_to(int element, double left, double top, int moves);
    // Moves card(element) through the positions in order, painting the felt after every move.
    void slide_card(int element, const std::vector<SlidePoint>& positions);
    // The same slides as steps that take their time on the program clock: kSlideMs for the
    // whole slide, whatever the number of moves, so that a deal reads as a deal at any speed of
    // machine and at any scale.
    static constexpr qint64 kSlideMs = 200;
    Task<> deal(int element, int code, double left, double top, int moves = 10);
    Task<> slide_to(int element, double left, double top, int moves);
    Task<> slide(int element, std::vector<SlidePoint> positions);
    // Puts shadow(element) at the card's left and top, 20 twips wider and taller than the card,
    // and shows it just under the card.
    void place_shadow(int element);

    // The size of a face-up card in twips: one strip cell and its single-line border.
    double face_up_width() const;
    double face_up_height() const;

    // Card(to) (created when needed) takes the place of card(from), face `code` up: position,
    // size and self-sizing of card(from); it comes to the front, visible, disabled, with a
    // single-line border, while card(from) and its outline are hidden.
    void take_place(int to, int from, int code);

    // Sets card(element)'s picture to the face of `code`, with the spoken name.
    void show_face(int element, int code);
    // Deals a card face down without a slide: disabled, at (left, top), face-up size with
    // self-sizing off, "cardback.bmp" drawn at its own size from the top left, single-line
    // border, visible, outline placed. Its face is not the felt's to know until it turns.
    void deal_face_down(int element, double left, double top);
    // Tells a screen reader the card that has just landed (the deals here do it themselves).
    void announce_landed(int element);
    // Shows "cardback.bmp" in card(element), keeping its size (self-sizing off).
    void show_card_back(int element);
    // Shows the face of `code` in card(element), which keeps its size; a code that is no card
    // leaves it as it is.
    void turn_over(int element, int code);

  signals:
    // A press / a click on an enabled card(element); element 0 is the shoe.
    void card_pressed(int element);
    void card_clicked(int element);
    // load_shoe() has run: the card back may have changed.
    void shoe_loaded();

  private:
    struct Element {
        QPointer<CardPicture> card;
        QPointer<OutlineLabel> shadow;
    };
    void repaint_around(const QRect& before, const QRect& after);
    // Card(element), made when needed, face up on the shoe at deal size, ready to slide.
    CardPicture* card_on_shoe(int element, int code);
    void connect_signals(int element, CardPicture* picture);

    QPointer<QWidget> table_;
    std::map<int, Element> elements_;
    QPointer<OutlineLabel> shadow_template_;
};

} // namespace jkv
