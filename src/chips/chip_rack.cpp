// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/chip_rack.h"

#include "chips/keyboard_play.h"
#include "chips/picture.h"
#include "shell/accessible_event.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace jkv {

namespace {
// Keeps a table window's chips: paints them, builds the three stacks from a bankroll and tracks
// which chip is on top of each. A build removes the old stack chips, makes a widget for each
// planned chip, and enables only the tops; using a chip hides it and moves the top down. Mouse
// events go from a chip through the rack's callbacks to the window, while keyboard picks enter
// through one control per colour. Those controls mirror the tops, so the methods that build, use,
// enable or disable stack chips end by refreshing them. The widget map and the colour record share
// the same indices.
const char* picture_file(ChipColour colour) {
    switch (colour) {
    case ChipColour::White:
        return "wht_Coin.ico";
    case ChipColour::Red:
        return "red_Coin.ico";
    case ChipColour::Blue:
        return "blu_Coin.ico";
    }
    return "";
}

QColor face_colour(ChipColour colour) {
    switch (colour) {
    case ChipColour::White:
        return QColor(245, 245, 240);
    case ChipColour::Red:
        return QColor(200, 20, 20);
    case ChipColour::Blue:
        return QColor(20, 50, 200);
    }
    return Qt::gray;
}
} // namespace

// Draws everything relative to the box, so the chip scales with its widget. The painter is saved
// and restored because the caller goes on to draw the pick ring with it.
void paint_fallback_chip(QPainter& p, const QRectF& box, ChipColour colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset keeps the one pixel outline, which is centred on its path, inside the
    // box.
    const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor face = face_colour(colour);
    const QColor edge = colour == ChipColour::White ? QColor(40, 40, 160) : QColor(250, 250, 250);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(face);
    p.drawEllipse(r);
    // Edge spots, as on a casino chip.
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    const QPointF c = r.center();
    // Eight spots, one every 45 degrees. Centred at 0.40 of the size with radius 0.07, they reach
    // 0.47 and so stay inside the rim at 0.50: on a chip 30 pixels wide, 14.1 of 15.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const QPointF spot(c.x() + 0.40 * r.width() * std::cos(a),
                           c.y() + 0.40 * r.height() * std::sin(a));
        p.drawEllipse(spot, r.width() * 0.07, r.height() * 0.07);
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(
        r.adjusted(r.width() * 0.22, r.height() * 0.22, -r.width() * 0.22, -r.height() * 0.22));
    QFont f(QStringLiteral("Liberation Sans"));
    // The floor of 6 keeps the number's font size valid on tiny chips; a height of 32 gives 10.
    f.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.32)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour == ChipColour::White ? Qt::black : Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::number(chip_dollars(colour)));
    p.restore();
}

// Each sentence is a whole literal so that the translation tools can extract it. The dollars are
// passed twice: as the count that selects the plural form, and through arg() for %1.
QString chip_accessible_name(ChipColour colour) {
    const QString text = colour == ChipColour::White
                             ? QCoreApplication::translate("ChipRack", "White chip, %1 dollars",
                                                           nullptr, chip_dollars(colour))
                         : colour == ChipColour::Red
                             ? QCoreApplication::translate("ChipRack", "Red chip, %1 dollars",
                                                           nullptr, chip_dollars(colour))
                             : QCoreApplication::translate("ChipRack", "Blue chip, %1 dollars",
                                                           nullptr, chip_dollars(colour));
    return text.arg(chip_dollars(colour));
}

// Here the plural count is the number of chips left: translate() fills %n with it, and arg() then
// puts the dollars in %1.
QString chip_stack_accessible_name(ChipColour colour, int left) {
    const int dollars = chip_dollars(colour);
    switch (colour) {
    case ChipColour::White:
        return QCoreApplication::translate("jkv::ChipStack", "White chips, %1 dollars, %n left",
                                           nullptr, left)
            .arg(dollars);
    case ChipColour::Red:
        return QCoreApplication::translate("jkv::ChipStack", "Red chips, %1 dollars, %n left",
                                           nullptr, left)
            .arg(dollars);
    case ChipColour::Blue:
        return QCoreApplication::translate("jkv::ChipStack", "Blue chips, %1 dollars, %n left",
                                           nullptr, left)
            .arg(dollars);
    }
    return {};
}

ChipStack::ChipStack(ChipColour colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // Indexed by the colour's enum value, like pictures_, so the names must keep the order of
    // ChipColour.
    static const char* const kNames[] = {"stack_white", "stack_red", "stack_blue"};
    setObjectName(QLatin1String(kNames[static_cast<int>(colour)]));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ChipWidget::ChipWidget(int index, ChipColour colour, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), index_(index) {
    setObjectName(QStringLiteral("Coin(%1)").arg(index));
    set_colour(colour, picture);
}

void ChipWidget::set_picked(bool picked) {
    if (picked_ == picked)
        return;
    picked_ = picked;
    update();
}

void ChipWidget::set_colour(ChipColour colour, const QPixmap& picture) {
    colour_ = colour;
    picture_ = picture;
    setAccessibleName(chip_accessible_name(colour));
    update();
}

// Counts nested events rather than setting a flag, since handling one event can deliver another to
// the same chip. ChipRack::remove() reads the count: a press handler that rebuilds the stacks may
// remove the very chip it was called from, and deleting it there would leave the decrement below
// writing to freed memory.
bool ChipWidget::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete) // deletes the chip: nothing to count after it
        return QWidget::event(event);
    ++event_depth_;
    const bool handled = QWidget::event(event);
    --event_depth_;
    return handled;
}

void ChipWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull()) {
        paint_fallback_chip(p, rect(), colour_);
        paint_pick_ring(p);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_);
    paint_pick_ring(p);
}

void ChipWidget::paint_pick_ring(QPainter& p) {
    if (!picked_)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    // A fourteenth of the width, at least 2 pixels: 42 wide gives 3, 20 wide gives 2. The ring is
    // inset by half of that because a pen is centred on its path.
    const double line = std::max(2.0, width() / 14.0);
    const QRectF ring = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    p.setPen(QPen(QColor(255, 204, 0), line));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
}

// Qt gives a disabled widget no mouse presses, so only enabled chips get here. Returning early
// keeps the event accepted; the base class ignores it, which passes it on to the parent.
void ChipWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && on_press) {
        on_press(index_);
        return;
    }
    QWidget::mousePressEvent(event);
}

// Qt sends the ordinary press of the first click before this, so on_press has already run for the
// chip when on_double_click is called.
void ChipWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && on_double_click) {
        on_double_click(index_);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

QStringList ChipRack::picture_files() {
    QStringList files;
    for (ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
        files << QLatin1String(picture_file(c));
    return files;
}

ChipRack::ChipRack(QWidget* stack_parent, TwipsRect template_rect, int chip_height,
                   int placed_height)
    : stack_parent_(stack_parent), template_(template_rect), chip_height_(chip_height),
      placed_height_(placed_height) {
    for (ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
        pictures_[static_cast<int>(c)] = load_picture(QLatin1String(picture_file(c)));
    // The template lies where the stacks start; it is no element of the collection.
    template_chip_ =
        new ChipWidget(kNoChip, ChipColour::White, picture(ChipColour::White), stack_parent);
    template_chip_->setObjectName(QStringLiteral("Coin"));
    template_chip_->hide();
    template_chip_->setGeometry(
        px_rect(template_.left, template_.top, template_.width, template_.height));
    template_chip_->setEnabled(false);
    leave_out_of_accessibility_tree(template_chip_);
    for (ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue}) {
        auto* s = new ChipStack(c, stack_parent);
        s->hide();
        s->setEnabled(false);
        make_key_control(s, {.activate =
                                 [this, c] {
                                     // The top is looked up at each activation, so the control
                                     // follows the stack as it shrinks. The colour test makes
                                     // activation do nothing when the colour has no chip.
                                     if (const int k = top(c); on_pick && colour(k) == c)
                                         on_pick(k);
                                 },
                             .checked = [this, c] { return picked_ == c; },
                             .role = QAccessible::RadioButton});
        stacks_[c] = s;
    }
}

// The widgets are also children of their parent widgets, which may have been destroyed first. The
// QPointers are then null and the deletes do nothing.
ChipRack::~ChipRack() {
    for (auto& [k, w] : coins_)
        delete w.data();
    delete template_chip_.data();
    for (auto& [c, s] : stacks_)
        delete s.data();
}

const QPixmap& ChipRack::picture(ChipColour colour) const {
    return pictures_[static_cast<int>(colour)];
}

// Replaces whatever holds index k, and returns the chip hidden, so the caller must place and show
// it. The callbacks look up the rack's handlers when they fire, so the window may set those after
// chips exist.
ChipWidget* ChipRack::make(int k, ChipColour colour, QWidget* parent) {
    remove(k);
    auto* w = new ChipWidget(k, colour, picture(colour), parent);
    w->hide();
    coins_[k] = w;
    colours_[k] = colour;
    w->on_press = [this](int i) {
        if (on_press)
            on_press(i);
    };
    w->on_double_click = [this](int i) {
        if (on_double_click)
            on_double_click(i);
    };
    // Its stack's control speaks for a stack chip, the wager area for a placed one.
    leave_out_of_accessibility_tree(w);
    return w;
}

void ChipRack::remove(int k) {
    // The colour goes first, so that the record is dropped even when the widget was already
    // destroyed with its parent.
    colours_.erase(k);
    const auto it = coins_.find(k);
    if (it == coins_.end())
        return;
    // Deleted at once, so that removed chips never pile up; the chip whose own event is being
    // handled goes when that is over.
    if (ChipWidget* w = it->second.data()) {
        w->hide();
        if (w->handling_event())
            w->deleteLater();
        else
            delete w;
    }
    coins_.erase(it);
}

int ChipRack::top(ChipColour colour) const {
    switch (colour) {
    case ChipColour::White:
        return top_white_;
    case ChipColour::Red:
        return top_red_;
    case ChipColour::Blue:
        return top_blue_;
    }
    return kNoChip;
}

// Indices rise from the bottom of a stack to its top, so a top four above the colour's first index
// means 5 chips. The colour test gives 0 for an empty colour.
int ChipRack::count(ChipColour c) const {
    const int k = top(c);
    if (colour(k) != c)
        return 0;
    const int first = c == ChipColour::White ? kFirstWhite
                      : c == ChipColour::Red ? kFirstRed
                                             : kFirstBlue;
    return k - first + 1;
}

ChipStack* ChipRack::stack(ChipColour c) const {
    const auto it = stacks_.find(c);
    return it == stacks_.end() ? nullptr : it->second.data();
}

// The ring does not follow the top by itself. After a top has changed, calling this again with the
// same colour moves the ring and sends no accessibility event. A picked colour without chips stays
// picked with no ring shown.
void ChipRack::set_picked(std::optional<ChipColour> c) {
    // Stored before the events below are sent, because a screen reader answering them asks the
    // stack's checked callback, which reads picked_.
    const std::optional<ChipColour> before = std::exchange(picked_, c);
    const int ringed = c ? top(*c) : kNoChip;
    for (int k = kFirstWhite; k <= kLastStackChip; ++k)
        if (ChipWidget* chip = coin(k))
            chip->set_picked(k == ringed && colour(k) == c);
    if (before == c)
        return;
    for (const std::optional<ChipColour>& changed : {before, c})
        if (ChipStack* s = changed ? stack(*changed) : nullptr) {
            QAccessible::State state;
            // In a state change event this marks which state changed, not its new value, so it is
            // true for the stack that lost the pick as well.
            state.checked = true;
            QAccessibleStateChangeEvent event(s, state);
            send_accessible_event(event);
        }
}

void ChipRack::update_stacks() {
    for (auto& [c, s] : stacks_) {
        if (!s)
            continue;
        const int k = top(c);
        // Null for an empty colour, whose control is then disabled and hidden.
        ChipWidget* chip = colour(k) == c ? coin(k) : nullptr;
        if (chip)
            s->setGeometry(chip->geometry());
        // The chip's own enabling, not that of the window around it (disabled during a spin).
        s->setEnabled(chip && chip->isEnabledTo(chip->parentWidget()));
        s->setVisible(chip != nullptr);
        set_accessible_name(s, chip_stack_accessible_name(c, count(c)));
    }
}

ChipWidget* ChipRack::coin(int k) const {
    const auto it = coins_.find(k);
    return it == coins_.end() ? nullptr : it->second.data();
}

std::optional<ChipColour> ChipRack::colour(int k) const {
    const auto it = colours_.find(k);
    return it == colours_.end() ? std::nullopt : std::optional<ChipColour>(it->second);
}

// Answers from the colour record, so a used chip that is only hidden keeps its value until it is
// removed.
Money ChipRack::value(int k) const {
    const std::optional<ChipColour> c = colour(k);
    return c ? chip_value(*c) : Money();
}

void ChipRack::build_chip_stacks(Money bankroll) {
    // Covers the whole previous build, including chips hidden since by chip_used(). This relies on
    // a plan numbering its chips without gaps from kFirstWhite.
    for (int k = kFirstWhite; k < kFirstWhite + stack_count_; ++k)
        remove(k);
    stack_count_ = 0;
    if (!stack_parent_)
        return;
    const StackPlan plan = plan_chip_stacks(bankroll, static_cast<int>(template_.left),
                                            static_cast<int>(template_.top));
    for (const StackChip& s : plan.chips) {
        ChipWidget* w = make(s.index, s.colour, stack_parent_);
        w->setGeometry(px_rect(s.left, s.top, template_.width, chip_height_));
        w->raise();
        w->setEnabled(false);
    }
    top_white_ = plan.top_white;
    top_red_ = plan.top_red;
    top_blue_ = plan.top_blue;
    for (int top : {top_white_, top_red_, top_blue_})
        if (ChipWidget* w = top != kNoChip ? coin(top) : nullptr)
            w->setEnabled(true);
    // Shown only now, once all chips are placed and the tops enabled, so that no half-built stack
    // appears.
    for (const StackChip& s : plan.chips)
        coin(s.index)->show();
    // Lifts the red stack above the others, in rising order so that its top chip ends uppermost.
    // Each index up to top_red_ must exist, as the pointer is used unchecked.
    for (int k = kFirstRed; k <= top_red_; ++k)
        coin(k)->raise();
    stack_count_ = plan.stack_count;
    update_stacks();
}

// The used chip is hidden, not removed, so its index and colour stay on record until the next
// build. Without a new top the stored top remains k, so a caller that gets true must rebuild
// before relying on the tops.
bool ChipRack::chip_used(int k) {
    if (ChipWidget* used = coin(k)) {
        used->hide();
        used->setEnabled(false);
    }
    const ChipUse use = chip_use(k);
    if (use.new_top != kNoChip) {
        if (ChipWidget* w = coin(use.new_top))
            w->setEnabled(true);
        switch (stack_colour(k)) {
        case ChipColour::White:
            top_white_ = use.new_top;
            break;
        case ChipColour::Red:
            top_red_ = use.new_top;
            break;
        case ChipColour::Blue:
            top_blue_ = use.new_top;
            break;
        }
    }
    update_stacks();
    return use.rebuild;
}

void ChipRack::enable_top_chips() {
    if (top_white_ >= kFirstWhite)
        if (ChipWidget* w = coin(top_white_))
            w->setEnabled(true);
    if (top_red_ >= kFirstRed)
        if (ChipWidget* w = coin(top_red_))
            w->setEnabled(true);
    if (top_blue_ >= kFirstBlue)
        if (ChipWidget* w = coin(top_blue_))
            w->setEnabled(true);
    update_stacks();
}

void ChipRack::set_top_chips_enabled(bool enabled) {
    if (enabled) {
        enable_top_chips();
        return;
    }
    // Goes through the whole stack range instead of the stored tops, and ends before the placed
    // chips, which are disabled from the start.
    for (int k = kFirstWhite; k <= kLastStackChip; ++k)
        if (ChipWidget* w = coin(k))
            w->setEnabled(false);
    update_stacks();
}

// With two chips placed, the next gets kFirstPlaced + 2. It is disabled so that it cannot be
// pressed or dragged; the caller positions and shows it.
ChipWidget* ChipRack::add_placed(QWidget* parent, ChipColour colour) {
    ChipWidget* w = make(kFirstPlaced + placed_count_, colour, parent);
    ++placed_count_;
    w->resize(px(template_.width), px(placed_height_));
    w->setEnabled(false);
    return w;
}

// Placed indices have no gaps, because the count grows by one per chip and is reset only here. The
// reset makes the next placed chip start at kFirstPlaced again.
void ChipRack::remove_placed() {
    for (int n = 0; n < placed_count_; ++n)
        remove(kFirstPlaced + n);
    placed_count_ = 0;
}

} // namespace jkv
