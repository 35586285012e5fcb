// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace jkv {

void apply_program_style() {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
}

// The font database is safe to use from any thread; the first use fills it for all.
FontListReader::FontListReader() : thread_([] { QFontDatabase::families(); }) {}

FontListReader::~FontListReader() {
    thread_.join();
}

} // namespace jkv
