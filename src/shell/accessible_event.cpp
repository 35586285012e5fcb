// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessible_event.h"

#include <utility>

namespace jkv {

namespace {
// Routes accessibility events to one replaceable listener, or to Qt while that is empty. The
// listener is a function-local static made on first use, so replacing it affects every later event
// in the program.
AccessibleEventSink& sink() {
    static AccessibleEventSink s;
    return s;
}
} // namespace

QString spoken_text(const QString& shown) {
    return shown.simplified();
}

void send_accessible_event(QAccessibleEvent& event) {
    if (sink())
        sink()(event);
    else
        QAccessible::updateAccessibility(&event);
}

void set_accessible_name(QWidget* w, const QString& name) {
    if (w->accessibleName() == name)
        return;
    w->setAccessibleName(name);
    // setAccessibleName has already told the reader, so only a listener needs an event built by
    // hand.
    if (sink()) {
        QAccessibleEvent event(w, QAccessible::NameChanged);
        sink()(event);
    }
}

AccessibleEventSink set_accessible_event_sink(AccessibleEventSink s) {
    return std::exchange(sink(), std::move(s));
}

} // namespace jkv
