#include "poker/machine_hand.h"

#include "cards/card.h"
#include "cards/card_felt.h"
#include "cards/cardbacks.h"
#include "chips/control_panel.h"
#include "shell/services.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace jkv::poker {

namespace {
const QString kHold = QStringLiteral("Hold");
const QString kDraw = QStringLiteral("Draw");
constexpr double kButtonHeight = 375;
constexpr int kDealMoves = 6;
} // namespace

MachineHand::MachineHand(QWidget* table)
    : felt_(std::make_unique<CardFelt>(table, 4545, 330, 1245, 885)) {
    felt_->load_card_clip();
    felt_->load_shoe();

    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(18);
    Shoe = felt_->add_shoe_label(QString(), font, 300, 165);

    target[0] = new QLabel(table);
    target[0]->setObjectName(QStringLiteral("target_0"));
    target[0]->hide();
    Draw_Hold[0] = new QPushButton(kHold, table);
    Draw_Hold[0]->setObjectName(QStringLiteral("Draw_Hold_0"));
    Draw_Hold[0]->hide();

    for (int i = 1; i <= kPlaces; ++i) {
        felt_->create_card(i);
        card(i)->hide();

        auto* frame = new QLabel(table);
        frame->setObjectName(QStringLiteral("target_%1").arg(i));
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(px_rect(place_left(i), kPlaceTop, 980, 1095));
        frame->setEnabled(false);
        frame->setAccessibleName(QStringLiteral("Card place %1").arg(i));
        frame->show();
        frame->lower();
        target[i] = frame;

        auto* button = new QPushButton(kHold, table);
        button->setObjectName(QStringLiteral("Draw_Hold_%1").arg(i));
        button->setStyleSheet(panel_button_style());
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { toggle_hold(i); });
        Draw_Hold[i] = button;
        name_place(i);
    }

    connect(felt_.get(), &CardFelt::card_clicked, this, [this](int element) {
        if (element == 0)
            emit shoe_clicked();
        else
            toggle_hold(element);
    });
}

MachineHand::~MachineHand() = default;

CardPicture* MachineHand::card(int i) const {
    return felt_->card(i);
}

int MachineHand::card_code(int i) const {
    return felt_->card_code(i);
}

QPixmap MachineHand::face(int code) const {
    return felt_->card_clip.cell(code);
}

void MachineHand::choose_card_back() {
    jkv::choose_card_back(*felt_);
}

void MachineHand::deal_poker_card(int position, int code, double left, double top) {
    QApplication::processEvents();
    CardPicture* c = card(position);
    CardPicture* shoe = card(0);
    if (!c || !shoe || position == 0)
        return;
    c->setEnabled(false);
    c->hide();
    c->set_auto_size(true);
    c->set_border(true);
    felt_->show_face(position, code);
    c->move_twips(shoe->left(), shoe->top());
    c->raise();
    c->show();
    felt_->slide_card(position, slide_path({shoe->left(), shoe->top()}, {left, top}, kDealMoves));
    c->setEnabled(true);
    name_place(position);
}

void MachineHand::deal_cards(bool buttons_visible) {
    for (int i = 1; i <= kPlaces; ++i) {
        deal_poker_card(i, deck.draw_card(*services().random), place_left(i), kPlaceTop);
        CardPicture* c = card(i);
        Draw_Hold[i]->setGeometry(px_rect(c->left(), kButtonTop, c->width_twips(), kButtonHeight));
        Draw_Hold[i]->setVisible(buttons_visible);
        Draw_Hold[i]->raise();
        c->setEnabled(true);
    }
}

void MachineHand::toggle_hold(int i) {
    if (i < 1 || i > kPlaces)
        return;
    services().beeper->beep();
    if (Draw_Hold[i]->text() == kHold) {
        Draw_Hold[i]->setText(kDraw);
        felt_->show_card_back(i);
    } else {
        Draw_Hold[i]->setText(kHold);
        if (felt_->card_code(i) >= 0 && !card(i)->tag.isEmpty())
            felt_->turn_over(i);
    }
    name_place(i);
}

bool MachineHand::marked_for_draw(int i) const {
    return i >= 1 && i <= kPlaces && Draw_Hold[i]->text() == kDraw;
}

void MachineHand::draw_marked() {
    for (int i = 1; i <= kPlaces; ++i) {
        if (marked_for_draw(i))
            deal_poker_card(i, deck.draw_card(*services().random), card(i)->left(), card(i)->top());
        Draw_Hold[i]->hide();
    }
}

std::array<int, MachineHand::kPlaces> MachineHand::codes() const {
    std::array<int, kPlaces> result{};
    for (int i = 1; i <= kPlaces; ++i)
        result[i - 1] = felt_->card_code(i);
    return result;
}

Ranking MachineHand::ranking() const {
    return rank_hand(codes());
}

void MachineHand::clear() {
    for (int i = 1; i <= kPlaces; ++i) {
        card(i)->hide();
        Draw_Hold[i]->hide();
        Draw_Hold[i]->setText(kHold);
        name_place(i);
    }
}

void MachineHand::show_hold_buttons(bool visible) {
    for (int i = visible ? 1 : 0; i <= kPlaces; ++i)
        Draw_Hold[i]->setVisible(visible);
}

void MachineHand::show_shoe_caption(const QString& caption) {
    Shoe->setText(caption);
    Shoe->adjustSize();
    Shoe->show();
    card(0)->setAccessibleName(QStringLiteral("Shoe, %1").arg(caption));
}

void MachineHand::hide_shoe_caption() {
    Shoe->hide();
    card(0)->setAccessibleName(QStringLiteral("Shoe"));
}

void MachineHand::name_place(int i) {
    const bool held = !marked_for_draw(i);
    const int code = felt_->card_code(i);
    const QString card_text = card(i)->tag.isEmpty() || code < 0
                                  ? QStringLiteral("Card %1").arg(i)
                                  : QString::fromStdString(card_name(code));
    card(i)->setAccessibleName(card_text +
                               (held ? QStringLiteral(", held") : QStringLiteral(", to be drawn")));
    Draw_Hold[i]->setAccessibleName(QStringLiteral("Card %1: %2").arg(i).arg(Draw_Hold[i]->text()));
}

} // namespace jkv::poker
