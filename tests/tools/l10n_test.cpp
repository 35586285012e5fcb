// SPDX-License-Identifier: GPL-3.0-or-later
// The data files' translations: their units, their .ts sources, and the files in each language.
#include "artgen/cue_texts.h"
#include "l10n/data_units.h"
#include "l10n/ts_file.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace l10n;

// Mind the order: the translation comes before the comment here, but after it in Message, so that
// the comment can be left out.
Message finished(const QString& context, const QString& source, const QString& translation,
                 const QString& comment = QString()) {
    // The two flags are finished and vanished, and the empty braces stand for no locations.
    return {context, source, comment, translation, true, false, {}};
}

QStringList sources(const std::vector<Message>& units) {
    QStringList out;
    for (const Message& m : units)
        out << m.source;
    return out;
}

// The sample mixes what must become units with what must not: the 20 and the number ranges are
// figures. The paragraph also breaks over two lines, with spaces that are not part of its text.
const QString kHelp =
    QStringLiteral("<html>\n<head>\n<title>Help</title>\n</head>\n<body>\n"
                   "<p>Press <b>Deal</b>\n   or <a href=\"#keys\">a key</a>.</p>\n"
                   "<table><tr><th>Hand</th><td align=\"right\">20</td></tr>\n"
                   "<tr><td>Two Pair</td><td>1-18, 19-36</td></tr></table>\n"
                   "<ul>\n<li>A chip goes back.</li>\n</ul>\n</body>\n</html>\n");

TEST(HelpUnits, EachElementsTextIsOneUnitWithItsInlineMarkupAndNoFigures) {
    const std::vector<Message> units = help_units(kHelp, QStringLiteral("../data/casino.html"));
    // The line break and the three spaces before "or" have become one space, so wrapping the HTML
    // differently does not change the unit.
    EXPECT_EQ(sources(units),
              (QStringList{"Help", "Press <b>Deal</b> or <a href=\"#keys\">a key</a>.", "Hand",
                           "Two Pair", "A chip goes back."}));
    ASSERT_EQ(units[1].locations.size(), 1u);
    // Lines count from 1, and a unit is placed where its element starts: the paragraph opens on
    // the sixth line although its text runs on to the seventh.
    EXPECT_EQ(units[1].locations[0].line, 6);
    EXPECT_EQ(units[1].locations[0].file, QStringLiteral("../data/casino.html"));
}

TEST(HelpUnits, ATranslatedUnitKeepsItsMarkupAndAnUntranslatedOneStaysEnglish) {
    TsFile ts{QStringLiteral("de_DE"),
              {finished(kHelpContext, "Press <b>Deal</b> or <a href=\"#keys\">a key</a>.",
                        "Drücken Sie <b>Geben</b> oder <a href=\"#keys\">eine Taste</a>."),
               finished(kHelpContext, "Hand", "Blatt"),
               // Unfinished: not taken.
               {kHelpContext, "Two Pair", {}, "Zwei Paare", false, false, {}}}};
    // The sample covers three cases: a finished message, an unfinished one, and text with no
    // message at all, such as the title. The last two must leave the English in place.
    const QString german = translated_help(kHelp, ts, QStringLiteral("de"));
    EXPECT_TRUE(
        german.contains("<p>Drücken Sie <b>Geben</b> oder <a href=\"#keys\">eine Taste</a>.</p>"));
    EXPECT_TRUE(german.contains("<th>Blatt</th>"));
    EXPECT_TRUE(german.contains("<td>Two Pair</td>"));
    EXPECT_TRUE(german.contains("<li>A chip goes back.</li>"));
    EXPECT_TRUE(german.contains("<td align=\"right\">20</td>"));
    // The sample has neither a language nor a charset, so both are added on writing. The umlauts
    // in the German text depend on the charset being declared.
    EXPECT_TRUE(german.contains("<html lang=\"de\">"));
    EXPECT_TRUE(german.contains("charset=utf-8"));
    // The written file's units are the translations, markup and all.
    EXPECT_EQ(
        sources(help_units(german, QString())),
        (QStringList{"Help", "Drücken Sie <b>Geben</b> oder <a href=\"#keys\">eine Taste</a>.",
                     "Blatt", "Two Pair", "A chip goes back."}));
}

TEST(TsFile, WritesAndReadsBackEveryMessageWithItsMarkupAndState) {
    // The three messages cover the states: finished, vanished, and unfinished with no words. The
    // first also has angle brackets, an ampersand and quotes, which must survive being written as
    // XML.
    TsFile ts{QStringLiteral("fr_FR"),
              {finished(kHelpContext, "<b>Hit</b> & \"stand\"", "<b>Carte</b> & « rester »"),
               {kHelpContext, "Gone", {}, "Parti", false, true, {}},
               {kCueContext, "Push.", "bj11", "", false, false, {}}}};
    // Two places for one message check that a list of locations is kept, and in its order.
    ts.messages[0].locations = {{"../data/casino.html", 12}, {"../data/casino.html", 40}};
    const std::optional<TsFile> back = parse_ts(ts_bytes(ts));
    // Stops here when nothing was parsed, since the lines below read through the optional.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->language, QStringLiteral("fr_FR"));
    ASSERT_EQ(back->messages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Message &a = ts.messages[i], &b = back->messages[i];
        EXPECT_EQ(b.context, a.context);
        EXPECT_EQ(b.source, a.source);
        EXPECT_EQ(b.comment, a.comment);
        EXPECT_EQ(b.translation, a.translation);
        EXPECT_EQ(b.finished, a.finished) << i;
        EXPECT_EQ(b.vanished, a.vanished) << i;
        // Only the number of locations is compared in the loop; the line of the second one is
        // checked after it.
        EXPECT_EQ(b.locations.size(), a.locations.size());
    }
    EXPECT_EQ(back->messages[0].locations[1].line, 40);
    EXPECT_EQ(back->translation(kHelpContext, "<b>Hit</b> & \"stand\""),
              QStringLiteral("<b>Carte</b> & « rester »"));
    // An unfinished message gives no translation, so callers can fall back to the English.
    EXPECT_FALSE(back->translation(kCueContext, "Push.", "bj11"));
    EXPECT_FALSE(back->translation(kHelpContext, "Gone")) << "a vanished message is not used";
    // Neither a foreign root element nor XML that breaks off in the middle gives a TsFile.
    EXPECT_FALSE(parse_ts("<html/>"));
    EXPECT_FALSE(parse_ts("<TS><context>"));
}

TEST(TsFile, ARefreshKeepsTranslationsAddsNewUnitsAndKeepsVanishedOnes) {
    // Two units here are missing from the new list: one has a translation worth keeping, and the
    // other has nothing to lose.
    const TsFile before{QStringLiteral("de_DE"),
                        {finished(kHelpContext, "Kept", "Behalten"),
                         finished(kHelpContext, "Removed", "Entfernt"),
                         {kHelpContext, "Untranslated and removed", {}, "", false, false, {}},
                         finished(kCueContext, "Push.", "Push.", "bj11")}};
    // These stand for a fresh reading of the data files: they carry no translations, and "Kept"
    // turns up in two places.
    std::vector<Message> found = {{kHelpContext, "Kept", {}, {}, false, false, {{"a", 1}}},
                                  {kHelpContext, "New", {}, {}, false, false, {{"a", 2}}},
                                  {kHelpContext, "Kept", {}, {}, false, false, {{"a", 3}}},
                                  {kCueContext, "Push.", "bj11", {}, false, false, {}},
                                  // The same words for another cue are another message.
                                  {kCueContext, "Push.", "bj99", {}, false, false, {}}};
    const TsFile after = refreshed(before, found);
    // The five found units make four messages, as the two "Kept" are joined. "Removed" is added as
    // vanished, while the removed unit without a translation is dropped, which gives five.
    ASSERT_EQ(after.messages.size(), 5u);
    EXPECT_EQ(after.messages[0].source, QStringLiteral("Kept"));
    EXPECT_TRUE(after.messages[0].finished);
    EXPECT_EQ(after.messages[0].translation, QStringLiteral("Behalten"));
    EXPECT_EQ(after.messages[0].locations.size(), 2u) << "one message for both places";
    EXPECT_EQ(after.messages[1].source, QStringLiteral("New"));
    EXPECT_FALSE(after.messages[1].finished);
    // Messages follow the order of the found units, with the vanished one at the end, so the
    // indexes here rest on that order.
    EXPECT_TRUE(after.messages[2].finished) << "the cue keeps its words";
    EXPECT_FALSE(after.messages[3].finished) << "bj99 is new";
    EXPECT_EQ(after.messages[4].source, QStringLiteral("Removed"));
    EXPECT_TRUE(after.messages[4].vanished);
    // A vanished unit that comes back takes its translation again.
    found.push_back({kHelpContext, "Removed", {}, {}, false, false, {}});
    // The second refresh starts from the result of the first, where "Removed" is marked vanished.
    const TsFile again = refreshed(after, found);
    // A lookup passes over vanished messages, so getting the words back also proves that the mark
    // was cleared.
    EXPECT_EQ(again.translation(kHelpContext, "Removed"), QStringLiteral("Entfernt"));
}

// Two groups both have a Name, which must stay separate units. Type, Exec and Actions are for the
// desktop, not the reader, and must pass through unchanged.
const QString kEntry =
    QStringLiteral("[Desktop Entry]\nType=Application\nName=Jackvale\n"
                   "Comment=Play with one bankroll\nKeywords=casino;cards;\n"
                   "Exec=jackvale\nActions=poker;\n\n"
                   "[Desktop Action poker]\nName=Draw Poker\nExec=jackvale form30\n");

TEST(DesktopEntry, EveryTranslatedKeyGetsALineOfItsLanguageAfterIt) {
    const std::vector<Message> units = desktop_units(kEntry, QString());
    ASSERT_EQ(sources(units),
              (QStringList{"Jackvale", "Play with one bankroll", "casino;cards;", "Draw Poker"}));
    // The comment names the group and the key, which tells this Name from the one in the main
    // group.
    EXPECT_EQ(units[3].comment, QStringLiteral("Desktop Action poker: Name"));
    // Words are matched to units by position, so a list needs one entry per unit. An empty entry
    // leaves the message out, as if that unit had not been translated.
    const auto translate = [&units](const QStringList& words) {
        TsFile ts;
        for (size_t i = 0; i < units.size(); ++i)
            if (!words[qsizetype(i)].isEmpty())
                ts.messages.push_back(finished(kDesktopContext, units[i].source,
                                               words[qsizetype(i)], units[i].comment));
        return ts;
    };
    // The German keywords lack their final semicolon on purpose, and the French comment is left
    // empty.
    const Translations languages = {
        {"de",
         translate({"Jackvale", "Mit einem Guthaben spielen", "Casino;Karten", "Draw Poker"})},
        {"fr", translate({"Jackvale", "", "casino;cartes;", "Poker à tirage"})}};
    const QStringList lines = localized_desktop_entry(kEntry, languages).split(QLatin1Char('\n'));
    // The expected lines show three rules: a translation equal to the English is still written, as
    // in Name[de]; a missing one gives no line, so there is no Comment[fr]; and a keyword list is
    // closed with a semicolon if the translation has none. The empty last entry comes from the
    // final line break.
    const QStringList expected = {"[Desktop Entry]",
                                  "Type=Application",
                                  "Name=Jackvale",
                                  "Name[de]=Jackvale",
                                  "Name[fr]=Jackvale",
                                  "Comment=Play with one bankroll",
                                  "Comment[de]=Mit einem Guthaben spielen",
                                  "Keywords=casino;cards;",
                                  "Keywords[de]=Casino;Karten;",
                                  "Keywords[fr]=casino;cartes;",
                                  "Exec=jackvale",
                                  "Actions=poker;",
                                  "",
                                  "[Desktop Action poker]",
                                  "Name=Draw Poker",
                                  "Name[de]=Draw Poker",
                                  "Name[fr]=Poker à tirage",
                                  "Exec=jackvale form30",
                                  ""};
    EXPECT_EQ(lines, expected);
}

TEST(AppStream, EachTranslatedElementIsFollowedByItsLanguagesAndTheEnglishOneStays) {
    const QString xml = QStringLiteral(
        "<component>\n  <name>Jackvale</name>\n  <developer_name>Us</developer_name>\n"
        "  <summary>A casino</summary>\n  <description>\n    <p>\n      Five tables.\n    </p>\n"
        "  </description>\n</component>\n");
    // The developer's name is not offered for translation, and the paragraph's text loses the line
    // breaks and indentation around it.
    EXPECT_EQ(sources(appstream_units(xml, QString())),
              (QStringList{"Jackvale", "A casino", "Five tables."}));
    // The name is left without a German message so that the case of a missing translation is
    // covered too.
    TsFile de{QStringLiteral("de_DE"),
              {finished(kAppStreamContext, "A casino", "Ein Casino"),
               finished(kAppStreamContext, "Five tables.", "Fünf Tische.")}};
    const QString out = localized_appstream(xml, {{"de", de}});
    EXPECT_TRUE(out.contains("  <summary>A casino</summary>\n  <summary xml:lang=\"de\">Ein "
                             "Casino</summary>\n"));
    // The German paragraph comes after the closing tag of the English one with the same
    // indentation, but on a single line.
    EXPECT_TRUE(out.contains("    </p>\n    <p xml:lang=\"de\">Fünf Tische.</p>\n"));
    EXPECT_FALSE(out.contains("<name xml:lang")) << "no translation, no element";
    // The languages' elements are no units of their own.
    EXPECT_EQ(sources(appstream_units(out, QString())), sources(appstream_units(xml, QString())));
}

// A file that cannot be opened gives an empty string and no failure of its own.
QString read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The units are taken from the data files as they are now, so changing an English sentence without
// updating the .ts files makes this test fail.
TEST(DataTranslations, EveryUnitOfTheDataFilesAndEverySpokenCueIsTranslated) {
    const QString data = QStringLiteral(JKV_SOURCE_DIR "/data/");
    std::vector<Message> units = help_units(read(data + "casino.html"), QString());
    for (const Message& m : desktop_units(read(data + "org.jackvale.Jackvale.desktop"), QString()))
        units.push_back(m);
    for (const Message& m :
         appstream_units(read(data + "org.jackvale.Jackvale.metainfo.xml"), QString()))
        units.push_back(m);
    // For a cue the spoken text is the source and the cue's name the comment, so two cues with the
    // same words each need their own translation.
    for (const QString& cue : artgen::spoken_cue_names())
        units.push_back({kCueContext, artgen::spoken_text(cue), cue, {}, false, false, {}});
    // Guards against an empty pass: with few or no units read, the loop below would succeed
    // without checking much.
    ASSERT_GT(units.size(), 200u);
    for (const char* language : {"de", "fr"}) {
        const std::optional<TsFile> ts =
            read_ts(QStringLiteral(JKV_SOURCE_DIR "/i18n/jackvale-data_%1.ts").arg(language));
        ASSERT_TRUE(ts) << language;
        for (const Message& m : units)
            EXPECT_TRUE(ts->translation(m.context, m.source, m.comment))
                << language << ": " << m.context.toStdString() << ": " << m.source.toStdString();
    }
}

} // namespace
