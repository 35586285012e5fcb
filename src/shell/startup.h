// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace jkv {

struct Player;

// The program's entry: data directory, the player (a fresh bankroll of 10,000), settings, welcome
// animation, first table.
// Returns false when no table window opened (the program then ends).
bool start_program(const QStringList& arguments);

// From a table's Game menu: shows the target table for the player, then closes the current
// window.
void switch_table(QWidget* current, const QString& target, Player& player);
// The closing steps of every table window: closes the help file for it and writes the settings
// file with tag as its first line.
void close_table(const QString& tag, QWidget* window);
// The Exit item: the closing steps, then the program ends.
void exit_program(const QString& tag, QWidget* window);

void centre_on_screen(QWidget* window);

} // namespace jkv
