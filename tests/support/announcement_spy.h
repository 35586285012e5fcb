// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/table_window.h"

#include <QSignalSpy>
#include <QStringList>

namespace jkv::testing {

// Records every message a table window announces: each entry holds the text and the style.
//
//     AnnouncementSpy messages{fx.window};
//     EXPECT_EQ(messages.texts(), QStringList{"No Wager Placed!"});
class AnnouncementSpy : public QSignalSpy {
  public:
    explicit AnnouncementSpy(TableWindow* window) : QSignalSpy(window, &TableWindow::announced) {}

    QStringList texts() const {
        QStringList list;
        for (const QList<QVariant>& m : *this)
            list << m.at(0).toString();
        return list;
    }
    // The last text, empty when nothing was announced.
    QString last_text() const { return isEmpty() ? QString() : back().at(0).toString(); }
};

} // namespace jkv::testing
