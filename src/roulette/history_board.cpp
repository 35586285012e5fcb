// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/history_board.h"

#include "chips/fonts.h"
#include "shell/twips.h"

#include "history/recorder.h"
#include "roulette/history_record.h"
#include "roulette/layout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

namespace jkv::roulette {

namespace {
// Paints a strip of the last winning numbers and keeps a spoken version of it for screen readers.
// The list of codes is the only state: loading replaces it from the stored results, and adding
// puts one code in front and drops the oldest beyond the limit. Both then rebuild the accessible
// name and ask for a repaint, so text and picture follow the same list.
constexpr int kCell = 18;
constexpr int kHeight = 24;

// Green leaves the switch, so 37, 38 and any other code outside 1..36 get the last colour.
QColor colour_for(int code) {
    switch (colour_of(code)) {
    case NumberColour::Red:
        return QColor(200, 16, 32);
    case NumberColour::Black:
        return QColor(16, 16, 16);
    case NumberColour::Green:
        break;
    }
    return QColor(0, 150, 60);
}
} // namespace

HistoryBoard::HistoryBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("history_board"));
    // Sizes in pixels at 100 %, grown with the table.
    setFixedSize(px_line(kCell * kShown + 4), px_line(kHeight));
    setFont(table_font(QStringLiteral("Arial"), 8.25, true));
    describe();
}

void HistoryBoard::load_from_history() {
    codes_.clear();
    // Rows are appended as delivered, so newest first relies on last_results giving that order. A
    // text that is no result yields 0 and is skipped, which can leave fewer than kShown codes.
    for (const QString& r :
         history::recorder().database().last_results(QStringLiteral("form50"), kShown))
        if (const int code = code_of_result(r))
            codes_.push_back(code);
    describe();
    update();
}

void HistoryBoard::add(int code) {
    codes_.push_front(code);
    while (codes_.size() > static_cast<std::size_t>(kShown))
        codes_.pop_back();
    describe();
    update();
}

void HistoryBoard::describe() {
    QStringList parts;
    for (int code : codes_) {
        const QString number = QString::fromStdString(code_text(code));
        parts << (colour_of(code) == NumberColour::Red
                      ? QCoreApplication::translate("RouletteNumber", "%1 red").arg(number)
                  : colour_of(code) == NumberColour::Black
                      ? QCoreApplication::translate("RouletteNumber", "%1 black").arg(number)
                      : QCoreApplication::translate("RouletteNumber", "%1 green").arg(number));
    }
    setAccessibleName(parts.isEmpty()
                          ? tr("Last numbers: none yet")
                          : tr("Last numbers: %1").arg(parts.join(QStringLiteral(", "))));
}

void HistoryBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 24, 10));
    p.setPen(QColor(200, 160, 60));
    // drawRect draws its right and bottom lines one pixel beyond the given size, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int edge = px_line(2);
    const int cell_height = height() - 2 * edge;
    int i = 0;
    for (int code : codes_) {
        // Cell edges rounded from their place at 100 %, so neighbours always touch.
        const int left = edge + px_line(kCell * i);
        const int right = edge + px_line(kCell * (i + 1));
        // The pixel column before right stays background and separates the cells.
        const QRect cell(left, edge, right - left - 1, cell_height);
        p.fillRect(cell, colour_for(code));
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::fromStdString(code_text(code)));
        ++i;
    }
    // Without this check an empty board would show a frame around nothing.
    if (!codes_.empty()) {
        // The newest number framed in gold.
        p.setPen(QColor(255, 210, 80));
        p.drawRect(QRect(edge, edge, px_line(kCell) - 2, cell_height - 1));
    }
}

} // namespace jkv::roulette
