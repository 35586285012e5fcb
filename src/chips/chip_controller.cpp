// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/chip_controller.h"

#include "chips/drag.h"
#include "chips/table_window.h"
#include "chips/wager_area.h"
#include "shell/twips.h"

#include <QCursor>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace jkv {

namespace {
// Turns a press on a stacked chip, or a placement by keyboard, into a wager on the table. Both
// routes end in the table's chip_dropped(), with the position in twips. place_chip() asks for the
// stake first; only when it is accepted does a placed chip appear and the stacked one count as
// used, otherwise return_chip() puts it back. The rack comes from make_stacks(), and until that
// has run no chip can be dragged, picked or placed.
constexpr double kChipCursorTwips = 480;
// Where chips placed one after another lie round an area's middle, in sixths of its size.
constexpr int kChipSpread[][2] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr double kPileStepTwips = 45;
QPoint to_twips(QPoint pixels) {
    return {static_cast<int>(twips(pixels.x())), static_cast<int>(twips(pixels.y()))};
}
} // namespace

ChipController::ChipController(TableWindow& table, InWindowDrag& drag)
    : table_(table), drag_(drag) {}

ChipController::~ChipController() = default;

void ChipController::make_stacks(QWidget* parent, TwipsRect template_rect, int chip_height,
                                 int placed_height) {
    rack_ = std::make_unique<ChipRack>(parent, template_rect, chip_height, placed_height);
    // The callbacks hold `this`, which stays valid because the controller owns the rack.
    rack_->on_press = [this](int k) { start_chip_drag(k); };
    rack_->on_double_click = [this](int k) { table_.chip_double_clicked(k); };
    rack_->on_pick = [this](int k) { pick_chip(k); };
}

void ChipController::build_stacks(Money bankroll) {
    if (!rack_)
        return;
    rack_->build_chip_stacks(bankroll);
    table_.stacks_built();
    // The pick is a colour, not a chip, so it outlives the rebuild and is applied again to the new
    // stacks.
    rack_->set_picked(rack_->picked());
}

void ChipController::set_drop_markers(std::vector<QWidget*> markers) {
    markers_.clear();
    for (QWidget* m : markers) {
        // Markers lie over the table while a chip is dragged; the mouse has to pass through them
        // to the widgets below.
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
        m->hide();
        markers_.emplace_back(m);
    }
}

void ChipController::show_drop_markers(bool shown) {
    for (const auto& m : markers_)
        if (m)
            m->setVisible(shown);
}

void ChipController::start_chip_drag(int k) {
    ChipWidget* chip = rack_ ? rack_->coin(k) : nullptr;
    const std::optional<ChipColour> colour = rack_ ? rack_->colour(k) : std::nullopt;
    if (!chip || !colour)
        return;
    const QPixmap& pic = rack_->picture(*colour);
    QCursor cursor(Qt::DragMoveCursor);
    if (!pic.isNull()) {
        // The chip as it lies on the table: 32 pixels at 100 %, drawn at the screen's density.
        const double screen = chip->devicePixelRatioF();
        // Scaled to device pixels, then marked with the same ratio: at 100 % and density 2 the
        // shape has 64 pixels a side and still appears 32 wide.
        const int side = static_cast<int>(std::lround(px(kChipCursorTwips) * screen));
        QPixmap shape = pic.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shape.setDevicePixelRatio(screen);
        cursor = QCursor(shape);
    }
    // The stacked chip disappears while its picture is the cursor; return_chip() shows it again if
    // no wager comes of it.
    chip->hide();
    show_drop_markers(true);
    // The first callback hands a drop to the table. The second puts the chip back and hides the
    // markers before reporting a double-click, so the table finds the stack whole.
    drag_.start(
        cursor,
        [this, k](QWidget* target, QPoint at) { table_.chip_dropped(k, target, to_twips(at)); },
        [this, k] {
            return_chip(k);
            table_.chip_double_clicked(k);
        });
}

void ChipController::place_chip(int k, WagerArea& area, QPoint at, WagerSource how) {
    show_drop_markers(false);
    const std::optional<ChipColour> colour = rack_ ? rack_->colour(k) : std::nullopt;
    if (!colour || !area.target())
        return;
    // Nothing has been drawn or used up yet, so a refused stake needs only the chip put back.
    if (!table_.wager_views().stake_on(area, chip_value(*colour), false)) {
        return_chip(k);
        return;
    }
    ChipWidget* placed = rack_->add_placed(area.target()->parentWidget(), *colour);
    const TwipsPoint p = table_.placed_chip_position(area, at, how);
    placed->move(px_point(p.x, p.y));
    placed->raise();
    placed->setVisible(table_.placed_chips_shown());
    // After the bankroll has paid for the chip, so that a rebuilt stack shows what is left.
    chip_used(k);
    table_.wager_placed(area, how);
}

// Only draws chips for an amount: it stakes nothing and takes nothing from the stacks.
void ChipController::show_wager_chips(WagerArea& area, Money amount) {
    QWidget* target = area.target();
    // The slot machine's chips go into its slot, out of sight.
    if (!rack_ || !target || !table_.placed_chips_shown())
        return;
    const std::vector<ChipColour> colours = wager_chips(amount);
    for (std::size_t n = 0; n < colours.size(); ++n) {
        ChipWidget* placed = rack_->add_placed(target->parentWidget(), colours[n]);
        // Round the middle as the keyboard's chips lie, a pile growing a little upward.
        const auto& s = kChipSpread[n % std::size(kChipSpread)];
        // Every five chips start a new layer, 45 twips higher, up to four layers of lift. Chip 7
        // takes spread entry 2 with a lift of 1; from chip 20 on the lift stays at 180 twips.
        const int lift = static_cast<int>(std::min<std::size_t>(n / std::size(kChipSpread), 4));
        // Worked out in twips, so that the pile lies alike at every table size.
        const double w = twips(target->width()), h = twips(target->height());
        // In an area 600 twips wide, a spread of 1 puts the chip at 300 + 100 = 400.
        const QPoint at(static_cast<int>(std::lround(w / 2 + s[0] * w / 6)),
                        static_cast<int>(std::lround(h / 2 + s[1] * h / 6)));
        const TwipsPoint p = table_.placed_chip_position(area, at, WagerSource::Drag);
        placed->move(px_point(p.x, p.y - lift * kPileStepTwips));
        placed->raise();
        placed->show();
    }
}

void ChipController::return_chip(int k) {
    show_drop_markers(false);
    if (ChipWidget* chip = rack_ ? rack_->coin(k) : nullptr)
        chip->show();
}

void ChipController::chip_used(int k) {
    // The rack's answer decides whether the stacks are built anew; the pick is applied again in
    // either case, as the top chip has changed.
    if (rack_ && rack_->chip_used(k))
        table_.build_chip_stacks();
    if (rack_)
        rack_->set_picked(rack_->picked());
}

void ChipController::clear_placed_chips() {
    if (rack_)
        rack_->remove_placed();
}

void ChipController::pick_chip(int k) {
    if (const std::optional<ChipColour> colour = rack_ ? rack_->colour(k) : std::nullopt)
        rack_->set_picked(colour);
}

// The picked colour has precedence; if its top chip cannot be used, the first usable one of white,
// red and blue is taken.
int ChipController::key_chip() const {
    if (!rack_)
        return kNoChip;
    const auto usable_top = [this](ChipColour c) {
        const int k = rack_->top(c);
        const ChipWidget* chip = rack_->coin(k);
        // isHidden() rules out a chip hidden for a drag, yet unlike isVisible() it does not depend
        // on the window being shown.
        return chip && rack_->colour(k) == c && chip->isEnabled() && !chip->isHidden() ? k
                                                                                       : kNoChip;
    };
    if (const std::optional<ChipColour> picked = rack_->picked())
        if (const int k = usable_top(*picked); k != kNoChip)
            return k;
    for (const ChipColour c : {ChipColour::White, ChipColour::Red, ChipColour::Blue})
        if (const int k = usable_top(c); k != kNoChip)
            return k;
    return kNoChip;
}

void ChipController::place_key_chip(WagerArea& area) {
    QWidget* target = area.target();
    const int k = key_chip();
    if (k == kNoChip || !target || !target->isEnabled())
        return;
    // Makes a colour reached by fallback the new pick, so the next key press starts from it.
    pick_chip(k);
    // Chips placed one after another lie around the middle, not all on one spot.
    const auto& s = kChipSpread[rack_->placed_count() % std::size(kChipSpread)];
    // With three chips already placed the entry is {-1, 1}: in a target of 120 by 60 pixels that
    // is 60 - 20 = 40 across and 30 + 10 = 40 down.
    const QPoint at(target->width() / 2 + s[0] * target->width() / 6,
                    target->height() / 2 + s[1] * target->height() / 6);
    table_.chip_dropped(k, target, to_twips(at));
}

} // namespace jkv
