// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a player reads on a window, and what lies over it: every visible text (label, button,
// frame title, a caption printed on a picture) and every card face, checked against the
// visible controls, cards and texts painted above it and against the other windows on the
// screen above it (message window, chart), and against the edges that cut it off.
//
//     CoverRules rules = table_cover_rules({wager_label});         // chips on wagers, cards on
//     cards rules.printed.push_back({felt, QStringLiteral("TIE"), rect}); // a caption of the
//     picture EXPECT_EQ(describe(find_coverings(window, rules)), "");
//
// Works at any scale: positions are read from the widgets, texts measured with their fonts.

#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace jkv::testing {

// A caption printed on a picture (a felt's "TIE"): rect in the picture's own pixels.
struct PrintedText {
    QPointer<QWidget> on;
    QString text;
    QRect rect;
    // A caption inside a wager area, where chips lie by design.
    bool under_chips = false;
};

struct CoverRules {
    // Where covering is the design: `read` (a text's or card's widget; the picture for a printed
    // text) may lie under `cover` (a widget of the window, or another window).
    std::function<bool(const QWidget* read, const QWidget* cover)> allowed;
    std::vector<PrintedText> printed;
    // Overlaps thinner than this (in pixels, either way) are edges touching, not covering.
    int slack = 2;
};

// The usual design of a table: chips lie on the wager areas (their labels, and the captions
// printed under_chips), cards of a hand lie over each other, the shoe's label over the shoe.
CoverRules table_cover_rules(std::vector<QWidget*> wager_labels);

struct Covering {
    QString read;  // what is covered: "QLabel bet_3 \"Bet = 10\""
    QString cover; // what covers it, or "edge of ..." when it is cut off
    QRect where;   // the covered part, in global pixels
};

// Everything visible in window that is covered or cut off. The other windows kept on top
// (message window, chart) count as lying above window.
std::vector<Covering> find_coverings(QWidget* window, const CoverRules& rules);

// Every visible control of window whose text does not fit it: a button, check box or combo box
// smaller than it needs, a group box narrower than its title (find_coverings finds the labels
// that run past their edges).
std::vector<Covering> find_cut_texts(QWidget* window);

// One line per covering, "" for none: for test failure messages.
QString describe(const std::vector<Covering>& coverings);

// The rect a label's text takes inside the label, in the label's pixels (empty for no text).
QRect label_text_rect(const QWidget* label);

} // namespace jkv::testing
