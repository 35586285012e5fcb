// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace jkv {

// Sends an event to the screen reader (QAccessible::updateAccessibility, which drops it while no
// reader listens). Tests put a listener of their own in its place and get it back on return.
void send_accessible_event(QAccessibleEvent& event);

// What the screen reader is given of a text shown on screen: without the blanks around it, and
// its line breaks joined by a space, since readers speak a lone blank as "blank".
QString spoken_text(const QString& shown);

// Names w for the screen reader. Qt sends a name change on every call, even of the same name:
// this sends one only when the name changes, and a listener in the reader's place hears it too.
void set_accessible_name(QWidget* w, const QString& name);

using AccessibleEventSink = std::function<void(QAccessibleEvent&)>;
// Replaces where the events go (empty: to the screen reader again); gives the one before.
AccessibleEventSink set_accessible_event_sink(AccessibleEventSink sink);

} // namespace jkv
