// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the language the program speaks on this desktop ("en", "de", "fr"), as its start-up
// finds it with no choice stored.
#include "shell/language.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const jkv::Language language =
        jkv::chosen_language(jkv::LanguageChoice::Automatic, QLocale::system().uiLanguages());
    std::puts(qPrintable(jkv::language_code(language)));
    return 0;
}
