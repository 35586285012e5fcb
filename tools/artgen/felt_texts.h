// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// The words printed on the tables' pictures, for the generator and the translations.
namespace artgen {

struct FeltText {
    QString text;    // as the English picture prints it
    QString picture; // the picture it is printed on, which a translator reads as its comment
};

// Every text a table's picture prints that reads differently in another language.
const std::vector<FeltText>& felt_texts();
// The picture the text is printed on; "" when it is none of felt_texts().
QString felt_text_picture(const QString& text);

} // namespace artgen
