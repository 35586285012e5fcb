// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/focus_order.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>

namespace jkv {

// Keeps the Tab order as a list of callbacks and builds the widget list from them at each request.
// controls() joins the groups, and takes_focus() is the one test that order(), focus_first() and
// move_focus() share. panel_key_buttons() gathers a panel's buttons in the form a group returns.
FocusOrder::FocusOrder(QWidget* surface) : surface_(surface) {}

void FocusOrder::add_group(Group group) {
    groups_.push_back(std::move(group));
}

void FocusOrder::add_controls(const std::vector<QWidget*>& controls) {
    // The group outlives this call, so it holds QPointers: a deleted control reads as null there
    // instead of dangling.
    std::vector<QPointer<QWidget>> kept(controls.begin(), controls.end());
    add_group([kept = std::move(kept)] {
        std::vector<QWidget*> present;
        for (const QPointer<QWidget>& w : kept)
            if (w)
                present.push_back(w);
        return present;
    });
}

std::vector<QWidget*> FocusOrder::controls() const {
    std::vector<QWidget*> all;
    for (const Group& group : groups_)
        for (QWidget* w : group())
            all.push_back(w);
    return all;
}

bool FocusOrder::takes_focus(const QWidget* w) const {
    return w && surface_ && w->isVisibleTo(surface_) && w->isEnabled() &&
           w->focusPolicy() != Qt::NoFocus;
}

std::vector<QWidget*> FocusOrder::order() const {
    std::vector<QWidget*> order = controls();
    std::erase_if(order, [this](QWidget* w) { return !takes_focus(w); });
    return order;
}

bool FocusOrder::focus_first(const std::vector<QWidget*>& controls) const {
    for (QWidget* w : controls)
        if (takes_focus(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return false;
}

void FocusOrder::move_focus(const QWidget* from, bool next) const {
    // From where the focus is, even when that control has just been disabled or hidden.
    const std::vector<QWidget*> all = controls();
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    const auto at = std::find(all.begin(), all.end(), from);
    // A from outside the groups starts just off the list: -1 makes the first step forward land on
    // 0, n makes the first step back land on n - 1.
    std::ptrdiff_t i = at == all.end() ? (next ? -1 : n) : at - all.begin();
    // At most n steps, so the search ends when nothing takes the focus, and an empty list never
    // reaches the % n.
    for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
        // The added n keeps the index from going negative: with n = 5, a step back from 0 gives
        // -1, then 4.
        i = ((next ? i + 1 : i - 1) % n + n) % n;
        if (takes_focus(all[static_cast<std::size_t>(i)])) {
            all[static_cast<std::size_t>(i)]->setFocus(next ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
            return;
        }
    }
}

std::vector<QWidget*> panel_key_buttons(const QWidget* panel) {
    std::vector<QWidget*> buttons;
    if (panel)
        for (QAbstractButton* b :
             panel->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (panel->rect().intersects(b->geometry())) // not one beyond its edge
                buttons.push_back(b);
    return buttons;
}

} // namespace jkv
