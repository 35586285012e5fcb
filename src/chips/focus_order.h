// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The order in which Tab and Shift+Tab go round the controls of a table's keyboard play: groups
// of controls in turn (the control panel's buttons, the top chips, the wager areas, the table's
// own), each group asked afresh at every key, as its controls come and go. Only controls shown
// on the surface, enabled and taking focus are reached; the focus goes on from where it is, even
// from a control that has just been disabled or hidden, and round from the last to the first.
//
//     FocusOrder order(background);
//     order.add_group([this] { return top_chips(); });
//     order.add_controls({layout, spin_button});  // controls that stay
//     order.move_focus(window->focusWidget(), true);  // Tab

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace jkv {

class FocusOrder {
  public:
    using Group = std::function<std::vector<QWidget*>()>;

    // surface: the window's client area, which the controls must be shown on.
    explicit FocusOrder(QWidget* surface);

    // A group after the groups added before it.
    void add_group(Group group);
    // A group of controls that stay; one that has gone is passed over.
    void add_controls(const std::vector<QWidget*>& controls);

    // Every control of the groups, in order, and those of them that take the focus now.
    std::vector<QWidget*> controls() const;
    std::vector<QWidget*> order() const;
    bool takes_focus(const QWidget* w) const;
    // Gives the focus to the first of controls that takes it now; false when none does.
    bool focus_first(const std::vector<QWidget*>& controls) const;
    // Gives the focus to the control after `from` (next) or before it that takes the focus.
    void move_focus(const QWidget* from, bool next) const;

  private:
    QPointer<QWidget> surface_;
    std::vector<Group> groups_;
};

// The buttons of a panel that Tab reaches: its own buttons, in the order they were made, but
// none that lies beyond the panel's edge.
std::vector<QWidget*> panel_key_buttons(const QWidget* panel);

} // namespace jkv
