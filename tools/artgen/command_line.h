// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The artwork tools' command lines: "--flag value" pairs.

#include <QString>
#include <QStringList>

namespace artgen {

// The value after flag, or empty when the flag or its value is missing.
inline QString arg_after(const QStringList& args, const QString& flag) {
    const int i = args.indexOf(flag);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

} // namespace artgen
