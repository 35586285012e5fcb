/*
 * Builds three rule grids once, all hidden, and shows one of them at a time under a title. The
 * constructor fills the grids from chart_grid(); show_rules_chart() then hides all three, shows
 * the one grid_of() picks and fits title and window to its width. The height is set in the
 * constructor and kept from then on.
 */
#include "baccarat/rules_chart.h"

#include "baccarat/coup.h"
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

Form41::Form41(QWidget* table)
    : ChartWindow(table, table, Qt::WindowDoesNotAcceptFocus), mode_(ChartMode::Player) {
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Baccaract Rules"));
    setWindowIcon(QIcon(data_file(QStringLiteral("baccarat.ico"))));
    setAccessibleName(QStringLiteral("Baccarat rules chart"));

    // The two columns fill the narrow window exactly: 1900 + 1100 = 3000 twips, which is
    // kGridTwips.
    Player_Rules = make_grid(ChartMode::Player, {1900, 1100}, kGridTwips);
    Player_Rules->setObjectName(QStringLiteral("Player_Rules"));
    Player_stood = make_grid(ChartMode::BankerStood, {1900, 1100}, kGridTwips);
    Player_stood->setObjectName(QStringLiteral("Player_stood"));
    // Eleven columns, the first widened to 1900: 1900 + 10 * 620 = 8100 twips, the width of the
    // wide window. The grid itself is made 10000 wide and so runs on past the window's right edge.
    std::vector<int> drew(11, kDrewColumnTwips);
    drew[0] = 1900;
    player_drew = make_grid(ChartMode::BankerDrew, drew, 10000);
    player_drew->setObjectName(QStringLiteral("player_drew"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    QFont label_font(QStringLiteral("Liberation Sans"));
    label_font.setPointSizeF(9.75);
    label->setFont(label_font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->move(px_point(kLabelLeftTwips, kLabelTopTwips));

    move(px_point(1035, 2970));
    // 2895 - 255 leaves 2640 twips of height. The width is only a start, since show_rules_chart()
    // sets it for each mode.
    setFixedSize(px_size(kDrewWindowTwips, kChartHeightTwips - kFrameTwips));
}

QTableWidget* Form41::make_grid(ChartMode mode, const std::vector<int>& column_twips,
                                int grid_width_twips) {
    const ChartGrid cells = chart_grid(mode);
    QTableWidget* grid = make_read_only_grid(cells.rows, cells.columns, this);
    QFont grid_font(QStringLiteral("Liberation Serif"));
    grid_font.setPointSizeF(8.25);
    grid->setFont(grid_font);
    grid->move(0, 0);
    fill_chart_grid(
        grid, [&](int row, int column) { return QString::fromUtf8(cells.cell(row, column)); },
        palette().color(QPalette::Button));
    for (int row = 0; row < cells.rows; ++row)
        grid->setRowHeight(row, px(kRowTwips));
    // column_twips is read without a check, so it needs an entry for each column of the mode's
    // chart.
    for (int column = 0; column < cells.columns; ++column)
        grid->setColumnWidth(column, px(column_twips[column]));
    // Multiplies the row height after px(), as the rows themselves got it; converting the total
    // instead could round to a different height.
    grid->resize(px(grid_width_twips), cells.rows * px(kRowTwips) + 1);
    disable_keeping_colours(grid);
    grid->hide();
    return grid;
}

QTableWidget* Form41::grid_of(ChartMode mode) const {
    switch (mode) {
    case ChartMode::Player:
        return Player_Rules;
    case ChartMode::BankerStood:
        return Player_stood;
    case ChartMode::BankerDrew:
        break;
    }
    return player_drew;
}

void Form41::show_rules_chart(ChartMode mode) {
    mode_ = mode;
    // Clears just the minimized flag and keeps the other window states; show() alone would leave a
    // minimized chart minimized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    for (auto* grid : {Player_Rules, Player_stood, player_drew})
        grid->hide();
    grid_of(mode)->show();
    label->setText(QString::fromUtf8(chart_title(mode)));
    const int window_twips = mode == ChartMode::BankerDrew ? kDrewWindowTwips : kGridTwips;
    setFixedSize(px(window_twips), height());
    // The width comes first, because the height adjustSize() finds for the wrapped title depends
    // on it.
    label->setFixedWidth(px(mode == ChartMode::BankerDrew ? kDrewLabelTwips : kLabelTwips));
    label->adjustSize();
    label->move(px_point(kLabelLeftTwips, kLabelTopTwips));
    show();
    make_topmost();
    give_focus_back();
}

void Form41::hide_rules_chart() {
    hide();
}

} // namespace jkv::baccarat
