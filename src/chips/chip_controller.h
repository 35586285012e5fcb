// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chips of a table window: the `Coin` collection's stacks, the drag of a top chip onto a
// wager area (press hides the chip and shows the drop markers; release over an area places it,
// anywhere else returns it), the double-click, and keyboard play's picked chip. A chip placed on
// an area is a wager the table's round takes (through the bankroll and wager views); refused,
// the chip goes back to its stack.
//
// The table window makes one and hands it its places (make_stacks, set_drop_markers); what is
// the table's own (where a dropped chip goes, where a placed chip lies, what a wager enables)
// it says through its hooks, which the controller asks.

#include "chips/chip_rack.h"
#include "chips/placement.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif

#include <QPoint>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace jkv {

class InWindowDrag;
class TableWindow;
class WagerArea;
enum class WagerSource;

class ChipController {
  public:
    ChipController(TableWindow& table, InWindowDrag& drag);
    ~ChipController();
    ChipController(const ChipController&) = delete;
    ChipController& operator=(const ChipController&) = delete;

    // The `Coin` collection: template rectangle in parent's twips, stack chip height.
    void make_stacks(QWidget* parent, TwipsRect template_rect, int chip_height, int placed_height);
    ChipRack* rack() const { return rack_.get(); }
    // The three stacks built from the bankroll, then the table's stacks_built().
    void build_stacks(Money bankroll);
    // Widgets shown while a chip is dragged; they let the mouse through to what lies under them.
    void set_drop_markers(std::vector<QWidget*> markers);
    void show_drop_markers(bool shown);

    // The common steps of a chip bet: hides the markers; the round takes the chip's value as a
    // wager on the area (refused: the chip goes back to its stack); chip 100 + n where the table
    // says it lies (shown when the table shows placed chips), chip_used(k) (a rebuild sees the
    // reduced bankroll), then the table's wager_placed().
    void place_chip(int k, WagerArea& area, QPoint at, WagerSource how);
    // A wager the round took without a chip (typed, repeated, automatic): the chips it is made
    // of (wager_chips) lie on the area where chips dropped round its middle would, as dragged
    // ones do.
    void show_wager_chips(WagerArea& area, Money amount);
    // A dragged chip that went nowhere: shown again on its stack, markers hidden.
    void return_chip(int k);
    // After stack chip k went into a wager: hides it and moves its stack's top down, rebuilding
    // all three stacks when it was the last chip.
    void chip_used(int k);
    // Removes the chips lying on the table.
    void clear_placed_chips();

    // Keyboard play: the chip picked (Enter on a stack), and the chip a wager area takes from
    // the keyboard: the picked colour's top chip, else the first stack's (kNoChip: none).
    std::optional<ChipColour> picked_chip() const { return rack_ ? rack_->picked() : std::nullopt; }
    void pick_chip(int k);
    int key_chip() const;
    // Enter on a wager area: the key chip dropped on it.
    void place_key_chip(WagerArea& area);

  private:
    void start_chip_drag(int k);

    TableWindow& table_;
    InWindowDrag& drag_;
    std::unique_ptr<ChipRack> rack_;
    std::vector<QPointer<QWidget>> markers_;
};

} // namespace jkv
