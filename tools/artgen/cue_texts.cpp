// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/cue_texts.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace artgen {

namespace {

// Supplies the fixed list of cue names and the English words that go with the spoken ones. A cue's
// text comes from a table, or, for the roulette numbers, is put together from the number in the
// name by number_word and is_red. A name without words gives an empty string, and spoken_cue_names
// relies on that to filter the full list. A new spoken cue therefore needs both its name in
// cue_names and its words in spoken_text.
QString number_word(int n) {
    static const char* const ones[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The first two entries are never read, because numbers under 20 return from the other table.
    // The table ends at thirty, so n must lie between 0 and 39; the one caller passes 1 to 36.
    static const char* const tens[] = {"", "", "twenty", "thirty"};
    if (n < 20)
        return QString::fromLatin1(ones[n]);
    const QString t = QString::fromLatin1(tens[n / 10]);
    // 34 gives "thirty-four", while 30 has no remainder and stays "thirty".
    return n % 10 ? t + QLatin1Char('-') + QString::fromLatin1(ones[n % 10]) : t;
}

bool is_red(int n) {
    // The caller takes any number missing from this list as black, so the zeros must be dealt with
    // before asking.
    static const int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(std::begin(reds), std::end(reds), n) != std::end(reds);
}

} // namespace

QStringList cue_names() {
    QStringList names = {QStringLiteral("theme"),   QStringLiteral("bigcheer"),
                         QStringLiteral("ooh"),     QStringLiteral("ahh"),
                         QStringLiteral("pullarm"), QStringLiteral("jingle1"),
                         QStringLiteral("jingle2"), QStringLiteral("roullete")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("slot%1").arg(i);
    // The number stands in front here, unlike in the other families, and spoken_text depends on
    // that when it strips the ending. 37 and 38 are the two zeros.
    for (int i = 1; i <= 38; ++i)
        names << QStringLiteral("%1roul").arg(i);
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("bac%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        names << QStringLiteral("bj%1").arg(i);
    // This family starts at 2, and the table below has no entry for 1 either.
    for (int i = 2; i <= 10; ++i)
        names << QStringLiteral("poke%1").arg(i);
    return names;
}

QString spoken_text(const QString& cue) {
    // Built on the first call and kept for the later ones.
    static const std::map<QString, QString> texts = {
        {QStringLiteral("slot1"), QStringLiteral("Three bars!")},
        {QStringLiteral("slot2"), QStringLiteral("Three bells!")},
        {QStringLiteral("slot3"), QStringLiteral("Two bells and a bar!")},
        {QStringLiteral("slot4"), QStringLiteral("Three plums!")},
        {QStringLiteral("slot5"), QStringLiteral("Two plums and a bar!")},
        {QStringLiteral("slot6"), QStringLiteral("Three oranges!")},
        {QStringLiteral("slot7"), QStringLiteral("Two oranges and a bar!")},
        {QStringLiteral("slot8"), QStringLiteral("Two cherries and a lemon.")},
        {QStringLiteral("slot9"), QStringLiteral("Two cherries and a bell.")},
        {QStringLiteral("slot10"), QStringLiteral("Two cherries.")},
        {QStringLiteral("bac1"), QStringLiteral("A tie!")},
        {QStringLiteral("bac2"), QStringLiteral("Banker wins, with a natural!")},
        {QStringLiteral("bac3"), QStringLiteral("Banker wins.")},
        {QStringLiteral("bac4"), QStringLiteral("Player wins, with a natural!")},
        {QStringLiteral("bac5"), QStringLiteral("Player wins.")},
        {QStringLiteral("bj1"), QStringLiteral("You win!")},
        {QStringLiteral("bj2"), QStringLiteral("Twenty-one! You win!")},
        {QStringLiteral("bj3"), QStringLiteral("Busted!")},
        {QStringLiteral("bj4"), QStringLiteral("Twenty-one!")},
        {QStringLiteral("bj5"), QStringLiteral("Dealer blackjack. Insurance pays.")},
        {QStringLiteral("bj6"), QStringLiteral("No blackjack. Insurance loses.")},
        {QStringLiteral("bj7"), QStringLiteral("Dealer stands.")},
        {QStringLiteral("bj8"), QStringLiteral("Dealer busts!")},
        {QStringLiteral("bj9"), QStringLiteral("Dealer has twenty-one.")},
        {QStringLiteral("bj10"), QStringLiteral("Hand loses.")},
        {QStringLiteral("bj11"), QStringLiteral("Push.")},
        {QStringLiteral("bj12"), QStringLiteral("Insurance?")},
        {QStringLiteral("poke2"), QStringLiteral("Royal flush!")},
        {QStringLiteral("poke3"), QStringLiteral("Straight flush!")},
        {QStringLiteral("poke4"), QStringLiteral("Four of a kind!")},
        {QStringLiteral("poke5"), QStringLiteral("Full house!")},
        {QStringLiteral("poke6"), QStringLiteral("Flush!")},
        {QStringLiteral("poke7"), QStringLiteral("Straight!")},
        {QStringLiteral("poke8"), QStringLiteral("Three of a kind!")},
        {QStringLiteral("poke9"), QStringLiteral("Two pair!")},
        {QStringLiteral("poke10"), QStringLiteral("Jacks or better!")},
    };
    const auto it = texts.find(cue);
    if (it != texts.end())
        return it->second;
    if (cue.endsWith(QLatin1String("roul"))) {
        // Dropping the four letters of "roul" leaves the number: "32roul" gives 32 and
        // "thirty-two, red!", "17roul" gives "seventeen, black!". If what remains is no number,
        // toInt returns 0, which matches none of the cases and falls through to the empty result.
        const int n = cue.chopped(4).toInt();
        if (n == 37)
            return QStringLiteral("Zero!");
        if (n == 38)
            return QStringLiteral("Double zero!");
        if (n >= 1 && n <= 36)
            return number_word(n) +
                   (is_red(n) ? QStringLiteral(", red!") : QStringLiteral(", black!"));
    }
    // Reached by the names with no words, such as "theme" or "jingle1".
    return {};
}

QStringList spoken_cue_names() {
    QStringList spoken;
    // Walking cue_names() keeps its order. The text is looked up only to see whether there is one.
    for (const QString& cue : cue_names())
        if (!spoken_text(cue).isEmpty())
            spoken << cue;
    return spoken;
}

} // namespace artgen
