// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language.h"

#include "shell/data_files.h"
#include "shell/number_display.h"
#include "shell/preferences.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace jkv {

namespace {
// Picks the interface language from the stored choice or the system's language list, and puts its
// translators and locale in place. apply_language_preference reads the choice and installs its
// language at once; choose_language only stores a new choice and marks it pending, and
// install_pending_language carries it out later. Both routes end in install_language, and they
// share one process-wide Installed state, which owns the translators and is not guarded by a lock.
struct Installed {
    Language language = Language::English;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    std::optional<LanguageChoice> pending;
    LanguageChoice choice = LanguageChoice::Automatic;
};

Installed& installed() {
    static Installed state;
    return state;
}

// The translator of a .qm file, or none when the file is missing or unreadable.
std::unique_ptr<QTranslator> translator_of(const QString& path) {
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(path))
        return nullptr;
    // The application keeps only a pointer, so the caller must hold the returned translator for as
    // long as it is installed.
    QCoreApplication::installTranslator(t.get());
    return t;
}

void remove(std::unique_ptr<QTranslator>& t) {
    // Taken out of the application before it is destroyed; an empty pointer is fine, so the first
    // installation needs no special case.
    if (t)
        QCoreApplication::removeTranslator(t.get());
    t.reset();
}
} // namespace

Language language_for(const QStringList& ui_languages) {
    for (const QString& name : ui_languages) {
        // Only the part before the first separator counts: "de-AT" and "de_AT.UTF-8" both give
        // "de". The list's order decides, so "es-ES", "fr-FR", "en-US" gives French, and a list
        // with no supported language gives English.
        const QString code = name.section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .toLower();
        if (code == QLatin1String("en"))
            return Language::English;
        if (code == QLatin1String("de"))
            return Language::German;
        if (code == QLatin1String("fr"))
            return Language::French;
    }
    return Language::English;
}

Language chosen_language(LanguageChoice choice, const QStringList& ui_languages) {
    switch (choice) {
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::German:
        return Language::German;
    case LanguageChoice::French:
        return Language::French;
    case LanguageChoice::Automatic:
        break;
    }
    return language_for(ui_languages);
}

std::string_view choice_word(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::English:
        return "en";
    case LanguageChoice::German:
        return "de";
    case LanguageChoice::French:
        return "fr";
    case LanguageChoice::Automatic:
        break;
    }
    return "automatic";
}

std::optional<LanguageChoice> choice_from_word(std::string_view word) {
    // Searches through choice_word, so the two directions cannot disagree. The match is exact:
    // "DE" gives no choice.
    for (const LanguageChoice c : {LanguageChoice::Automatic, LanguageChoice::English,
                                   LanguageChoice::German, LanguageChoice::French})
        if (choice_word(c) == word)
            return c;
    return std::nullopt;
}

QString language_code(Language language) {
    switch (language) {
    case Language::German:
        return QStringLiteral("de");
    case Language::French:
        return QStringLiteral("fr");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

QLocale language_locale(Language language) {
    switch (language) {
    case Language::German:
        return QLocale(QLocale::German, QLocale::Germany);
    case Language::French:
        return QLocale(QLocale::French, QLocale::France);
    case Language::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

bool install_language(Language language) {
    Installed& s = installed();
    // The old translators go first, so that no text of the former language remains when a file of
    // the new one is missing.
    remove(s.program);
    remove(s.qt);
    // Recorded even when a translator fails to load; only the return value tells of that.
    s.language = language;
    // The default locale names the language to every part that picks a file by it (the cues,
    // the help).
    QLocale::setDefault(language_locale(language));
    const QString code = language_code(language);
    // English needs its own file only for the plural forms of the counted texts.
    s.program = translator_of(data_file(QStringLiteral("jackvale_%1.qm").arg(code)));
    if (language == Language::English) {
        set_display_locale(std::nullopt);
        return s.program != nullptr;
    }
    s.qt = translator_of(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(code));
    set_display_locale(language_locale(language));
    // English succeeds with the program's file alone, the other languages need Qt's own texts too.
    return s.program && s.qt;
}

Language installed_language() {
    return installed().language;
}

void apply_language_preference() {
    Installed& s = installed();
    s.choice = read_preferences().language.value_or(LanguageChoice::Automatic);
    s.pending.reset();
    // The system locale is asked, not the default one, which install_language overwrites with the
    // installed language.
    install_language(chosen_language(s.choice, QLocale::system().uiLanguages()));
}

LanguageChoice language_choice() {
    return installed().choice;
}

bool choose_language(LanguageChoice choice, QString* error) {
    Installed& s = installed();
    if (choice == s.choice)
        return true;
    s.choice = choice;
    s.pending = choice;
    // Read afresh so that the other preferences are written back as they are.
    Preferences p = read_preferences();
    p.language = choice;
    return write_preferences(p, error);
}

void install_pending_language() {
    Installed& s = installed();
    if (!s.pending)
        return;
    const Language language = chosen_language(*s.pending, QLocale::system().uiLanguages());
    s.pending.reset();
    // A new choice can mean the same language: going from Automatic to German on a German system
    // installs nothing again.
    if (language != s.language)
        install_language(language);
}

} // namespace jkv
