// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/baccarat_rules_chart.h"

#include "baccarat/coup.h"
#include "chips/fonts.h"
#include "chips/grid.h"
#include "odds/true_return.h"
#include "shell/data_files.h"
#include "shell/number_display.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

namespace jkv::baccarat {

namespace {
// Builds the chart window and lays it out anew each time it is shown. The constructor makes a
// title, three hidden grids and a text with the bets' returns, all kept for the life of the
// window. show_rules_chart() then picks one grid through grid_of(), stacks title, grid and returns
// from top to bottom, and fixes the window's size to fit them.
constexpr int kMarginAt100 = 12; // pixels at 100 %, grown with the table
constexpr int kRowPx = 22;

// r is a fraction of the stake, so 0.9 goes on as 90.
QString percent(double r) {
    return display_percent(100.0 * r, 2);
}

// The true returns of the three bets under this table's rules; worked out once.
QString returns_text() {
    static const odds::BaccaratOdds o = odds::baccarat_odds();
    // One arg() call with three values fills all the places in a single pass, so a percent sign
    // inside a value is not taken for another place.
    return BaccaratRulesChart::tr("Each bet returns on average (stake included):\n"
                                  "PLAYER %1    BANKER %2    TIE %3\n"
                                  "A tie loses the PLAYER and BANKER bets.")
        .arg(percent(o.player_return), percent(o.banker_return), percent(o.tie_return));
}
} // namespace

BaccaratRulesChart::BaccaratRulesChart(QWidget* table)
    : ChartWindow(table, table, Qt::WindowDoesNotAcceptFocus), mode_(ChartMode::Player) {
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(tr("Baccaract Rules"));
    setWindowIcon(QIcon(data_file(QStringLiteral("baccarat.ico"))));
    setAccessibleName(tr("Baccarat rules chart"));
    // The look is set before the grids are made, as make_grid() reads the fixed cells' colour from
    // it.
    ChartLook look;
    look.cloth = QColor(112, 18, 34); // the table's wine felt
    set_look(look);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("label"));
    style_title(title_);
    title_->setWordWrap(true);

    player_grid_ = make_grid(ChartMode::Player);
    player_grid_->setObjectName(QStringLiteral("Player_Rules"));
    banker_stood_grid_ = make_grid(ChartMode::BankerStood);
    banker_stood_grid_->setObjectName(QStringLiteral("Player_stood"));
    banker_drew_grid_ = make_grid(ChartMode::BankerDrew);
    banker_drew_grid_->setObjectName(QStringLiteral("player_drew"));

    returns_ = new QLabel(returns_text(), this);
    returns_->setObjectName(QStringLiteral("returns"));
    style_note(returns_);
    // Read aloud as one run of text: the line breaks become spaces in a copy, and the label keeps
    // its own.
    returns_->setAccessibleName(
        QString(returns_text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

QTableWidget* BaccaratRulesChart::make_grid(ChartMode mode) {
    const ChartGrid cells = chart_grid(mode);
    QTableWidget* grid = make_read_only_grid(cells.rows, cells.columns, this);
    // The lambda borrows the local cells, so it may only be called while this function runs.
    fill_chart_grid(
        grid,
        [&](int row, int column) {
            return QCoreApplication::translate("BaccaratChart", cells.cell(row, column));
        },
        look().fixed_cell);
    style_grid(grid);
    fit_grid(grid, kRowPx);
    disable_keeping_colours(grid);
    grid->hide();
    return grid;
}

QTableWidget* BaccaratRulesChart::grid_of(ChartMode mode) const {
    switch (mode) {
    case ChartMode::Player:
        return player_grid_;
    case ChartMode::BankerStood:
        return banker_stood_grid_;
    case ChartMode::BankerDrew:
        break;
    }
    return banker_drew_grid_;
}

void BaccaratRulesChart::show_rules_chart(ChartMode mode) {
    // Read before show() below makes it true.
    const bool was_visible = isVisible();
    mode_ = mode;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    for (auto* grid : {player_grid_, banker_stood_grid_, banker_drew_grid_})
        grid->hide();
    QTableWidget* grid = grid_of(mode);
    title_->setText(QCoreApplication::translate("BaccaratChart", chart_title(mode)));
    returns_->adjustSize();
    const int margin = px_line(kMarginAt100);
    // The wider of the two sets the column. With a grid of 300 and returns of 340, inner is 340
    // and the grid moves 20 right of the margin.
    const int inner = std::max(grid->width(), returns_->width());
    // The width comes first: the title wraps, so its height depends on it, and the grid goes below
    // that height.
    title_->setFixedWidth(inner);
    title_->adjustSize();
    title_->move(margin, margin);
    grid->move(margin + (inner - grid->width()) / 2, title_->geometry().bottom() + px_line(8));
    grid->show();
    returns_->setFixedWidth(inner);
    returns_->move(margin, grid->geometry().bottom() + px_line(10));
    const QSize size(inner + 2 * margin, returns_->geometry().bottom() + margin);
    const bool resized = size != this->size();
    setFixedSize(size);
    // An open chart whose size stays the same is left where it is, so changing grids does not undo
    // a move by the player.
    if (!was_visible || resized)
        place_by_table();
    show();
    make_topmost();
    give_focus_back();
}

void BaccaratRulesChart::hide_rules_chart() {
    hide();
}

} // namespace jkv::baccarat
