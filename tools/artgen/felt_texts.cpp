// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/felt_texts.h"

#include <algorithm>

namespace artgen {

// Builds the list of words the table pictures print, each paired with the file name of its
// picture, and looks that picture up by the words. The list is made once, on the first call, and
// later calls share it by reference. The lookup compares whole strings, so a painter must ask with
// exactly the spelling listed here, including a placeholder such as "%1 FOR 1" before its number
// is filled in.
const std::vector<FeltText>& felt_texts() {
    static const std::vector<FeltText> texts = [] {
        const char* const baccarat[] = {"PLAYER",
                                        "BANKER",
                                        "TIE",
                                        "PAYS 1 TO 1",
                                        "PAYS 19 TO 20",
                                        "PAYS 9 TO 1",
                                        "Player draws on 0 - 5,",
                                        "stands on 6 - 7"};
        const char* const blackjack[] = {"ANY WINNING 21 PAYS 3 TO 2", "INSURANCE PAYS 1 TO 1",
                                         "DEALER STANDS ON ALL 17s", "SPLIT"};
        const char* const poker[] = {
            "ROYAL FLUSH", "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",      "FLUSH",
            "STRAIGHT",    "THREE OF A KIND", "TWO PAIR",       "JACKS OR BETTER", "%1 FOR 1"};
        const char* const table[] = {"2 to 1",  "1st 12",   "2nd 12", "3rd 12",
                                     "1 to 18", "19 to 36", "EVEN",   "ODD"};
        const char* const back[] = {"AMERICAN  \u2022  DOUBLE ZERO"};
        const char* const cabinet[] = {"WAGER"};
        const char* const sign[] = {"PAYOFFS"};
        std::vector<FeltText> all;
        // Taking the array by reference keeps its length, which the loop needs; passed as a plain
        // pointer it could not be walked.
        const auto add = [&all](const char* picture, const auto& list) {
            for (const char* t : list)
                all.push_back({QString::fromUtf8(t), QString::fromLatin1(picture)});
        };
        add("baccarat_felt.bmp", baccarat);
        add("blackjack_felt.bmp", blackjack);
        add("poker_felt.bmp", poker);
        add("roulette_table.bmp", table);
        add("roulette_back.bmp", back);
        add("slots_cabinet.bmp", cabinet);
        add("slots_sign.bmp", sign);
        return all;
    }();
    return texts;
}

// The first match wins, so words listed under two pictures would report the earlier one. The empty
// result is what printed() counts as an unlisted text.
QString felt_text_picture(const QString& text) {
    const auto& all = felt_texts();
    const auto it =
        std::find_if(all.begin(), all.end(), [&text](const FeltText& t) { return t.text == text; });
    return it == all.end() ? QString() : it->picture;
}

} // namespace artgen
