// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include "shell/table_registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef JKV_VERSION
// A fallback for a build that defines no version. Either way it must be a string literal, as the
// version output joins it to its neighbours at compile time.
#define JKV_VERSION "1.0"
#endif

namespace jkv {

namespace {

// The words that name a table on the command line besides its identifier.
struct TableWord {
    const char* word;
    const char* id;
};
constexpr TableWord kTableWords[] = {
    {"slots", "form10"},    {"roulette", "form50"}, {"baccarat", "form40"},
    {"blackjack", "form1"}, {"poker", "form30"},
};

// Takes a word or an identifier in any letter case: "Roulette" becomes form50, and "FORM50" is
// lowered and kept if table_identity knows it. An empty result means that no table has the name.
QString table_for(const QString& name) {
    const QString lower = name.toLower();
    for (const TableWord& w : kTableWords)
        if (lower == QLatin1String(w.word))
            return QString::fromLatin1(w.id);
    return table_identity(lower) ? lower : QString();
}

// Errors leave with exit code 2 and their text in the third field; help and version leave with 0
// and use the second.
ImmediateExit wrong(const QString& why) {
    return {2, QString(),
            QCoreApplication::translate("CommandLine",
                                        "jackvale: %1 (jackvale --help lists the options)\n")
                .arg(why)};
}

} // namespace

// Works in stages: parsing, help and version, the table, then the data folder. The first problem
// found ends the reading with an ImmediateExit. The arguments must come without the program's
// name, which is added here.
std::variant<PlayRequest, ImmediateExit> read_command_line(const QStringList& arguments,
                                                           const QString& current_dir) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A single-player casino: a slot machine, American roulette, baccarat, blackjack and "
        "draw poker sharing one bankroll."));
    // Makes `-table` mean `--table`; by default Qt would read it as the short options t, a, b, l
    // and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and exits."));
    const QCommandLineOption version(
        {QStringLiteral("V"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the version and exits."));
    const QCommandLineOption table(
        QStringLiteral("table"),
        QCoreApplication::translate(
            "CommandLine", "Opens a table at once: slots, roulette, baccarat, blackjack or poker "
                           "(or form10, form50, form40, form1, form30)."),
        QStringLiteral("NAME"));
    const QCommandLineOption data_dir(
        QStringLiteral("data-dir"),
        QCoreApplication::translate(
            "CommandLine",
            "Reads and writes the settings, pictures, cues, help file and history in "
            "DIR instead of the installed and the player's folders."),
        QStringLiteral("DIR"));
    const QCommandLineOption portable(
        QStringLiteral("portable"),
        QCoreApplication::translate("CommandLine",
                                    "The same as --data-dir with the current folder."));
    parser.addOptions({help, version, table, data_dir, portable});
    parser.addPositionalArgument(
        QStringLiteral("table"),
        QCoreApplication::translate("CommandLine", "The same as --table: form10, form50, form40, "
                                                   "form1 or form30."),
        QStringLiteral("[table]"));

    QStringList with_name = arguments;
    // The parser takes the first entry for the program's name and skips it, so without this the
    // first real argument would be lost.
    with_name.prepend(QStringLiteral("jackvale"));
    // parse() only reports failure, whereas process() would print the error and end the program
    // itself.
    if (!parser.parse(with_name)) {
        // Qt's sentence is fitted into the middle of ours: the full stop goes and the first letter
        // is lowered, so "Unknown option 'x'." becomes "unknown option 'x'".
        QString why = parser.errorText();
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return wrong(why.left(1).toLower() + why.mid(1));
    }
    // Help is tested first, so it wins over --version and over a wrong table or folder, which are
    // checked only later.
    if (parser.isSet(help)) {
        // The program's own name, whatever the path it was started by (or none before the
        // application exists).
        const QString text = parser.helpText();
        // The text up to Qt's first line break, its usage line, is swapped for a fixed one; mid()
        // starts at the break and so keeps it.
        return ImmediateExit{
            0,
            QCoreApplication::translate("CommandLine", "Usage: jackvale [options] [table]") +
                text.mid(text.indexOf(QLatin1Char('\n'))),
            QString()};
    }
    if (parser.isSet(version))
        return ImmediateExit{0, QStringLiteral("jackvale " JKV_VERSION "\n"), QString()};

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return wrong(QCoreApplication::translate("CommandLine", "one table at a time, not \"%1\"")
                         .arg(positional.join(' ')));
    if (!positional.isEmpty() && parser.isSet(table))
        return wrong(QCoreApplication::translate("CommandLine", "a table named twice"));
    // value() would quietly give just the last of several --table options, so a repeat is refused
    // here.
    if (parser.values(table).size() > 1)
        return wrong(QCoreApplication::translate("CommandLine", "one table at a time"));
    PlayRequest request;
    // The checks above leave at most one name, from the option or the bare argument. value(0)
    // gives an empty string when there is none, and an empty name, as in `--table ""`, counts as
    // no table asked for.
    const QString asked = parser.isSet(table) ? parser.value(table) : positional.value(0);
    if (!asked.isEmpty()) {
        request.table = table_for(asked);
        if (request.table.isEmpty())
            return wrong(
                QCoreApplication::translate("CommandLine", "no table is called \"%1\"").arg(asked));
    }

    if (parser.isSet(data_dir) && parser.isSet(portable))
        return wrong(QCoreApplication::translate(
            "CommandLine", "--data-dir and --portable both name the data folder"));
    if (parser.values(data_dir).size() > 1)
        return wrong(QCoreApplication::translate("CommandLine", "one data folder at a time"));
    const QString folder = parser.isSet(portable) ? current_dir : parser.value(data_dir);
    // With neither option the request's data_dir is left as it was created.
    if (parser.isSet(portable) || parser.isSet(data_dir)) {
        // A relative folder is resolved against the current_dir passed in, not the process's own
        // working directory; an absolute one stays as it is.
        const QFileInfo info(QDir(current_dir).absoluteFilePath(folder));
        // The empty name needs its own test, because it would resolve to current_dir, which is a
        // folder and would pass.
        if (folder.isEmpty() || !info.isDir())
            return wrong(
                QCoreApplication::translate("CommandLine", "the data folder \"%1\" is no folder")
                    .arg(folder));
        // cleanPath resolves ".." steps and drops a trailing slash, so "data" and "data/" both end
        // in a single one.
        request.data_dir = QDir::cleanPath(info.absoluteFilePath()) + QLatin1Char('/');
    }
    return request;
}

} // namespace jkv
