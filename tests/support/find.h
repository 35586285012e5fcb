// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Controls found in tests by their object names, the names the tables give them.
//
//     auto* deal = find<QPushButton>(window, "C_deal");

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace jkv::testing {

// The child of root with this object name and type; a missing one fails the test (and gives
// null).
template <class T = QObject> T* find(const QObject* root, const QString& name) {
    T* found = root ? root->findChild<T*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

} // namespace jkv::testing
