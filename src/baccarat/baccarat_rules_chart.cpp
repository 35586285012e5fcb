#include "baccarat/baccarat_rules_chart.h"

#include "baccarat/coup.h"
#include "chips/fonts.h"
#include "chips/grid.h"
#include "shell/data_files.h"
#include "shell/twips.h"

#include <QIcon>
#include <QLabel>
#include <QTableWidget>

namespace jkv::baccarat {

namespace {
constexpr int kChartHeightTwips = 2895;
// The part of the window's height taken by its caption and border.
constexpr int kFrameTwips = 255;
constexpr int kRowTwips = 255;
constexpr int kGridTwips = 3000;
constexpr int kDrewWindowTwips = 8100;
// The title is 300 twips narrower than the narrow window and 400 narrower than the wide one.
constexpr int kLabelTwips = 2700;
constexpr int kDrewLabelTwips = 7700;
constexpr int kLabelLeftTwips = 150;
constexpr int kLabelTopTwips = 2400;
} // namespace

BaccaratRulesChart::BaccaratRulesChart(QWidget* table)
    : ChartWindow(table, table, Qt::WindowDoesNotAcceptFocus), mode_(ChartMode::Player) {
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Baccaract Rules"));
    setWindowIcon(QIcon(data_file(QStringLiteral("baccarat.ico"))));
    setAccessibleName(QStringLiteral("Baccarat rules chart"));

    player_grid_ = make_grid(ChartMode::Player, {1900, 1100}, kGridTwips);
    player_grid_->setObjectName(QStringLiteral("Player_Rules"));
    banker_stood_grid_ = make_grid(ChartMode::BankerStood, {1900, 1100}, kGridTwips);
    banker_stood_grid_->setObjectName(QStringLiteral("Player_stood"));
    std::vector<int> drew(11, kDrewColumnTwips);
    drew[0] = 1900;
    banker_drew_grid_ = make_grid(ChartMode::BankerDrew, drew, 10000);
    banker_drew_grid_->setObjectName(QStringLiteral("player_drew"));

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("label"));
    title_->setFont(table_font(QStringLiteral("Arial"), 9.75));
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setWordWrap(true);
    title_->move(px_point(kLabelLeftTwips, kLabelTopTwips));

    move(px_point(1035, 2970));
    setFixedSize(px_size(kDrewWindowTwips, kChartHeightTwips - kFrameTwips));
}

QTableWidget* BaccaratRulesChart::make_grid(ChartMode mode, const std::vector<int>& column_twips,
                                            int grid_width_twips) {
    const ChartGrid cells = chart_grid(mode);
    QTableWidget* grid = make_read_only_grid(cells.rows, cells.columns, this);
    grid->setFont(table_font(QStringLiteral("Times New Roman"), 8.25));
    grid->move(0, 0);
    fill_chart_grid(
        grid, [&](int row, int column) { return QString::fromUtf8(cells.cell(row, column)); },
        palette().color(QPalette::Button));
    for (int row = 0; row < cells.rows; ++row)
        grid->setRowHeight(row, px(kRowTwips));
    for (int column = 0; column < cells.columns; ++column)
        grid->setColumnWidth(column, px(column_twips[column]));
    grid->resize(px(grid_width_twips), cells.rows * px(kRowTwips) + 1);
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
    mode_ = mode;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    for (auto* grid : {player_grid_, banker_stood_grid_, banker_drew_grid_})
        grid->hide();
    grid_of(mode)->show();
    title_->setText(QString::fromUtf8(chart_title(mode)));
    const int window_twips = mode == ChartMode::BankerDrew ? kDrewWindowTwips : kGridTwips;
    setFixedSize(px(window_twips), height());
    title_->setFixedWidth(px(mode == ChartMode::BankerDrew ? kDrewLabelTwips : kLabelTwips));
    title_->adjustSize();
    title_->move(px_point(kLabelLeftTwips, kLabelTopTwips));
    show();
    make_topmost();
    give_focus_back();
}

void BaccaratRulesChart::hide_rules_chart() {
    hide();
}

} // namespace jkv::baccarat
