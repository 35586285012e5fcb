#pragma once

// The cards on the baccarat felt: the shoe `card`(0), the dealt `card`(k) with their `shadow`(k)
// outlines, the card faces, and the Cardbacks action. A thin face over the shared card felt, so
// that the table window reaches the cards through plain values.

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace jkv {
class CardFelt;
class CardPicture;
} // namespace jkv

namespace jkv::baccarat {

class FeltCards {
  public:
    // The shoe goes at (left, top) inside the felt, in twips, until "shoe.bmp" sizes it.
    FeltCards(QWidget* table, double shoe_left, double shoe_top, double shoe_width,
              double shoe_height);
    ~FeltCards();
    FeltCards(const FeltCards&) = delete;
    FeltCards& operator=(const FeltCards&) = delete;

    // Where the hidden outline template `shadow`(0) lies.
    void place_outline_template(double left, double top, double width, double height);
    // "Cards.bmp" and "shoe.bmp"; a table comes up with painted stand-ins when they are missing.
    void load_pictures();

    CardPicture* card(int element) const; // nullptr when the element does not exist
    // Elements other than the shoe that exist, ascending.
    std::vector<int> elements() const;
    // The code in the element's tag; -1 when it holds none.
    int card_code(int element) const;
    int card_value(int element) const;

    // Creates card(element) and shadow(element) as copies of element 0, then shows card `code`
    // there and slides it from the shoe to (left, top).
    void deal(int element, int code, double left, double top);
    void destroy_card(int element);

    // The Cardbacks menu item: the chooser, then the shoe picture again.
    void choose_card_back();

    // A click on the enabled card(element); element 0 is the shoe.
    std::function<void(int element)> on_card_clicked;

  private:
    std::unique_ptr<CardFelt> felt_;
};

} // namespace jkv::baccarat
