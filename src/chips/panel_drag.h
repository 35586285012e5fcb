// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The control panel's drag. A press on the panel (not on one of its buttons) starts it, with the
// felt disabled until the release; dropped on the window background the panel's top-left corner
// goes to the release point, dropped on the felt where the table's PanelOnFelt says, and
// anywhere else it stays. Enough of the panel always stays inside the window to grab it again.
//
//     PanelDrag panel_drag(drag, background, PanelOnFelt::AtDropPoint);
//     panel_drag.attach(panel);  // its presses start the drag
//     panel_drag.set_felt(felt);

#include <QPoint>
#include <QPointer>

class QWidget;

namespace jkv {

class ControlPanel;
class InWindowDrag;

// Where the control panel goes when it is dropped on the felt.
enum class PanelOnFelt {
    AtDropPoint, // its top-left corner at the release point
    // Its centre at the release point taken as a point of the window, as if the felt lay at the
    // window's top-left corner (the roulette table's).
    CentredAsWindowPoint,
};

class PanelDrag {
  public:
    // drag: the window's in-window drag, on its background.
    PanelDrag(InWindowDrag& drag, QWidget* background, PanelOnFelt on_felt);
    void attach(ControlPanel* panel);
    void set_felt(QWidget* felt) { felt_ = felt; }
    void start();

  private:
    void dropped(QWidget* target, QPoint at_pixels);
    // `at` in twips of the felt.
    void dropped_on_felt(QPoint at);
    void keep_in_reach();

    InWindowDrag& drag_;
    QPointer<QWidget> background_;
    PanelOnFelt on_felt_;
    QPointer<ControlPanel> panel_;
    QPointer<QWidget> felt_;
};

} // namespace jkv
