// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <variant>

namespace jkv {

// What the command line asks of a start that goes on to play.
struct PlayRequest {
    QString table;    // the table to open at once ("form10"); "" for the welcome window
    QString data_dir; // the folder to read and write everything in; "" for the usual folders
    bool operator==(const PlayRequest&) const = default;
};

// A command line that ends the program at once: what to print where, and the exit status
// (0 for --help and --version, 2 for a wrong command line, explained in one line).
struct ImmediateExit {
    int status = 0;
    QString out;
    QString err;
    bool operator==(const ImmediateExit&) const = default;
};

// Reads the arguments after the program name, GNU style: --help (-h), --version (-V),
// --table NAME (an identifier such as form40 or a word such as baccarat), a table identifier on
// its own, --data-dir DIR and --portable (the current folder, current_dir). Nothing is read
// from or written to any folder.
std::variant<PlayRequest, ImmediateExit> read_command_line(const QStringList& arguments,
                                                           const QString& current_dir);

} // namespace jkv
