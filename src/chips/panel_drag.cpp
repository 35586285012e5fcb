// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/panel_drag.h"

#include "chips/control_panel.h"
#include "chips/drag.h"
#include "shell/twips.h"

#include <QCursor>
#include <algorithm>

namespace jkv {

// Moves the control panel by dragging. attach() ties the panel's press to start(), which hands the
// in-window drag a callback to dropped(); that places the panel by what it was released on and
// then pulls it back within reach. The drag is held by reference and must outlive this object,
// while the widgets are held by QPointer and may go earlier.
PanelDrag::PanelDrag(InWindowDrag& drag, QWidget* background, PanelOnFelt on_felt)
    : drag_(drag), background_(background), on_felt_(on_felt) {}

void PanelDrag::attach(ControlPanel* panel) {
    panel_ = panel;
    panel->on_press = [this] { start(); };
}

void PanelDrag::start() {
    if (felt_)
        felt_->setEnabled(false);
    drag_.start(QCursor(Qt::SizeAllCursor),
                [this](QWidget* target, QPoint at) { dropped(target, at); });
}

void PanelDrag::dropped(QWidget* target, QPoint at_pixels) {
    // Comes before the panel test, so that the felt is enabled again even when the panel was
    // deleted during the drag.
    if (felt_)
        felt_->setEnabled(true);
    if (!panel_)
        return;
    if (target == background_)
        panel_->move(at_pixels);
    else if (felt_ && target == felt_)
        dropped_on_felt(
            {static_cast<int>(twips(at_pixels.x())), static_cast<int>(twips(at_pixels.y()))});
    keep_in_reach();
}

void PanelDrag::dropped_on_felt(QPoint at) {
    switch (on_felt_) {
    case PanelOnFelt::AtDropPoint:
        panel_->move(felt_->pos() + QPoint(px(at.x()), px(at.y())));
        break;
    case PanelOnFelt::CentredAsWindowPoint:
        panel_->move(px(at.x()) - panel_->width() / 2, px(at.y()) - panel_->height() / 2);
        break;
    }
}

void PanelDrag::keep_in_reach() {
    // Enough of the panel stays inside the window to grab it again.
    constexpr int kKeep = 40;
    const QRect r = panel_->geometry();
    const int keep_x = std::min(kKeep, r.width());
    const int keep_y = std::min(kKeep, r.height());
    // A panel 200 wide on a background 800 wide may have x from -160 to 760, leaving 40 pixels to
    // grab at either side. A panel narrower than 40 stays inside whole.
    const int x = std::clamp(r.x(), keep_x - r.width(), background_->width() - keep_x);
    // The top edge may not go above the window, unlike the sides, which may hang out.
    const int y = std::clamp(r.y(), 0, background_->height() - keep_y);
    panel_->move(x, y);
}

} // namespace jkv
