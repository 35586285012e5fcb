// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/accessible_event.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace jkv::testing {

// Records the accessibility events the program sends while it lives.
//
//     AccessibilitySpy events;
//     ... show a message ...
//     EXPECT_EQ(events.count(window, QAccessible::Alert), 1);
class AccessibilitySpy {
  public:
    struct Event {
        QPointer<QObject> object;
        QAccessible::Event type;
        QVariant value;                               // of a value change
        QAccessible::Role role = QAccessible::NoRole; // the object's, when it was sent
        QString class_name;                           // the object's, when it was sent
        QString name;                                 // the object's accessible name, then
    };

    AccessibilitySpy()
        : before_(set_accessible_event_sink([this](QAccessibleEvent& e) {
              QVariant value;
              if (e.type() == QAccessible::ValueChanged)
                  value = static_cast<QAccessibleValueChangeEvent&>(e).value();
              QAccessibleInterface* a = e.accessibleInterface();
              events.push_back({e.object(), e.type(), value, a ? a->role() : QAccessible::NoRole,
                                QString::fromLatin1(e.object()->metaObject()->className()),
                                a ? a->text(QAccessible::Name) : QString()});
          })) {}
    ~AccessibilitySpy() { set_accessible_event_sink(std::move(before_)); }
    AccessibilitySpy(const AccessibilitySpy&) = delete;
    AccessibilitySpy& operator=(const AccessibilitySpy&) = delete;

    int count(const QObject* object, QAccessible::Event type) const {
        int n = 0;
        for (const Event& e : events)
            n += e.object == object && e.type == type ? 1 : 0;
        return n;
    }
    std::vector<QVariant> values_of(const QObject* object) const {
        std::vector<QVariant> values;
        for (const Event& e : events)
            if (e.object == object && e.type == QAccessible::ValueChanged)
                values.push_back(e.value);
        return values;
    }

    std::vector<Event> events;

  private:
    AccessibleEventSink before_;
};

} // namespace jkv::testing
