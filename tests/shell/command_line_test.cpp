// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using jkv::ImmediateExit;
using jkv::PlayRequest;
using jkv::read_command_line;

namespace {

// Feeds argument lists to read_command_line and checks which of its two results comes back. A
// PlayRequest carries the table and the data folder to go on with; an ImmediateExit carries a
// status and the text for each output stream. The result is returned as a value, so the tests read
// the text directly and nothing has to be started. The folder passed as the second argument stands
// for the current one, which keeps relative paths inside a temporary directory.
TEST(CommandLine, TablesAndDataFoldersThatGoOnToPlay) {
    QTemporaryDir t;
    const QString here = t.path();
    // The folder has to exist, since a missing data folder is refused.
    QDir(here).mkpath("games");
    // Expected folders end in a separator even where the argument had none.
    const QString games = here + "/games/";
    struct Case {
        QStringList args;
        // The table, then the data folder; an empty string means that the arguments did not name
        // one. Titles and form names come out as lower-case form names, so Roulette gives form50
        // and FORM30 gives form30.
        PlayRequest expected;
    } cases[] = {
        {{}, {"", ""}},
        {{"form10"}, {"form10", ""}},
        {{"form1"}, {"form1", ""}},
        {{"FORM30"}, {"form30", ""}},
        {{"--table", "baccarat"}, {"form40", ""}},
        {{"--table=Roulette"}, {"form50", ""}},
        {{"--table", "form30"}, {"form30", ""}},
        {{"--table", "blackjack"}, {"form1", ""}},
        {{"--table", "slots"}, {"form10", ""}},
        {{"--table", "poker"}, {"form30", ""}},
        {{"--data-dir", games}, {"", games}},
        {{"--data-dir", "games"}, {"", games}}, // relative to the current folder
        {{"--data-dir=" + here + "/games", "form40"}, {"form40", games}},
        {{"--portable", "form50"}, {"form50", here + "/"}},
    };
    for (const Case& c : cases) {
        const auto r = read_command_line(c.args, here);
        const auto* request = std::get_if<PlayRequest>(&r);
        // Stops here on the wrong kind of result, because the pointer is dereferenced next.
        ASSERT_NE(request, nullptr) << c.args.join(' ').toStdString();
        EXPECT_EQ(*request, c.expected) << c.args.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersionPrintAndEndWell) {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}}) {
        const auto r = read_command_line(args, QDir::tempPath());
        const auto* exit = std::get_if<ImmediateExit>(&r);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->status, 0);
        // Help that was asked for is not an error: it goes to the normal output and the error text
        // stays empty.
        EXPECT_TRUE(exit->err.isEmpty());
        EXPECT_TRUE(exit->out.startsWith("Usage: jackvale [options] [table]\n"))
            << exit->out.toStdString();
        for (const char* option : {"--help", "--version", "--table", "--data-dir", "--portable"})
            EXPECT_TRUE(exit->out.contains(option)) << option;
    }
    for (const QStringList& args : {QStringList{"--version"}, QStringList{"-V"}}) {
        const auto r = read_command_line(args, QDir::tempPath());
        const auto* exit = std::get_if<ImmediateExit>(&r);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->status, 0);
        // Only the major number is fixed, so a new minor version does not break the test.
        EXPECT_TRUE(exit->out.startsWith("jackvale 1.")) << exit->out.toStdString();
    }
}

TEST(CommandLine, AWrongCommandLineSaysWhyOnOneLineAndEndsWithStatusTwo) {
    QTemporaryDir t;
    // Opening the file creates it, so the case that names it tests a path that exists but is not a
    // folder, apart from the one that is missing.
    QFile file(t.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct Case {
        QStringList args;
        // A fragment that the message must contain: the offending word, or the reason when two
        // arguments conflict.
        const char* says;
    } cases[] = {
        {{"--bogus"}, "bogus"},
        {{"-x"}, "x"},
        {{"form99"}, "form99"},
        {{"--table", "keno"}, "keno"},
        {{"--table"}, "table"},
        {{"form10", "form50"}, "one table"},
        {{"--table", "slots", "form50"}, "twice"},
        {{"--data-dir", t.filePath("missing")}, "missing"},
        {{"--data-dir", t.filePath("plain")}, "plain"},
        {{"--data-dir", t.path(), "--portable"}, "both"},
    };
    for (const Case& c : cases) {
        const auto r = read_command_line(c.args, t.path());
        const auto* exit = std::get_if<ImmediateExit>(&r);
        ASSERT_NE(exit, nullptr) << c.args.join(' ').toStdString();
        EXPECT_EQ(exit->status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(exit->out.isEmpty());
        EXPECT_TRUE(exit->err.startsWith("jackvale: ")) << exit->err.toStdString();
        EXPECT_TRUE(exit->err.contains(c.says)) << exit->err.toStdString();
        // One newline in all, and that one at the end, means exactly one complete line.
        EXPECT_EQ(exit->err.count('\n'), 1) << exit->err.toStdString();
        EXPECT_TRUE(exit->err.endsWith('\n'));
    }
}

} // namespace
