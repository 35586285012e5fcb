// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding the blackjack windows' controls in tests by the names the table gives them.

#include <QLabel>
#include <QObject>
#include <QString>
#include <QTableWidget>

namespace jkv::blackjack {

template <class T> T* find_named(const QObject* in, const QString& name) {
    return in->findChild<T*>(name);
}

// Chart k of the strategy chart window and its caption.
inline QTableWidget* find_chart_grid(const QObject* chart, int k) {
    return find_named<QTableWidget>(chart, QStringLiteral("grid%1").arg(k));
}
inline QLabel* find_chart_caption(const QObject* chart, int k) {
    return find_named<QLabel>(chart, QStringLiteral("label%1").arg(k));
}

} // namespace jkv::blackjack
