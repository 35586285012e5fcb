// SPDX-License-Identifier: GPL-3.0-or-later
// The data files' translations: refreshes their .ts sources, and writes the files in each language.
//
//   jkv_l10n update --ts FILE.ts... --help casino.html --desktop FILE --appstream FILE
//       finds every translatable unit (and every spoken cue's and printed picture's words) and
//       refreshes each .ts, keeping the translations it has;
//   jkv_l10n write --ts LANG=FILE.ts... --help casino.html --desktop FILE --appstream FILE
//                  --help-out DIR --out DIR
//       writes DIR/LANG/casino.html for each language (under --help-out) and the desktop entry
//       and AppStream file with every language in them (under --out).

#include "artgen/cue_texts.h"
#include "artgen/felt_texts.h"
#include "l10n/data_units.h"
#include "l10n/ts_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Gathers the word after each occurrence of option, in order, so an option with several values is
// repeated: "--ts a.ts --ts b.ts" gives both paths. The loop stops one short of the end, so an
// option that comes last has no value and args[i + 1] stays in range. The next word is taken
// whatever it is, even another option.
QStringList values_of(const QStringList& args, const QString& option) {
    QStringList values;
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option)
            values << args[i + 1];
    return values;
}

// The last occurrence wins. A missing option gives an empty string, which read_text later reports
// as a file it cannot read.
QString value_of(const QStringList& args, const QString& option) {
    const QStringList values = values_of(args, option);
    return values.isEmpty() ? QString() : values.last();
}

// Sets *text only on success; on failure it has already told the user, so callers just pass the
// result on.
bool read_text(const QString& path, QString* text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "jkv_l10n: cannot read %s\n", qPrintable(path));
        return false;
    }
    *text = QString::fromUtf8(f.readAll());
    return true;
}

// A source file is written only when different, so that what is made from it is not made again
// for nothing; what the build makes is always written, so that it is newer than its sources.
bool write_text(const QString& path, const QByteArray& bytes, bool only_when_different = false) {
    // A file that does not exist fails to open, so it falls through to the write. old lives only
    // as long as this if statement and is closed before the same path is written below.
    if (QFile old(path);
        only_when_different && old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    // QSaveFile makes no folders, and DIR/LANG may not be there yet. A failure here needs no check
    // of its own, as the open below then fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and commit() puts it in place of the old one. The order
    // of the tests matters: after a short write commit() is not reached, and the old file stays
    // whole.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "jkv_l10n: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The paths are kept beside the texts because update() makes them relative for the locations and
// write() takes the output file names from them.
struct Sources {
    QString help, desktop, appstream;
    QString help_path, desktop_path, appstream_path;
};

// Stops at the first file that cannot be read, so just that one is reported. All three files are
// required by both commands.
bool read_sources(const QStringList& args, Sources* s) {
    s->help_path = value_of(args, QStringLiteral("--help"));
    s->desktop_path = value_of(args, QStringLiteral("--desktop"));
    s->appstream_path = value_of(args, QStringLiteral("--appstream"));
    return read_text(s->help_path, &s->help) && read_text(s->desktop_path, &s->desktop) &&
           read_text(s->appstream_path, &s->appstream);
}

// The language's code of a .ts named "name_de.ts" or of a language "de_DE".
QString language_code(const QString& language) {
    return language.section(QLatin1Char('_'), 0, 0);
}

// The data files are read once, but the units are collected again for each .ts, because their
// locations are relative to that file's folder. A .ts that fails is counted and the others are
// still refreshed; the exit code is then 1.
int update(const QStringList& args) {
    Sources s;
    if (!read_sources(args, &s))
        return 1;
    int failures = 0;
    for (const QString& ts_path : values_of(args, QStringLiteral("--ts"))) {
        const QDir ts_dir = QFileInfo(ts_path).absoluteDir();
        const auto relative = [&ts_dir](const QString& path) {
            return ts_dir.relativeFilePath(QFileInfo(path).absoluteFilePath());
        };
        std::vector<l10n::Message> found = l10n::help_units(s.help, relative(s.help_path));
        // The pointer picks the extractor that fits the text. The order of collection here (help,
        // desktop, appstream, cues, felt) is also the order of the messages in the .ts, since
        // refreshed() keeps it.
        for (auto* more : {&s.desktop, &s.appstream}) {
            const std::vector<l10n::Message> units =
                more == &s.desktop ? l10n::desktop_units(s.desktop, relative(s.desktop_path))
                                   : l10n::appstream_units(s.appstream, relative(s.appstream_path));
            found.insert(found.end(), units.begin(), units.end());
        }
        // The cue's name goes in as the comment, which is part of a message's key, so two cues
        // with the same words stay two messages. They carry no locations.
        for (const QString& cue : artgen::spoken_cue_names())
            found.push_back(
                {l10n::kCueContext, artgen::spoken_text(cue), cue, {}, false, false, {}});
        for (const artgen::FeltText& t : artgen::felt_texts())
            found.push_back({l10n::kFeltContext, t.text, t.picture, {}, false, false, {}});

        // Without an existing .ts this stays empty and each unit comes out unfinished. One that
        // exists but cannot be parsed is skipped rather than started afresh, which would overwrite
        // its translations.
        l10n::TsFile before;
        if (QFileInfo::exists(ts_path)) {
            QString error;
            const std::optional<l10n::TsFile> read = l10n::read_ts(ts_path, &error);
            if (!read) {
                std::fprintf(stderr, "jkv_l10n: %s: %s\n", qPrintable(ts_path), qPrintable(error));
                ++failures;
                continue;
            }
            before = *read;
        }
        // A .ts with no language takes it from the end of its file name: "casino_de.ts" gives "de"
        // and so "de_DE", while "casino_it.ts" gives plain "it".
        if (before.language.isEmpty()) {
            const QString base = QFileInfo(ts_path).completeBaseName();
            const QString code = base.section(QLatin1Char('_'), -1);
            before.language = code == QLatin1String("de")   ? QStringLiteral("de_DE")
                              : code == QLatin1String("fr") ? QStringLiteral("fr_FR")
                                                            : code;
        }
        const l10n::TsFile after = l10n::refreshed(before, found);
        // Vanished messages are part of the total printed below but not of the unfinished ones, as
        // nobody has to translate them.
        int unfinished = 0;
        for (const l10n::Message& m : after.messages)
            unfinished += !m.finished && !m.vanished;
        std::printf("jkv_l10n: %s: %zu messages, %d unfinished\n", qPrintable(ts_path),
                    after.messages.size(), unfinished);
        if (!write_text(ts_path, l10n::ts_bytes(after), true))
            ++failures;
    }
    return failures ? 1 : 0;
}

// Reads every .ts before it writes anything, so one that is unreadable ends the command with no
// output touched.
int write(const QStringList& args) {
    Sources s;
    if (!read_sources(args, &s))
        return 1;
    const QString help_out = value_of(args, QStringLiteral("--help-out"));
    const QString out = value_of(args, QStringLiteral("--out"));
    l10n::Translations languages;
    for (const QString& pair : values_of(args, QStringLiteral("--ts"))) {
        // Splits at the first "=" only: "de=a=b.ts" gives the code "de" and the path "a=b.ts".
        // With nothing before the "=", the code comes from the language in the .ts.
        const QString code = pair.section(QLatin1Char('='), 0, 0);
        const QString path = pair.section(QLatin1Char('='), 1);
        QString error;
        std::optional<l10n::TsFile> ts = l10n::read_ts(path, &error);
        if (!ts) {
            std::fprintf(stderr, "jkv_l10n: %s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        // The code is worked out before the .ts is moved from: std::move is only a cast, and the
        // move itself happens inside emplace_back.
        languages.emplace_back(code.isEmpty() ? language_code(ts->language) : code, std::move(*ts));
    }
    // &= does not short-circuit, so after a failed write the remaining files are still written,
    // and the exit code tells of the failure.
    bool ok = true;
    const QString help_name = QFileInfo(s.help_path).fileName();
    for (const auto& [code, ts] : languages)
        ok &= write_text(help_out + QLatin1Char('/') + code + QLatin1Char('/') + help_name,
                         l10n::translated_help(s.help, ts, code).toUtf8());
    ok &= write_text(out + QLatin1Char('/') + QFileInfo(s.desktop_path).fileName(),
                     l10n::localized_desktop_entry(s.desktop, languages).toUtf8());
    ok &= write_text(out + QLatin1Char('/') + QFileInfo(s.appstream_path).fileName(),
                     l10n::localized_appstream(s.appstream, languages).toUtf8());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value(1) gives an empty string when there is no command, which ends at the usage text. Exit
    // code 2 means a wrong call, 1 that the work failed.
    const QString command = args.value(1);
    if (command == QLatin1String("update"))
        return update(args);
    if (command == QLatin1String("write"))
        return write(args);
    std::fprintf(stderr, "usage: jkv_l10n update|write --ts ... --help FILE --desktop FILE "
                         "--appstream FILE [--help-out DIR --out DIR]\n");
    return 2;
}
