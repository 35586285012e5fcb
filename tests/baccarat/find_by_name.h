// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace jkv::testing {

// The child of root with this object name and type; a missing one fails the test.
template <class T> T* find(const QObject& root, const char* name) {
    T* child = root.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        throw std::runtime_error(std::string("no control named ") + name);
    return child;
}

} // namespace jkv::testing
