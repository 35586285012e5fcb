// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/coup.h"

#include "shell/number_text.h"

#include <QCoreApplication>
#include <QString>

namespace jkv::baccarat {

// Keeps the running total below ten after every card, so one subtraction is enough each time: 7
// and 8 make 15, kept as 5, and a 6 then makes 11, kept as 1. No cards give 0.
int hand_total(std::span<const int> codes) {
    int total = 0;
    for (int code : codes) {
        int value = card_value(code);
        // A ten-valued card adds nothing.
        if (value >= 10)
            value -= 10;
        total += value;
        if (total >= 10)
            total -= 10;
    }
    return total;
}

std::string count_caption(int total) {
    std::string text = std::to_string(total);
    // The test also keeps the unsigned subtraction from wrapping; a longer text would pass
    // unchanged.
    if (text.size() < 5)
        text.append(5 - text.size(), ' ');
    return text;
}

// The card count matters: an 8 or 9 reached with three cards is a plain win.
bool is_natural(int card_count, int total) {
    return card_count == 2 && total >= 8;
}

// Takes bare totals, so the caller must ask while both hands hold two cards, as next_draw() does.
bool natural_stops_drawing(int banker_total, int player_total) {
    return banker_total >= 8 || player_total >= 8;
}

bool player_draws(int player_total) {
    return player_total <= 5;
}

bool banker_draws_player_stood(int banker_total) {
    return banker_total <= 5;
}

// The third card's own value decides here, not the player's new total. A ten arrives as 10 and not
// as 0: against it a banker 3 draws and a banker 4 stands. The rows of kPlayerDrew show the same
// rules and must change with them.
bool banker_draws(int banker_total, int third_card_value) {
    const int v = third_card_value;
    switch (banker_total) {
    case 0:
    case 1:
    case 2:
        return true;
    case 3:
        return v != 8;
    case 4:
        return v >= 2 && v <= 7;
    case 5:
        return v >= 4 && v <= 7;
    case 6:
        return v == 6 || v == 7;
    default:
        return false;
    }
}

// Call again after each card until it returns nothing. With banker 4 and player 3 the player
// draws; if that card is worth 6 the banker draws too, and the banker's third card ends the coup.
std::optional<Hand> next_draw(std::span<const int> banker, std::span<const int> player) {
    // The banker draws last, so a third banker card means the drawing is over.
    if (banker.size() != 2)
        return std::nullopt;
    const int b = hand_total(banker);
    if (player.size() == 2) {
        const int p = hand_total(player);
        if (natural_stops_drawing(b, p))
            return std::nullopt;
        if (player_draws(p))
            return kPlayer;
        if (banker_draws_player_stood(b))
            return kBanker;
        return std::nullopt;
    }
    // Naturals need no second check: with one on the table the player never got a third card.
    if (player.size() == 3 && banker_draws(b, card_value(player[2])))
        return kBanker;
    return std::nullopt;
}

// Compares totals only; a natural 8 still loses to a 9.
Winner winner(int banker_total, int player_total) {
    if (banker_total > player_total)
        return Winner::Banker;
    if (banker_total == player_total)
        return Winner::Tie;
    return Winner::Player;
}

Area winning_area(Winner winner) {
    switch (winner) {
    case Winner::Banker:
        return Area::Banker;
    case Winner::Player:
        return Area::Player;
    case Winner::Tie:
        break;
    }
    return Area::Tie;
}

namespace {

// What a win of the banker or of the player announces and pays: the two differ only in these.
struct SideWin {
    const char* natural_cue;
    const char* plain_cue;
    const char* natural_text; // %1 the total, with its leading blank
    const char* plain_text;   // %1 the total, %2 the other hand's total
    const char* cheer;        // after a natural, with a wager on the side
    const char* sigh;         // after a plain win, with a wager on the side
    Money odds;               // winnings per dollar staked
};

// The texts are only marked for translation here; settle_side_win() looks them up under the same
// "BaccaratCoup" context. At 95 cents per dollar, a 20 dollar stake brings back 19 + 20 = 39
// dollars.
constexpr SideWin kBankerWin{"bac2",
                             "bac3",
                             QT_TRANSLATE_NOOP("BaccaratCoup", "Banker Wins with a\nNatural%1!"),
                             QT_TRANSLATE_NOOP("BaccaratCoup", "Banker Wins\n%1 Over%2"),
                             "bigCheer",
                             "Ooh",
                             Money::cents(95)};
constexpr SideWin kPlayerWin{"bac4",
                             "bac5",
                             QT_TRANSLATE_NOOP("BaccaratCoup", "Player Wins with a Natural%1!"),
                             QT_TRANSLATE_NOOP("BaccaratCoup", "Player Wins%1 Over%2"),
                             "bigcheer",
                             "ooh",
                             Money::dollars(1)};

// The number brings its own leading blank, which is why the texts have no space before most
// markers: "Player Wins%1 Over%2" with 8 and 5 reads "Player Wins 8 Over 5".
QString count_text(int n) {
    return QString::fromStdString(number_text(n));
}
constexpr Money kTieOdds = Money::dollars(9);

// The stake back with its winnings; nothing for a stake that is not above 0.
Money paid_back(Money stake, Money odds) {
    // The sum includes the stake itself, so a caller must not return the stake separately.
    return stake > Money() ? stake.times(odds) + stake : Money();
}

// Fills everything in s but the winner and pay_before_sound, which keeps its default of false. The
// total and count belong to the winning side, and other_total appears only in the plain text.
void settle_side_win(const SideWin& side, int count, int total, int other_total, Money stake,
                     Settlement& s) {
    const bool natural = is_natural(count, total);
    if (natural) {
        s.pending_cue = side.natural_cue;
        s.text = QCoreApplication::translate("BaccaratCoup", side.natural_text)
                     .arg(count_text(total))
                     .toStdString();
    } else {
        s.pending_cue = side.plain_cue;
        s.text = QCoreApplication::translate("BaccaratCoup", side.plain_text)
                     .arg(count_text(total), count_text(other_total))
                     .toStdString();
    }
    // The stake on the winning side alone picks the sound; a player who backed another area hears
    // the same cue as one who bet nothing.
    if (!stake.is_zero())
        s.sound = natural ? side.cheer : side.sigh;
    else
        s.sound = "ahh";
    s.payment = paid_back(stake, side.odds);
}

} // namespace

// Pure calculation: it moves no money and plays nothing, but returns what the caller has to show
// and pay. The totals must be final, as no drawing rule is checked here.
Settlement settle(const CoupHands& hands, const Wagers& wagers) {
    const int b = hands.banker_total;
    const int p = hands.player_total;
    Settlement s;
    s.winner = winner(b, p);
    switch (s.winner) {
    case Winner::Banker:
        settle_side_win(kBankerWin, hands.banker_count, b, p, wagers.banker, s);
        break;
    case Winner::Player:
        settle_side_win(kPlayerWin, hands.player_count, p, b, wagers.player, s);
        break;
    case Winner::Tie:
        s.pending_cue = "bac1";
        //: %1 and %2 are the banker's and the player's totals, each with its leading blank.
        s.text = QCoreApplication::translate("BaccaratCoup", "A tie!%1 to%2!")
                     .arg(count_text(b), count_text(p))
                     .toStdString();
        // Only a tie asks for payment ahead of the sound.
        s.pay_before_sound = true;
        // A 5 dollar tie wager gives 45 + 5 = 50 dollars; the other two stakes add nothing to this
        // payment.
        s.payment = paid_back(wagers.tie, kTieOdds);
        s.sound = s.payment > Money() ? "bigcheer" : "ahh";
        break;
    }
    return s;
}

namespace {

// The words of coup.h's chart, translated where the chart shows them.
[[maybe_unused]] constexpr const char* kChartWords[] = {
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1"), QT_TRANSLATE_NOOP("BaccaratChart", "Stand")};
// The grid repeats these two pointers. New wording in coup.h must go into kChartWords as well,
// where the translation tools find it.
constexpr const char* D = kChartDraw;
constexpr const char* S = kChartStand;

// Heading row, then counts 0 to 7, two cells each. The change from drawing to standing after 5
// mirrors player_draws(); 8 and 9 have no row because a natural stops the drawing.
constexpr const char* kPlayerRules[] = {
    QT_TRANSLATE_NOOP("BaccaratChart", "Player Count"),
    QT_TRANSLATE_NOOP("BaccaratChart", "Action"), //
    " 0",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 1",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 2",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 3",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 4",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 5",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 6",
    QT_TRANSLATE_NOOP("BaccaratChart", "Stand"), //
    " 7",
    QT_TRANSLATE_NOOP("BaccaratChart", "Stand"), //
};

// Mirrors banker_draws_player_stood() in the same layout as kPlayerRules.
constexpr const char* kPlayerStood[] = {
    QT_TRANSLATE_NOOP("BaccaratChart", "Banker Count"),
    QT_TRANSLATE_NOOP("BaccaratChart", "Action"), //
    " 0",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 1",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 2",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 3",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 4",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 5",
    QT_TRANSLATE_NOOP("BaccaratChart", "Draw 1 Card"), //
    " 6",
    QT_TRANSLATE_NOOP("BaccaratChart", "Stand"), //
    " 7",
    QT_TRANSLATE_NOOP("BaccaratChart", "Stand"), //
};

// Columns 1..10: the value of the player's third card; rows 1..7: banker counts 0..6.
// clang-format off
constexpr const char* kPlayerDrew[] = {
    QT_TRANSLATE_NOOP("BaccaratChart", "Banker Count\\Player Drew"), " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10",
    " 0", D, D, D, D, D, D, D, D, D, D,
    " 1", D, D, D, D, D, D, D, D, D, D,
    " 2", D, D, D, D, D, D, D, D, D, D,
    " 3", D, D, D, D, D, D, D, S, D, D,
    " 4", S, D, D, D, D, D, D, S, S, S,
    " 5", S, S, S, D, D, D, D, S, S, S,
    " 6", S, S, S, S, S, D, D, S, S, S,
};
// clang-format on

} // namespace

// The sizes are typed by hand and must match the arrays, heading row and column included, because
// cell() checks no bounds. In the 8 by 11 grid, row 4, column 8 is cell 4 * 11 + 8 = 52: banker 3
// against an 8, "Stand".
ChartGrid chart_grid(ChartMode mode) {
    switch (mode) {
    case ChartMode::Player:
        return {9, 2, kPlayerRules};
    case ChartMode::BankerStood:
        return {9, 2, kPlayerStood};
    case ChartMode::BankerDrew:
        break;
    }
    return {8, 11, kPlayerDrew};
}

// Returns the untranslated source text; the caller translates it in the "BaccaratChart" context.
const char* chart_title(ChartMode mode) {
    switch (mode) {
    case ChartMode::Player:
        return QT_TRANSLATE_NOOP("BaccaratChart", "Player Rules for Baccarat");
    case ChartMode::BankerStood:
        return QT_TRANSLATE_NOOP("BaccaratChart", "Banker Rules for Baccarat, Player Stood");
    case ChartMode::BankerDrew:
        break;
    }
    return QT_TRANSLATE_NOOP("BaccaratChart", "Banker Rules for Baccarat, Player Drew A Card");
}

} // namespace jkv::baccarat
