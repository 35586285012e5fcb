// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language.h"
#include "shell/number_display.h"
#include "shell/preferences.h"
#include "support/game_fixture.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace jkv {
namespace {

// Puts the English the tests read back after a case that installed another language.
struct LanguageGuard {
    // A destructor also runs when a failed ASSERT returns early, so the next test does not start
    // in German or French.
    ~LanguageGuard() { install_language(Language::English); }
};

TEST(Language, TheDesktopsFirstLanguageThatTheProgramSpeaksIsTheOne) {
    // The first entry with a known language decides, whatever its region, encoding suffix or
    // letter case: in es-ES, es, de-AT, de the first two are passed over and de-AT gives German.
    // When no entry matches, or the list is empty, the answer is English.
    const struct {
        QStringList ui_languages; // as QLocale::system().uiLanguages() gives them
        Language language;
    } cases[] = {
        {{"de-DE", "de"}, Language::German},
        {{"fr-CA", "fr"}, Language::French},
        {{"fr_BE.UTF-8"}, Language::French},
        {{"en-GB", "en", "de"}, Language::English},
        {{"es-ES", "es", "de-AT", "de"}, Language::German}, // Spanish first, which it lacks
        {{"es-ES", "it"}, Language::English},
        {{"C"}, Language::English},
        {{"DE"}, Language::German},
        {{}, Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language_for(c.ui_languages), c.language)
            << c.ui_languages.join(u',').toStdString();
}

TEST(Language, TheOptionsDialogsChoiceWinsOverTheDesktop) {
    const QStringList french = {"fr-FR", "fr"};
    // Automatic is the choice that reads the desktop's list; a named language wins even where the
    // list offers another.
    EXPECT_EQ(chosen_language(LanguageChoice::Automatic, french), Language::French);
    EXPECT_EQ(chosen_language(LanguageChoice::English, french), Language::English);
    EXPECT_EQ(chosen_language(LanguageChoice::German, french), Language::German);
    EXPECT_EQ(chosen_language(LanguageChoice::French, {"de-DE"}), Language::French);
}

// Qt reads the desktop's variables once in a process: each case starts a probe of its own, which
// prints the language the program would speak.
TEST(Language, FollowsTheDesktopsVariablesInQtsOrder) {
    // LANGUAGE goes before LC_ALL, LC_MESSAGES and LANG, and may list several languages with
    // colons: es:fr:de gives fr. It replaces LANG rather than adding to it, so LANGUAGE=es with a
    // German LANG ends at English.
    const struct {
        QStringList environment;
        const char* language;
    } cases[] = {
        {{"LANGUAGE=de", "LANG=fr_FR.UTF-8"}, "de"},
        {{"LANGUAGE=es:fr:de", "LANG=de_DE.UTF-8"}, "fr"},
        {{"LANGUAGE=es", "LANG=de_DE.UTF-8"}, "en"},
        {{"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"}, "fr"},
        {{"LC_MESSAGES=de_DE.UTF-8", "LANG=fr_FR.UTF-8"}, "de"},
        {{"LANG=fr_CA.UTF-8"}, "fr"},
        {{"LANG=C"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment.join(u' ').toStdString());
        QProcess probe;
        // This environment starts empty, so the LANG or LC_ALL of the test run itself cannot reach
        // the probe and decide the case.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        // The first section is the name and the rest the value: LANG=fr_CA.UTF-8 sets LANG to
        // fr_CA.UTF-8.
        for (const QString& pair : c.environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(JKV_LANGUAGE_PROBE), {});
        // This is also false when the probe cannot be started, so a wrong path stops the test here
        // and not at an empty output.
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(probe.exitCode(), 0);
        // The probe prints with puts(), which adds a newline that must be trimmed before the
        // comparison.
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
                  QString::fromLatin1(c.language));
    }
}

TEST(Language, TheChoiceIsKeptInThePreferencesAndAnUnknownOneIsNoChoice) {
    // The stored value must match exactly, so DE is refused here although language_for() takes it
    // from the desktop. An unknown or empty value gives no choice at all, which the parser keeps
    // apart from a stored automatic.
    const struct {
        const char* text;
        std::optional<LanguageChoice> choice;
    } cases[] = {
        {"language = de\n", LanguageChoice::German},
        {"language=fr\r\n", LanguageChoice::French},
        {"table size = 150 %\nlanguage = en\n", LanguageChoice::English},
        {"language = automatic\n", LanguageChoice::Automatic},
        {"language = es\n", std::nullopt},
        {"language = DE\n", std::nullopt},
        {"language = \n", std::nullopt},
        {"table size = 150 %\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_preferences(c.text).language, c.choice) << c.text;
    for (const LanguageChoice choice : {LanguageChoice::Automatic, LanguageChoice::English,
                                        LanguageChoice::German, LanguageChoice::French}) {
        // A table size other than 1.0 shows that writing the language does not drop or reset the
        // other setting.
        Preferences p{1.5};
        p.language = choice;
        const Preferences back = parse_preferences(format_preferences(p));
        EXPECT_EQ(back.language, choice);
        EXPECT_EQ(back.table_scale, 1.5);
    }
}

TEST(Language, InstallingOneTranslatesTheProgramsTextsQtsOwnAndTheNumbers) {
    testing::GameFixture fx;
    // Declared after the fixture, the guard is destroyed first, so English is installed while the
    // fixture still exists.
    LanguageGuard guard;
    // English comes last, so it has to undo the French installed before it and bring back the
    // untranslated texts.
    const struct {
        Language language;
        const char* automatic; // the Options dialog's item
        const char* cancel;    // Qt's own button
        bool numbers_localised;
    } cases[] = {
        {Language::German, "Automatisch", "Abbrechen", true},
        {Language::French, "Automatique", "Annuler", true},
        {Language::English, "Automatic", "Cancel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language_code(c.language).toStdString());
        EXPECT_TRUE(install_language(c.language));
        EXPECT_EQ(installed_language(), c.language);
        EXPECT_EQ(QCoreApplication::translate("jkv::OptionsDialog", "Automatic"),
                  QString::fromUtf8(c.automatic));
        // Qt looks up its standard button texts in this context, so the check needs Qt's own
        // translation and not just the program's.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel));
        // The number display has a locale of its own for German and French; for English it is
        // empty.
        EXPECT_EQ(display_locale().has_value(), c.numbers_localised);
        // A default-constructed QLocale is the application's default locale, so installing a
        // language must have set that too.
        EXPECT_EQ(QLocale().language(), language_locale(c.language).language());
    }
}

TEST(Language, AStoredChoiceAppliesAtStartAndABadOneFollowsTheDesktop) {
    testing::GameFixture fx;
    LanguageGuard guard;
    // The desktop's language in this process (the tests' English).
    const Language desktop = language_for(QLocale::system().uiLanguages());
    const struct {
        const char* preferences;
        Language language;
        LanguageChoice choice;
    } cases[] = {
        {"language = de\n", Language::German, LanguageChoice::German},
        {"language = en\n", Language::English, LanguageChoice::English},
        {"language = fr\n", Language::French, LanguageChoice::French},
        {"language = klingon\n", desktop, LanguageChoice::Automatic},
        {"language = automatic\n", desktop, LanguageChoice::Automatic},
        {"", desktop, LanguageChoice::Automatic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferences);
        // Each case overwrites the file of the one before, and must do so before the preference is
        // applied below.
        fx.write_file(QString::fromLatin1(kPreferencesFileName), c.preferences);
        apply_language_preference();
        EXPECT_EQ(installed_language(), c.language);
        // An unknown language is reported as Automatic, so the bad value does not live on as a
        // choice.
        EXPECT_EQ(language_choice(), c.choice);
    }
}

TEST(Language, AChoiceIsStoredAtOnceAndSpeaksFromTheNextTableWindow) {
    testing::GameFixture fx;
    LanguageGuard guard;
    // No language is stored here, so the start follows the desktop, and the assertion below needs
    // that to be English.
    fx.write_file(QString::fromLatin1(kPreferencesFileName), "table size = 150 %\n");
    apply_language_preference();
    ASSERT_EQ(installed_language(), Language::English);

    QString error;
    EXPECT_TRUE(choose_language(LanguageChoice::German, &error)) << error.toStdString();
    // Read back from the file, which shows that the choice was stored before any window installed
    // it.
    const Preferences kept = read_preferences();
    EXPECT_EQ(kept.language, LanguageChoice::German);
    EXPECT_EQ(kept.table_scale, 1.5); // the table size stays
    // Choosing only stores the language and marks it pending; install_pending_language() makes the
    // switch.
    EXPECT_EQ(installed_language(), Language::English);
    install_pending_language();
    EXPECT_EQ(installed_language(), Language::German);
    EXPECT_EQ(QCoreApplication::translate("jkv::OptionsDialog", "Automatic"),
              QStringLiteral("Automatisch"));
    // Nothing pending: the next window changes nothing.
    install_language(Language::French);
    // Had the first call left German pending, this one would put it back over the French.
    install_pending_language();
    EXPECT_EQ(installed_language(), Language::French);
}

} // namespace
} // namespace jkv
