// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QStringList>

namespace jkv::history {

// A field as comma-separated values quote it: in double quotes, quotes doubled, when it holds a
// comma, a quote or a line break, or starts or ends with a blank.
QString csv_field(const QString& field);

// Writes rows of fields in UTF-8, each line ended by CR LF.
class CsvWriter {
  public:
    explicit CsvWriter(QIODevice& out) : out_(out) {}
    void row(const QStringList& fields);
    bool ok() const { return ok_; }

  private:
    QIODevice& out_;
    bool ok_ = true;
};

} // namespace jkv::history
