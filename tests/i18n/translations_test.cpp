// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/rules.h"
#include "cards/card.h"
#include "chips/bankroll.h"
#include "chips/chip_rack.h"
#include "chips/control_panel.h"
#include "chips/typed_wager.h"
#include "poker/hand.h"
#include "program_fixture.h"
#include "shell/twips.h"
#include "slots/outcome.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>

namespace jkv::testing {
namespace {

// A language's translation installed for as long as it lives; none for English.
class Language {
  public:
    explicit Language(const QString& code) {
        // With no translator made, the program shows its source texts.
        if (code.isEmpty())
            return;
        translator_ = std::make_unique<QTranslator>();
        // If loading fails, nothing is installed, the destructor has nothing to undo and loaded()
        // returns false.
        loaded_ = translator_->load(QStringLiteral(JKV_TEST_QM_DIR "/jackvale_%1.qm").arg(code));
        if (loaded_)
            QCoreApplication::installTranslator(translator_.get());
    }
    ~Language() {
        if (loaded_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    // One object stands for one installation, so it cannot be copied.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    // True for the empty code as well, since there was nothing to load. Callers check it so that a
    // missing file is not taken for an untranslated program.
    bool loaded() const { return loaded_ || !translator_; }

  private:
    std::unique_ptr<QTranslator> translator_;
    bool loaded_ = false;
};

// The finished, singular translations of a .ts file by their sources; a source said in several
// contexts may have several.
std::multimap<QString, QString> translations_in(const QString& code) {
    std::multimap<QString, QString> found;
    QFile file(QStringLiteral(JKV_TEST_TS_DIR "/jackvale_%1.ts").arg(code));
    // An empty result stands for an unreadable file too, so a caller that needs entries has to
    // check for it.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source;
    // readNextStartElement() also returns false at a closing tag. The second condition carries the
    // loop past those to the end of the file; without it the walk would stop at the first element
    // that closes.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // A message gives its source ahead of its translation, so the source is remembered
            // until the translation turns up.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute marks an entry that is unfinished or no longer in use; a finished
            // one has none.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !text.isEmpty())
                found.emplace(source, text);
        }
    }
    return found;
}

// What a table lets the player read and press by letter: each menu's items (the menu bar, every
// menu and the menus inside them) and the control panel's buttons, each group on its own.
std::vector<QStringList> text_groups(TableWindow& table, bool with_panel) {
    std::vector<QStringList> groups;
    // A std::function, because the lambda calls itself for the menus inside a menu.
    const std::function<void(const QWidget*)> walk = [&](const QWidget* menu) {
        QStringList texts;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        // A menu's own group goes in before those of its submenus. The order thus depends on the
        // menus' structure and not on the language, and two languages can be compared group by
        // group.
        groups.push_back(texts);
        for (const QAction* a : menu->actions())
            if (a->menu())
                walk(a->menu());
    };
    walk(table.menuBar());
    // The panel is null when the caller leaves it out or the table has none, and then there is no
    // group for it.
    if (const ControlPanel* panel = with_panel ? table.control_panel() : nullptr) {
        QStringList buttons;
        for (const QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            buttons << b->text();
        groups.push_back(buttons);
    }
    return groups;
}

std::vector<QStringList> groups_of_table(const QString& id, const QString& code,
                                         bool with_panel = true) {
    // Declared before the fixture, so the translator is in place while the window builds its texts
    // and is removed after the program has gone.
    const Language language(code);
    EXPECT_TRUE(language.loaded()) << code.toStdString();
    ProgramFixture fx;
    TableWindow* table = fx.open(id);
    if (!table) {
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is added by
        // hand and an empty list returned.
        ADD_FAILURE() << "no table " << id.toStdString();
        return {};
    }
    std::vector<QStringList> groups = text_groups(*table, with_panel);
    fx.close(table);
    return groups;
}

// The letter a text's "&" marks, lower case; none for a text without one.
QChar mnemonic(const QString& text) {
    // Stops one short of the end, so a lone "&" as the last character marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // A doubled "&" is a printed ampersand, and both characters are stepped over: "A && &B"
        // gives 'b'.
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Lower case makes "&Game" and a text marked with a small g clash, as they do on the
        // keyboard.
        return text[i + 1].toLower();
    }
    return {};
}

// Separates words from bare numbers and empty texts, which read the same in each language.
bool has_letters(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

using TableInLanguage = std::tuple<QString, QString>; // language, table

class Translated : public ::testing::TestWithParam<TableInLanguage> {};

// Opens the same table in English and in the language and pairs the texts by position. The English
// text is the key for looking up what the other one should say.
TEST_P(Translated, EveryMenuAndPanelTextReadsAsItsTranslation) {
    const auto& [code, id] = GetParam();
    const std::multimap<QString, QString> translations = translations_in(code);
    ASSERT_FALSE(translations.empty()) << code.toStdString();
    const std::vector<QStringList> english = groups_of_table(id, QString());
    const std::vector<QStringList> shown = groups_of_table(id, code);
    // The sizes must agree before the loops use one index for both lists, and the same goes for
    // the groups inside them.
    ASSERT_EQ(shown.size(), english.size());
    for (std::size_t g = 0; g < english.size(); ++g) {
        ASSERT_EQ(shown[g].size(), english[g].size()) << english[g].join(u'|').toStdString();
        for (qsizetype i = 0; i < english[g].size(); ++i) {
            const QString& source = english[g][i];
            const QString& text = shown[g][i];
            if (!has_letters(source)) { // the numbers of the roulette Bet menu read alike
                EXPECT_EQ(text, source);
                continue;
            }
            // The menu does not tell which context its text came from. A source translated
            // differently in two contexts is therefore accepted in either reading, while one with
            // no entry ends the test.
            const auto [first, last] = translations.equal_range(source);
            ASSERT_NE(first, last) << '"' << source.toStdString() << "\" has no translation";
            bool one_of_them = false;
            for (auto it = first; it != last; ++it)
                one_of_them = one_of_them || it->second == text;
            EXPECT_TRUE(one_of_them)
                << '"' << source.toStdString() << "\" reads \"" << text.toStdString() << '"';
        }
    }
}

// Letters are compared within a group only: two menus may share a letter, as they are not open for
// choosing at once.
TEST_P(Translated, EveryMenuAndThePanelMarkEachLetterOnce) {
    const auto& [code, id] = GetParam();
    for (const QStringList& group : groups_of_table(id, code)) {
        std::map<QChar, QString> marked;
        for (const QString& text : group) {
            const QChar letter = mnemonic(text);
            if (letter.isNull())
                continue;
            // When the letter is taken, emplace leaves the first text in place and returns its
            // position, so the message can name both texts.
            const auto [it, fresh] = marked.emplace(letter, text);
            EXPECT_TRUE(fresh) << '"' << text.toStdString() << "\" and \""
                               << it->second.toStdString() << "\" share their letter in "
                               << group.join(u'|').toStdString();
        }
    }
}

// What a freshly opened table tells a screen reader: its title and each control's name.
QStringList spoken_names(const QString& id, const QString& code) {
    const Language language(code);
    EXPECT_TRUE(language.loaded()) << code.toStdString();
    ProgramFixture fx;
    TableWindow* table = fx.open(id);
    if (!table) {
        ADD_FAILURE() << "no table " << id.toStdString();
        return {};
    }
    // The title comes first, then the controls in the order of findChildren. Controls without a
    // name add an empty text, which keeps the positions equal in both languages.
    QStringList names{table->windowTitle()};
    for (const QWidget* w : table->findChildren<QWidget*>())
        names << w->accessibleName();
    fx.close(table);
    return names;
}

TEST_P(Translated, EveryNameAScreenReaderIsToldIsInTheLanguage) {
    const auto& [code, id] = GetParam();
    const std::multimap<QString, QString> translations = translations_in(code);
    const QStringList english = spoken_names(id, QString());
    const QStringList shown = spoken_names(id, code);
    ASSERT_EQ(shown.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        // A name passes when it differs from the English one or has no letters, the empty names
        // among them. What is left reads as in English and must be justified below.
        if (!has_letters(english[i]) || shown[i] != english[i])
            continue;
        // Only a word the language writes alike ("Roulette") may read as in English.
        const auto [first, last] = translations.equal_range(english[i]);
        // Stays false if the English name has no entry at all, so a forgotten translation fails
        // here.
        bool alike = false;
        for (auto it = first; it != last; ++it)
            alike = alike || it->second == english[i];
        EXPECT_TRUE(alike) << '"' << english[i].toStdString() << "\" is not translated";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Translated,
    ::testing::Combine(::testing::Values(QStringLiteral("de"), QStringLiteral("fr")),
                       ::testing::ValuesIn(kTableIds.begin(), kTableIds.end())),
    [](const ::testing::TestParamInfo<TableInLanguage>& info) {
        // Joins language and table, as in "de_form40".
        return (std::get<0>(info.param) + QLatin1Char('_') + std::get<1>(info.param)).toStdString();
    });

// English keeps the letters of its menus apart as well, without a translation; its panels have
// always marked Deal and Double (Draw) with one letter.
class English : public ::testing::TestWithParam<QString> {};

TEST_P(English, EveryMenuMarksEachLetterOnce) {
    // The last argument leaves the control panel out, so just the menus are compared.
    for (const QStringList& group : groups_of_table(GetParam(), QString(), false)) {
        std::map<QChar, QString> marked;
        for (const QString& text : group) {
            const QChar letter = mnemonic(text);
            if (letter.isNull())
                continue;
            EXPECT_TRUE(marked.emplace(letter, text).second)
                << text.toStdString() << " in " << group.join(u'|').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, English, ::testing::ValuesIn(kTableIds.begin(), kTableIds.end()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The shoe's "Deal" is longer in French ("Donner") and stays whole on the shoe all the same, at
// both tables that write it there and at every table size.
TEST(ShoeCaption, IsWholeOnTheShoeInEachLanguageAndSize) {
    // The scale outlives this test, and an ASSERT may leave it early. The guard's destructor puts
    // the old value back on either way out.
    struct ScaleGuard {
        double saved = table_scale();
        ~ScaleGuard() { set_table_scale(saved); }
    } guard;
    for (const double scale : kTableScales) {
        // Set before the table is opened, so the window is laid out at this size from the start.
        set_table_scale(scale);
        for (const char* code : {"", "de", "fr"}) {
            for (const char* id : {"form40", "form1"}) {
                const Language language(QString::fromLatin1(code));
                ASSERT_TRUE(language.loaded()) << code;
                ProgramFixture fx;
                TableWindow* table = fx.open(QString::fromLatin1(id));
                ASSERT_NE(table, nullptr) << id;
                const auto* caption = table->findChild<QLabel*>(QStringLiteral("Shoe"));
                ASSERT_NE(caption, nullptr) << id;
                // The caption's geometry is given in its parent's coordinates, so it is held
                // against the parent's rect(), which begins at 0, 0.
                const QRect shoe = caption->parentWidget()->rect();
                EXPECT_TRUE(shoe.contains(caption->geometry()))
                    << code << ' ' << id << ' ' << scale << ": " << caption->text().toStdString()
                    << " lies at " << caption->x() << ", " << caption->width()
                    << " wide, on a shoe " << shoe.width() << " wide";
                // Lying inside the shoe is not enough: a label squeezed too narrow would pass that
                // check with its text cut off. It must also be as wide as its text asks for.
                EXPECT_GE(caption->width(), caption->sizeHint().width()) << code << ' ' << id;
                fx.close(table);
            }
        }
    }
}

// A text naming dollars takes the plural form its amount calls for: English reads as it always
// has, in both forms, while French says "1 dollar" and "2 dollars".
TEST(PluralForms, TheBankrollsNameTakesTheFormOfItsAmount) {
    struct Case {
        const char* language;
        int dollars;
        const char* name;
    };
    // The empty code runs without a translator and "en" loads the English file; both must read
    // alike, "1 dollars" included. French counts 0 with 1 as singular, hence "0 dollar".
    const Case cases[] = {
        {"", 1, "Bankroll, 1 dollars"},         {"", 2, "Bankroll, 2 dollars"},
        {"en", 1, "Bankroll, 1 dollars"},       {"en", 2, "Bankroll, 2 dollars"},
        {"fr", 1, "Capital, 1 dollar"},         {"fr", 2, "Capital, 2 dollars"},
        {"fr", 0, "Capital, 0 dollar"},         {"de", 1, "Kapital, 1 Dollar"},
        {"de", 10000, "Kapital, 10000 Dollar"},
    };
    for (const Case& c : cases) {
        const Language language(QString::fromLatin1(c.language));
        ASSERT_TRUE(language.loaded()) << c.language;
        EXPECT_EQ(bankroll_accessible_name(Money::dollars(c.dollars)), QString::fromUtf8(c.name))
            << c.language << ' ' << c.dollars;
    }
}

// The announcements made of several translated parts read as one sentence in each language, the
// parts (a rank's plural, a suit, the prompt's opening, a hand's number) translated with it.
TEST(WholeSentences, EachPartIsTranslatedWithTheSentence) {
    struct Case {
        const char* language;
        // A function and not a finished string, because the text has to be made after the language
        // is installed. A string built in the table below would be English in each row.
        std::function<std::string()> text;
        const char* expected;
    };
    const auto four_aces = [] {
        // The 1 is read as the rank, giving "Aces", and a wager of 1 dollar pays 125.
        return poker::announcement({poker::Hand::four_of_a_kind, 1, 0}, Money::dollars(1));
    };
    const auto flush_of_hearts = [] {
        // The 2 is read as Hearts; the 13 does not show in a flush's sentence.
        return poker::announcement({poker::Hand::flush, 13, 2}, Money::dollars(1));
    };
    const auto busted = [] { return blackjack::hand_busted(1).text; };
    // The card's number is 3 times 13, which puts the ace right after three whole suits.
    const auto ace_of_spades = [] { return card_name(39); };
    // The amount comes in as text with a leading blank, yet French must still find the singular
    // for it.
    const auto one_dollar = [] { return slot_machine::win_text("Two Cherries.", " 1"); };
    const auto prompt = [] { return card_table_wager_prompt_text(); };
    const Case cases[] = {
        {"", four_aces, "Four Aces! You Win 125 Dollars!"},
        {"de", four_aces, "Vierling: Asse! Sie gewinnen 125 Dollar!"},
        {"fr", four_aces, "Carré d'as ! Vous gagnez 125 dollars !"},
        {"", flush_of_hearts, "Flush of Hearts. You Win 25 Dollars!"},
        {"de", flush_of_hearts, "Flush in Herz. Sie gewinnen 25 Dollar!"},
        {"fr", flush_of_hearts, "Couleur à cœur. Vous gagnez 25 dollars !"},
        {"", busted, "Hand 1, You Busted!"},
        {"de", busted, "Hand 1, Sie haben sich überkauft!"},
        {"fr", busted, "Main 1, vous avez sauté !"},
        {"", ace_of_spades, "Ace of Spades"},
        {"de", ace_of_spades, "Pik Ass"},
        {"fr", ace_of_spades, "As de pique"},
        {"", one_dollar, "Two Cherries. You Win 1 Dollars!"},
        {"fr", one_dollar, "Deux cerises. Vous gagnez 1 dollar !"},
        {"de", prompt,
         "Geben Sie Ihren Einsatz in Dollar ein. Sie können auch setzen, indem Sie einen OBEREN "
         "JETON in das EINSATZFELD 'ZIEHEN' oder einen OBEREN JETON 'DOPPELT ANKLICKEN'.\r\n "
         "Weiß = 10; Rot = 25; Blau = 50"},
    };
    for (const Case& c : cases) {
        const Language language(QString::fromLatin1(c.language));
        ASSERT_TRUE(language.loaded()) << c.language;
        // The translator is installed by now, so the call picks up the language of this row.
        EXPECT_EQ(c.text(), c.expected) << c.language;
    }
}

// A chip stack's name counts its chips left in the form the count calls for, its value apart.
TEST(PluralForms, AChipStacksNameTakesTheFormOfTheChipsLeft) {
    struct Case {
        const char* language;
        ChipColour colour;
        int left;
        const char* name;
    };
    // Two numbers stand in each name, and the count of chips left alone sets the form: one white
    // chip reads "10 dollars, 1 left". French changes "restant" to "restants" at 12 but not at 0
    // or 1, and German keeps one wording.
    const Case cases[] = {
        {"", ChipColour::White, 1, "White chips, 10 dollars, 1 left"},
        {"en", ChipColour::Red, 2, "Red chips, 25 dollars, 2 left"},
        {"fr", ChipColour::White, 1, "Jetons blancs, 10 dollars, 1 restant"},
        {"fr", ChipColour::Blue, 0, "Jetons bleus, 50 dollars, 0 restant"},
        {"fr", ChipColour::Red, 12, "Jetons rouges, 25 dollars, 12 restants"},
        {"de", ChipColour::Blue, 1, "Blaue Jetons, 50 Dollar, noch 1"},
        {"de", ChipColour::White, 10, "Weiße Jetons, 10 Dollar, noch 10"},
    };
    for (const Case& c : cases) {
        const Language language(QString::fromLatin1(c.language));
        ASSERT_TRUE(language.loaded()) << c.language;
        // fromUtf8 is needed for the sharp s in the German row.
        EXPECT_EQ(chip_stack_accessible_name(c.colour, c.left), QString::fromUtf8(c.name))
            << c.language << ' ' << c.left;
    }
}

} // namespace
} // namespace jkv::testing
