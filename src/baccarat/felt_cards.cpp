/*
 * Owns a CardFelt and passes card handling through to it, handing its clicks on to a replaceable
 * callback.
 */
#include "baccarat/felt_cards.h"

#include "cards/card_felt.h"
#include "cards/cardbacks.h"

namespace jkv::baccarat {

FeltCards::FeltCards(QWidget* table, double shoe_left, double shoe_top, double shoe_width,
                     double shoe_height)
    : felt_(std::make_unique<CardFelt>(table, shoe_left, shoe_top, shoe_width, shoe_height)) {
    // The callback is looked up at each click, so it may be set after construction, and clicks
    // without one are ignored. With the felt as context, the connection ends when the felt is
    // destroyed.
    QObject::connect(felt_.get(), &CardFelt::card_clicked, felt_.get(), [this](int element) {
        if (on_card_clicked)
            on_card_clicked(element);
    });
}

FeltCards::~FeltCards() = default;

void FeltCards::place_outline_template(double left, double top, double width, double height) {
    // Without an outline at index 0 the call does nothing.
    if (OutlineLabel* outline = felt_->shadow(0))
        outline->set_geometry_twips(left, top, width, height);
}

void FeltCards::load_pictures() {
    felt_->load_card_clip();
    felt_->load_shoe();
}

CardPicture* FeltCards::card(int element) const {
    return felt_->card(element);
}

std::vector<int> FeltCards::elements() const {
    return felt_->elements();
}

int FeltCards::card_code(int element) const {
    return felt_->card_code(element);
}

int FeltCards::card_value(int element) const {
    return felt_->card_value(element);
}

void FeltCards::deal(int element, int code, double left, double top) {
    // The element is created before a card is dealt to it, the same order as in
    // BaccaratWindow::show_card.
    felt_->create_card(element);
    felt_->deal_card_to(element, code, left, top);
}

void FeltCards::destroy_card(int element) {
    felt_->destroy_card(element);
}

void FeltCards::choose_card_back() {
    // The jkv:: qualifier is needed: the unqualified name would find this member, which takes no
    // argument.
    jkv::choose_card_back(*felt_);
}

} // namespace jkv::baccarat
