// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/settlement.h"

#include "roulette/layout.h"
#include "shell/number_display.h"
#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace jkv::roulette {

namespace {

// What a winning bet does to the cheer word played after the message.
enum class Cheer { Keep, Clear, Ooh, BigCheer };

// A number of the grid as the messages write it: " 17"; the zeros read "0" and "00".
std::string announced_code(int code) {
    return code <= 36 ? " " + std::to_string(code) : code_text(code);
}

} // namespace

// Bets are settled in a fixed order: the main spots, the double zero, the dozens and even-money
// spots, then the split, corner and six line. Each winner goes through `win`, which adds to the
// amount but may overwrite the cheer. Moving a section therefore changes the word left at the end,
// though not the amount.
Credit credit_spin(int code, const Stakes& stakes) {
    Credit c;
    auto win = [&](Money stake, int factor, Cheer cheer) {
        // The factor counts the stake itself: 10 dollars on a single number bring back 10 x 36 =
        // 360, of which 350 are winnings.
        c.amount += stake * factor;
        switch (cheer) {
        // Keep leaves an earlier winner's word standing, whereas Clear wipes it: a win on red can
        // silence the "ooh" of a column settled before it.
        case Cheer::Keep:
            break;
        case Cheer::Clear:
            c.cheer.clear();
            break;
        case Cheer::Ooh:
            c.cheer = "ooh";
            break;
        case Cheer::BigCheer:
            c.cheer = "bigcheer";
            break;
        }
    };
    // The zeros have codes above 36. Without this test a code of 38 would win the even bet, since
    // 38 % 2 is 0.
    const bool number = code >= 1 && code <= 36;

    for (int s = 0; s <= kFiveNumberSpot; ++s) {
        const Money stake = stakes.spot[s];
        if (stake <= Money())
            continue;
        if (s <= 36) {
            // Spot index and code agree for 1 to 36 but not for the zero, so it is matched through
            // its own pair of constants.
            if ((number && code == s) || (code == kZeroCode && s == kZeroSpot))
                win(stake, 36, Cheer::BigCheer);
        } else if (s <= 39) {
            // The remainder is the column's offset: 17 gives 16 % 3 = 1, so the spot after
            // kFirstColumnSpot wins.
            if (number && (code - 1) % 3 == s - kFirstColumnSpot)
                win(stake, 3, Cheer::Ooh);
        } else if (s <= kLastStreetSpot) {
            // k is the lowest number of the street: an offset of 4 gives 13, and the bet covers 13
            // to 15.
            const int k = 3 * (s - kFirstStreetSpot) + 1;
            if (code >= k && code <= k + 2)
                win(stake, 12, Cheer::BigCheer);
        } else if (code <= 3 || code == kZeroCode || code == kDoubleZeroCode) {
            win(stake, 7, Cheer::Ooh);
        }
    }

    // The straight-number test in the loop above matches only 1 to 36 and the single zero, so the
    // double zero is paid here at the same factor.
    if (stakes.spot[kDoubleZeroSpot] > Money() && code == kDoubleZeroCode)
        win(stakes.spot[kDoubleZeroSpot], 36, Cheer::BigCheer);

    // Spots are visited in index order, so the layout's numbering decides which of several winners
    // here sets the cheer last.
    for (int s = kFirstDozenSpot; s <= kHighSpot; ++s) {
        const Money stake = stakes.spot[s];
        if (stake <= Money())
            continue;
        switch (s) {
        case kLowSpot:
            if (number && code <= 18)
                win(stake, 2, Cheer::Clear);
            break;
        case kEvenSpot:
            if (number && code % 2 == 0)
                win(stake, 2, Cheer::Keep);
            break;
        case kRedSpot:
            // With no `number` test in this case or the black one, colour_of must give the zeros'
            // codes neither colour.
            if (colour_of(code) == NumberColour::Red)
                win(stake, 2, Cheer::Clear);
            break;
        case kBlackSpot:
            if (colour_of(code) == NumberColour::Black)
                win(stake, 2, Cheer::Clear);
            break;
        case kOddSpot:
            if (number && code % 2 == 1)
                win(stake, 2, Cheer::Keep);
            break;
        case kHighSpot:
            if (number && code >= 19)
                win(stake, 2, Cheer::Clear);
            break;
        default: {
            // k is the first number of the dozen: an offset of 1 gives 13, and the bet covers 13
            // to 24.
            const int k = 12 * (s - kFirstDozenSpot) + 1;
            if (code >= k && code <= k + 11)
                win(stake, 3, Cheer::Ooh);
            break;
        }
        }
    }

    // These stakes are looked up by the number that fell, not by spot, and the guard keeps the
    // zeros' codes out of the lookup.
    if (number) {
        if (stakes.split_stake.on(code) > Money())
            win(stakes.split_stake.on(code), 18, Cheer::BigCheer);
        if (stakes.corner_stake.on(code) > Money())
            win(stakes.corner_stake.on(code), 9, Cheer::BigCheer);
        if (stakes.six_line_stake.on(code) > Money())
            win(stakes.six_line_stake.on(code), 6, Cheer::Ooh);
    }
    return c;
}

// Only works out the result; nothing is paid into a bankroll here. As the credit includes the
// winning stakes, bankroll_before has to be the balance with the stakes already taken off.
SpinSettlement settle_spin(int code, const Stakes& stakes, Money bankroll_before,
                           std::int64_t shown_dollars) {
    const Credit credit = credit_spin(code, stakes);
    SpinSettlement s;
    s.credit = credit.amount;
    s.cheer = credit.cheer;
    // Only whole dollars count: with 990 shown and 990 in the bankroll, a credit of 20 gives 1010
    // and wins, while a credit of 0.50 still floors to 990 and is announced as no win.
    s.won = shown_dollars != (bankroll_before + credit.amount).floor_dollars();
    if (!s.won) {
        //: %1 is the number with its leading blank (" 17").
        s.message = QCoreApplication::translate("RouletteSettlement", "%1, not a Winner.")
                        .arg(QString::fromStdString(announced_code(code)))
                        .toStdString();
        s.after_cue = "ahh";
        // Leaves with pending_cue empty, while credit and cheer keep whatever credit_spin found.
        return s;
    }
    //: %1 is the number, %2 the win, each with its leading blank (" 17", " 360").
    s.message =
        QCoreApplication::translate("RouletteSettlement", "%1, a Winner! You Win%2 Dollars!",
                                    nullptr, plural_count(credit.amount))
            .arg(QString::fromStdString(announced_code(code)),
                 QString::fromStdString(display_amount_text(credit.amount)))
            .toStdString();
    // The cue carries the zeros' raw codes where the message says "0" and "00", and only the
    // numbers up to 36 get the leading blank.
    s.pending_cue = (code <= 36 ? " " + std::to_string(code) : std::to_string(code)) + "roul";
    s.after_cue = s.cheer;
    return s;
}

} // namespace jkv::roulette
