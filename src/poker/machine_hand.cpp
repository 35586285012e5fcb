// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/machine_hand.h"
#include "poker/poker_layout.h"

#include "cards/card.h"
#include "cards/card_felt.h"
#include "cards/cardbacks.h"
#include "chips/control_panel.h"
#include "chips/fonts.h"
#include "chips/keyboard_play.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPushButton>

namespace jkv::poker {

namespace {
// Builds the five card places and the shoe on a CardFelt, moves cards between them and passes
// clicks on as signals. Felt elements are numbered one above places, so each call into the felt
// goes through element_of and each card click is shifted back before it is emitted. Dealing and
// replacing share slide_card, then rename the place and announce the landing once the card has
// arrived. The accessible name of a button is built from its caption, so a caption has to be set
// before name_place runs.
constexpr double kButtonHeight = 375;
constexpr int kDealMoves = 6;
// The felt's element of a place: element 0 is the shoe.
int element_of(int place) {
    return place + 1;
}
} // namespace

MachineHand::MachineHand(QWidget* table)
    : felt_(std::make_unique<CardFelt>(table, kShoe.left, kShoe.top, kShoe.width, kShoe.height)) {
    felt_->load_card_clip();
    felt_->load_shoe();

    const QFont font = table_font(QStringLiteral("Times New Roman"), 18);
    shoe_label_ = felt_->add_shoe_label(QString(), font, 300, 165);

    for (int place = 0; place < kPlaces; ++place) {
        felt_->create_card(element_of(place));
        card(place)->hide();

        auto* frame = new QLabel(table);
        frame->setObjectName(QStringLiteral("target_%1").arg(place + 1));
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(px_rect(place_left(place), kPlaceTop, 980, 1095));
        frame->setEnabled(false);
        frame->setAccessibleName(tr("Card place %1").arg(place + 1));
        frame->show();
        // Puts the outline beneath its siblings in the table, so that a card lying at the same
        // position covers it.
        frame->lower();
        frames_[place] = frame;
        // The place speaks as the group its card lies in, not as a second object beside it.
        leave_out_of_accessibility_tree(frame);
        auto* group = new AccessibleGroup(
            table, [this, place] { return std::vector<QWidget*>{card(place)}; });
        group->setObjectName(QStringLiteral("card_place_%1").arg(place + 1));
        group->set_name(frame->accessibleName());

        auto* button = new QPushButton(MachineHand::tr("Hold"), table);
        button->setObjectName(QStringLiteral("Draw_Hold_%1").arg(place + 1));
        button->setStyleSheet(panel_button_style());
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // The place is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(button, &QPushButton::clicked, this, [this, place] { emit place_clicked(place); });
        hold_buttons_[place] = button;
        // Code -1 stands for no card. This has to follow the store into hold_buttons_, because
        // name_place reads the caption through that array.
        name_place(place, -1, false);
    }

    // Undoes element_of: element 0 is the shoe, while element 3 is reported as place 2.
    connect(felt_.get(), &CardFelt::card_clicked, this, [this](int element) {
        if (element == 0)
            emit shoe_clicked();
        else
            emit place_clicked(element - 1);
    });
}

// Defined here because the header only forward-declares CardFelt, and unique_ptr needs the
// complete type to delete it.
MachineHand::~MachineHand() = default;

CardPicture* MachineHand::shoe() const {
    return felt_->card(0);
}

CardPicture* MachineHand::card(int place) const {
    return felt_->card(element_of(place));
}

QPixmap MachineHand::face(int code) const {
    return felt_->card_clip.cell(code);
}

void MachineHand::choose_card_back() {
    jkv::choose_card_back(*felt_);
}

Task<> MachineHand::slide_card(int place, int code, double left, double top) {
    CardPicture* c = card(place);
    const CardPicture* from = shoe();
    // Stays disabled until the slide has finished, so a moving card takes no clicks. It is also
    // hidden while its face, size and position change, and appears only once it lies on the shoe.
    c->setEnabled(false);
    c->hide();
    c->set_auto_size(true);
    c->set_border(true);
    felt_->show_face(element_of(place), code);
    c->move_twips(from->left(), from->top());
    c->raise();
    c->show();
    Task<> slide = felt_->slide(element_of(place),
                                slide_path({from->left(), from->top()}, {left, top}, kDealMoves));
    co_await slide;
    c->setEnabled(true);
}

Task<> MachineHand::deal_card(int place, int code, bool to_draw, bool buttons_visible) {
    Task<> slide = slide_card(place, code, place_left(place), kPlaceTop);
    co_await slide;
    CardPicture* c = card(place);
    QPushButton* button = hold_buttons_[place];
    // The button takes its left edge and width from the card, so it is placed after the slide,
    // when the card has reached its place. For place 2 that is 1600 + 2 * 1500 = 4600 twips.
    button->setGeometry(px_rect(c->left(), kButtonTop, c->width_twips(), kButtonHeight));
    button->setVisible(buttons_visible);
    button->raise();
    name_place(place, code, to_draw);
    felt_->announce_landed(element_of(place));
}

Task<> MachineHand::replace_card(int place, int code) {
    // The target is read as plain numbers before slide_card moves this same card to the shoe, so
    // the card returns to where it lay.
    Task<> slide = slide_card(place, code, card(place)->left(), card(place)->top());
    co_await slide;
    name_place(place, code, false);
    felt_->announce_landed(element_of(place));
}

void MachineHand::show_mark(int place, bool to_draw, int code) {
    hold_buttons_[place]->setText(to_draw ? tr("Draw") : tr("Hold"));
    // A negative code means no card lies here: the caption and names change, but the picture is
    // left alone.
    if (code >= 0) {
        if (to_draw)
            felt_->show_card_back(element_of(place));
        else
            felt_->show_face(element_of(place), code);
    }
    name_place(place, code, to_draw);
}

void MachineHand::clear() {
    for (int place = 0; place < kPlaces; ++place) {
        card(place)->hide();
        hold_buttons_[place]->hide();
        hold_buttons_[place]->setText(tr("Hold"));
        name_place(place, -1, false);
    }
}

void MachineHand::show_hold_buttons(bool visible) {
    for (QPushButton* button : hold_buttons_)
        button->setVisible(visible);
}

void MachineHand::show_shoe_caption(const QString& caption) {
    felt_->set_shoe_caption(shoe_label_, caption);
    shoe_label_->show();
    shoe()->setAccessibleName(tr("Shoe, %1").arg(caption));
}

void MachineHand::hide_shoe_caption() {
    shoe_label_->hide();
    shoe()->setAccessibleName(tr("Shoe"));
}

// Rebuilds both accessible names of a place. With place 0, code -1 and to_draw false, the card
// becomes "Card 1, held" and a button captioned Hold becomes "Card 1: Hold".
void MachineHand::name_place(int place, int code, bool to_draw) {
    const QString card_text =
        code < 0 ? tr("Card %1").arg(place + 1) : QString::fromStdString(card_name(code));
    card(place)->setAccessibleName(
        (to_draw ? tr("%1, to be drawn") : tr("%1, held")).arg(card_text));
    hold_buttons_[place]->setAccessibleName(
        tr("Card %1: %2").arg(place + 1).arg(hold_buttons_[place]->text()));
}

} // namespace jkv::poker
