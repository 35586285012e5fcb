// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the program speaks: the desktop's (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG,
// as Qt gives them in QLocale::system().uiLanguages()), unless the Options dialog chose one.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace jkv {

enum class Language { English, German, French };
// What the player chose in the Options dialog; Automatic follows the desktop.
enum class LanguageChoice { Automatic, English, German, French };

// The first language of the list (most wanted first, "de-DE", "fr_CA", "en") that the program
// speaks; English when none is.
Language language_for(const QStringList& ui_languages);
// The choice's language: the desktop's for Automatic.
Language chosen_language(LanguageChoice choice, const QStringList& ui_languages);

// The choice as the preferences file keeps it ("automatic", "en", "de", "fr") and back; none for
// any other text.
std::string_view choice_word(LanguageChoice choice);
std::optional<LanguageChoice> choice_from_word(std::string_view word);

QString language_code(Language language); // "en", "de", "fr"
QLocale language_locale(Language language);

// Loads the program's translation and Qt's own for the language and installs them, makes its
// locale the default one, and shows numbers with its separators; English keeps only the
// program's plural forms and shows numbers as the program writes them. A missing translation
// file leaves that part in English. Returns whether all that the language needs was found.
bool install_language(Language language);
Language installed_language();

// At start-up, before any window: the language of the stored choice (or of the desktop).
void apply_language_preference();
// The Options dialog's choice: stored in the preferences and installed when the next table
// window is made (install_pending_language), so that one window never mixes two languages.
LanguageChoice language_choice();
// False, and why in *error, when the preferences could not be written (the choice still holds
// until the program ends).
bool choose_language(LanguageChoice choice, QString* error);
void install_pending_language();

} // namespace jkv
