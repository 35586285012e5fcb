// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_felt.h"

#include "cards/card.h"
#include "cards/cardback_art.h"
#include "shell/accessible_event.h"
#include "shell/data_files.h"
#include "shell/number_text.h"
#include "shell/services.h"
#include "shell/steps.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <algorithm>

namespace jkv {

namespace {
// Where a shoe caption lies by design, before a long one moves left.
constexpr const char* kShoeCaptionLeft = "jkv_shoe_caption_left";
} // namespace

namespace {
constexpr double kDealWidth = 864;  // 960 scaled by 0.9
constexpr double kDealHeight = 972; // 1080 scaled by 0.9
constexpr double kShadowGrowth = 20;
} // namespace

// Makes element 0, the model for every later card: create_card copies the shoe's geometry, border,
// picture and enabled state, and takes the outline's geometry from the hidden template.
CardFelt::CardFelt(QWidget* table, double shoe_left, double shoe_top, double shoe_width,
                   double shoe_height)
    : table_(table) {
    auto* shoe = new CardPicture(table);
    shoe->setObjectName(QStringLiteral("card_0"));
    shoe->set_geometry_twips(shoe_left, shoe_top, shoe_width, shoe_height);
    shoe->setAccessibleName(tr("Shoe"));
    connect_signals(0, shoe);
    elements_[0].card = shoe;

    shadow_template_ = new OutlineLabel(table);
    shadow_template_->setObjectName(QStringLiteral("shadow_0"));
    shadow_template_->hide();
    elements_[0].shadow = shadow_template_;
}

// The widgets are made on the table rather than as children of the felt, so they are deleted by
// hand. If the table has destroyed them first, the QPointers are null and the deletes do nothing.
CardFelt::~CardFelt() {
    for (auto& [element, e] : elements_) {
        delete e.card.data();
        delete e.shadow.data();
    }
}

bool CardFelt::load_card_clip() {
    return card_clip.load();
}

bool CardFelt::load_shoe() {
    CardPicture* shoe = card(0);
    if (!shoe)
        return false;
    const QImage picture = load_data_picture(QStringLiteral("shoe.bmp"));
    // The result tells whether the file was used; the painted shoe gives false, yet shoe_loaded is
    // emitted either way.
    const bool found = !picture.isNull();
    shoe->set_picture(QPixmap::fromImage(found ? picture : shown_at_table_size(painted_shoe(0))));
    emit shoe_loaded();
    return found;
}

QLabel* CardFelt::add_shoe_label(const QString& caption, const QFont& font, double left,
                                 double top) {
    auto* label = new QLabel(caption, card(0));
    label->setObjectName(QStringLiteral("Shoe"));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    label->setPalette(yellow);
    // Stored before set_shoe_caption, which reads it. Keeping the design position lets a shorter
    // caption return to it after a long one has moved the label.
    label->setProperty(kShoeCaptionLeft, px(left));
    label->move(px_point(left, top));
    set_shoe_caption(label, caption);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!caption.isEmpty())
        label->setAccessibleName(caption);
    label->hide();
    return label;
}

void CardFelt::set_shoe_caption(QLabel* label, const QString& caption) const {
    label->setText(caption);
    label->adjustSize();
    // A longer caption than the table's own ("Donner") moves left to stay whole on the shoe.
    const int left = label->property(kShoeCaptionLeft).toInt();
    // On a shoe 80 pixels wide with a design left of 30, a 40 pixel caption stays at 30, a 60
    // pixel one moves to 20 and a 90 pixel one stops at 0.
    label->move(std::max(0, std::min(left, card(0)->width() - label->width())), label->y());
}

// Null both for an unknown element and for one whose widget has been destroyed elsewhere, so
// callers need only one test.
CardPicture* CardFelt::card(int element) const {
    const auto it = elements_.find(element);
    return it == elements_.end() ? nullptr : it->second.card.data();
}

OutlineLabel* CardFelt::shadow(int element) const {
    const auto it = elements_.find(element);
    return it == elements_.end() ? nullptr : it->second.shadow.data();
}

std::vector<int> CardFelt::elements() const {
    std::vector<int> list;
    for (const auto& [element, e] : elements_)
        if (element != 0 && e.card)
            list.push_back(element);
    return list;
}

CardPicture* CardFelt::create_card(int element) {
    if (CardPicture* existing = card(element))
        return existing;
    CardPicture* shoe = card(0);
    if (!shoe || !table_)
        return nullptr;
    auto* c = new CardPicture(table_);
    c->hide();
    c->setObjectName(QStringLiteral("card_%1").arg(element));
    // Self-sizing stays off while the shoe's geometry and picture are copied, and takes the shoe's
    // own setting only afterwards.
    c->set_auto_size(false);
    c->set_geometry_twips(shoe->left(), shoe->top(), shoe->width_twips(), shoe->height_twips());
    c->set_border(shoe->border());
    c->set_picture(shoe->picture());
    c->set_auto_size(shoe->auto_size());
    c->setEnabled(shoe->isEnabled());
    connect_signals(element, c);

    auto* s = new OutlineLabel(table_);
    s->hide();
    s->setObjectName(QStringLiteral("shadow_%1").arg(element));
    if (shadow_template_)
        s->set_geometry_twips(shadow_template_->left(), shadow_template_->top(),
                              shadow_template_->width_twips(), shadow_template_->height_twips());
    elements_[element] = {c, s};
    return c;
}

void CardFelt::destroy_card(int element) {
    if (element == 0)
        return;
    const auto it = elements_.find(element);
    if (it == elements_.end())
        return;
    delete it->second.card.data();
    delete it->second.shadow.data();
    elements_.erase(it);
}

void CardFelt::destroy_cards() {
    // elements() returns a separate list, so erasing from the map inside the loop does not disturb
    // the iteration.
    for (int element : elements())
        destroy_card(element);
}

// Unlike turn_over, this does not refuse a code outside 0 to 51: the card then gets an empty
// picture and an empty name.
void CardFelt::show_face(int element, int code) {
    CardPicture* c = card(element);
    if (!c)
        return;
    c->set_picture(card_clip.cell(code));
    c->setAccessibleName(QString::fromStdString(card_name(code)));
}

CardPicture* CardFelt::card_on_shoe(int element, int code) {
    CardPicture* c = create_card(element);
    CardPicture* shoe = card(0);
    // create_card(0) returns the shoe itself, so element 0 must be turned away before anything is
    // changed.
    if (!c || !shoe || element == 0)
        return nullptr;
    c->set_auto_size(true);
    c->resize_twips(kDealWidth, kDealHeight);
    // A disabled card takes no mouse input, so a card being dealt does not emit card_pressed or
    // card_clicked.
    c->setEnabled(false);
    c->move_twips(shoe->left(), shoe->top());
    show_face(element, code);
    c->set_border(true);
    c->raise();
    c->show();
    return c;
}

// Runs the whole slide before returning; deal is the counterpart that waits between moves. In
// both, the outline comes after the slide because place_shadow copies the card's final position.
void CardFelt::deal_card_to(int element, int code, double left, double top, int moves) {
    if (!card_on_shoe(element, code))
        return;
    slide_card_to(element, left, top, moves);
    place_shadow(element);
    announce_landed(element);
}

void CardFelt::slide_card_to(int element, double left, double top, int moves) {
    const CardPicture* c = card(element);
    if (!c)
        return;
    slide_card(element, slide_path({c->left(), c->top()}, {left, top}, moves));
}

void CardFelt::slide_card(int element, const std::vector<SlidePoint>& positions) {
    CardPicture* c = card(element);
    if (!c)
        return;
    for (const SlidePoint& p : positions) {
        // The old rectangle is taken before the move, so the area the card leaves is repainted
        // together with the one it enters.
        const QRect before = c->geometry();
        c->move_twips(p.left, p.top);
        repaint_around(before, c->geometry());
    }
}

Task<> CardFelt::deal(int element, int code, double left, double top, int moves) {
    if (!card_on_shoe(element, code))
        co_return;
    co_await slide_to(element, left, top, moves);
    place_shadow(element);
    announce_landed(element);
}

void CardFelt::announce_landed(int element) {
    // The card's name says which card it is: said once it lies where it was dealt.
    if (CardPicture* c = card(element)) {
        QAccessibleEvent event(c, QAccessible::NameChanged);
        send_accessible_event(event);
    }
}

Task<> CardFelt::slide_to(int element, double left, double top, int moves) {
    const CardPicture* c = card(element);
    if (!c)
        co_return;
    co_await slide(element, slide_path({c->left(), c->top()}, {left, top}, moves));
}

// The positions are taken by value because the coroutine outlives the call: a reference could
// point to a vector already gone after the first wait.
Task<> CardFelt::slide(int element, std::vector<SlidePoint> positions) {
    if (positions.empty())
        co_return;
    const qint64 start = game_clock().now_ms();
    const auto n = static_cast<qint64>(positions.size());
    for (qint64 i = 0; i < n; ++i) {
        // Each move when its share of the slide's time has come, late moves not catching up.
        const qint64 due = start + kSlideMs * (i + 1) / n;
        const qint64 now = game_clock().now_ms();
        // Ten moves fall due 20, 40 and so on up to 200 ms after the start. If the clock already
        // reads 65, the moves due by then run without a wait and the one due at 80 waits 15.
        if (due > now)
            co_await wait_ms(due - now);
        // Looked up again after every wait, since the card may have been destroyed meanwhile; the
        // slide then simply ends.
        CardPicture* c = card(element);
        if (!c)
            co_return;
        const QRect before = c->geometry();
        c->move_twips(positions[static_cast<std::size_t>(i)].left,
                      positions[static_cast<std::size_t>(i)].top);
        // Queued rather than painted at once, unlike repaint_around, because this slide gives up
        // control while it waits.
        if (table_ && table_->isVisible())
            table_->update(before.united(c->geometry()));
    }
}

void CardFelt::repaint_around(const QRect& before, const QRect& after) {
    // Painted at once, not queued: the slide is as fast as the felt paints, and no input runs.
    if (table_ && table_->isVisible())
        table_->repaint(before.united(after));
}

void CardFelt::place_shadow(int element) {
    CardPicture* c = card(element);
    OutlineLabel* s = shadow(element);
    if (!c || !s || element == 0)
        return;
    s->set_geometry_twips(c->left(), c->top(), c->width_twips() + kShadowGrowth,
                          c->height_twips() + kShadowGrowth);
    s->show();
    s->raise();
    // Puts the outline directly below its own card, so the card must already be raised if the pair
    // is to lie above the others.
    s->stackUnder(c);
}

double CardFelt::face_up_width() const {
    // The 2 is one border pixel on each side: a plain face 65 pixels wide makes 67, then converted
    // to twips. Asking for the cell size may wait for the strip to be read.
    return (card_clip.cell_size().width() + 2) * kTwipsPerPixel;
}

double CardFelt::face_up_height() const {
    return (card_clip.cell_size().height() + 2) * kTwipsPerPixel;
}

void CardFelt::deal_face_down(int element, double left, double top) {
    CardPicture* c = create_card(element);
    if (!c || element == 0)
        return;
    c->setEnabled(false);
    c->move_twips(left, top);
    // Off before the resize, so that the size set here holds whatever the size of the back
    // picture.
    c->set_auto_size(false);
    c->resize_twips(face_up_width(), face_up_height());
    show_card_back(element);
    c->set_border(true);
    c->raise();
    c->show();
    place_shadow(element);
    announce_landed(element);
}

void CardFelt::show_card_back(int element) {
    CardPicture* c = card(element);
    if (!c)
        return;
    // Read afresh every time: a back chosen in the chooser shows at the next face-down card.
    QImage back = load_data_picture(QStringLiteral("cardback.bmp"));
    if (back.isNull())
        back = shown_at_table_size(painted_cardback(0));
    c->set_auto_size(false);
    c->set_picture(QPixmap::fromImage(back));
    c->setAccessibleName(tr("Face-down card"));
}

void CardFelt::turn_over(int element, int code) {
    CardPicture* c = card(element);
    // An invalid code stops here, leaving picture and name untouched. Only those two change, so
    // position, outline and self-sizing stay as the face-down deal left them.
    if (!c || !is_card_code(code))
        return;
    c->set_picture(card_clip.cell(code));
    c->setAccessibleName(QString::fromStdString(card_name(code)));
}

// The source is hidden, not destroyed, so elements() still lists it until destroy_card. The new
// card's outline is not placed here; the caller does that once the card has reached its final
// position.
void CardFelt::take_place(int to, int from, int code) {
    CardPicture* source = card(from);
    // With from equal to to, the hide at the end would make the card itself vanish.
    if (!source || to == 0 || from == to)
        return;
    CardPicture* c = create_card(to);
    if (!c)
        return;
    c->set_auto_size(false);
    show_face(to, code);
    c->set_geometry_twips(source->left(), source->top(), source->width_twips(),
                          source->height_twips());
    // Copied last, so that neither the new face nor the copied geometry is handled under the
    // source's setting.
    c->set_auto_size(source->auto_size());
    c->raise();
    c->show();
    c->setEnabled(false);
    c->set_border(true);
    source->hide();
    if (OutlineLabel* s = shadow(from))
        s->hide();
}

// Each connection captures its element number, so one pair of felt signals serves every card and
// the receiver learns which was hit.
void CardFelt::connect_signals(int element, CardPicture* picture) {
    connect(picture, &CardPicture::pressed, this, [this, element] { emit card_pressed(element); });
    connect(picture, &CardPicture::clicked, this, [this, element] { emit card_clicked(element); });
}

} // namespace jkv
