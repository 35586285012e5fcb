// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The data files' translations kept as Qt Linguist sources (.ts): read, refreshed and written.
namespace l10n {

struct Location {
    QString file; // relative to the .ts file's folder
    int line = 0;
};

struct Message {
    QString context;
    QString source;
    QString comment; // tells apart units of the same text that need not read the same
    QString translation;
    bool finished = false;
    bool vanished = false; // its unit is no longer in the data files
    std::vector<Location> locations;
};

struct TsFile {
    QString language; // "de_DE"
    std::vector<Message> messages;

    // The finished translation of the unit; nothing when there is none (the English text stays).
    std::optional<QString> translation(const QString& context, const QString& source,
                                       const QString& comment = QString()) const;
};

// Nothing when the file cannot be read or is no .ts file; *error says why.
std::optional<TsFile> read_ts(const QString& path, QString* error = nullptr);
std::optional<TsFile> parse_ts(const QByteArray& bytes, QString* error = nullptr);
QByteArray ts_bytes(const TsFile& ts);

// The .ts refreshed from the units found now, as lupdate refreshes one: every unit keeps the
// translation it had, new ones come unfinished, and translated ones no longer found are kept as
// vanished (the untranslated ones go).
TsFile refreshed(const TsFile& before, const std::vector<Message>& found);

} // namespace l10n
