// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/csv.h"

namespace jkv::history {

// Turns lists of strings into CSV lines: a field is quoted where it needs it, then the row is
// joined and written in one call.
QString csv_field(const QString& field) {
    const bool quoted = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                        field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!quoted)
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

void CsvWriter::row(const QStringList& fields) {
    if (!ok_)
        return;
    // A failed or short write clears ok_ for good and later rows are dropped, so checking ok()
    // once at the end is enough.
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted << csv_field(f);
    const QByteArray line = (quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    ok_ = out_.write(line) == line.size();
}

} // namespace jkv::history
