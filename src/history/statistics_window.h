// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/statistics.h"
#include "shell/bankroll_account.h"
#include "shell/services.h"
#include "shell/task.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace jkv::history {

// The statistics of the history: per table and for all tables, in this session or for all time,
// the rounds, amounts, return, biggest win and streaks; the player's decisions at the tables where
// the player decides, with what they cost; the bankroll and that cost over the rounds; the spread
// of one table's results. It follows the history as rounds are recorded.
class StatisticsWindow : public QWidget {
    Q_OBJECT
  public:
    // bankroll: the player's, whose figure the empty bankroll plot centres on (10,000 without).
    explicit StatisticsWindow(QWidget* parent = nullptr, const Bankroll* bankroll = nullptr);

    // Where Export asks for the file name, without waiting: the name comes through chosen
    // (nothing chosen: an empty name), and dropping the returned object withdraws the question.
    using FileChooser = std::function<std::unique_ptr<PendingWait>(
        QWidget* owner, std::function<void(QString)> chosen)>;
    void set_file_chooser(FileChooser chooser) { choose_file_ = std::move(chooser); }

    Scope scope() const;
    void refresh();
    void clear_history();
    void export_history();

    // Columns of the totals grid.
    enum Column {
        RoundsColumn,
        WageredColumn,
        WonColumn,
        NetColumn,
        ReturnColumn,
        BiggestWinColumn,
        WinningStreakColumn,
        LosingStreakColumn,
        ColumnCount
    };
    // Columns of the decisions grid.
    enum DecisionColumn {
        DecisionsColumn,
        NotBestColumn,
        CostColumn,
        ShareOfLossColumn,
        DecisionColumnCount
    };

  private:
    Task<> ask_to_clear();
    Task<> export_to_chosen_file();
    // Clear and Export as steps of the window, one at a time.
    void start(Task<> step);
    void fill_totals();
    void fill_bankroll();
    void fill_decisions();
    void fill_cost();
    void fill_spread();
    // Ticks and label angles for the charts' present sizes.
    void fit_axes();
    void fit_line_axes();
    // The grids' columns for the window's present width, and the least width they take.
    void fit_columns();
    void fit_labels();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* status_ = nullptr;
    QLabel* export_note_ = nullptr;
    QComboBox* scope_ = nullptr;
    QTableWidget* totals_ = nullptr;
    std::vector<Totals> shown_totals_; // as the grid shows them, for the share of the loss
    QTableWidget* decisions_ = nullptr;
    QLabel* decisions_note_ = nullptr;
    QChartView* cost_view_ = nullptr;
    QLineSeries* cost_series_ = nullptr;
    QValueAxis* cost_rounds_axis_ = nullptr;
    QValueAxis* cost_axis_ = nullptr;
    std::int64_t cost_cents_ = 0; // the cost the line reaches, in whole cents at or above
    QChartView* bankroll_view_ = nullptr;
    QLineSeries* bankroll_series_ = nullptr;
    QValueAxis* rounds_axis_ = nullptr;
    QValueAxis* bankroll_axis_ = nullptr;
    QComboBox* spread_table_ = nullptr;
    QChartView* spread_view_ = nullptr;
    QBarCategoryAxis* results_axis_ = nullptr;
    QValueAxis* count_axis_ = nullptr;
    // Whole dollars the bankroll line spans, the most rounds of one result.
    std::int64_t bankroll_low_ = 0;
    std::int64_t bankroll_high_ = 0;
    const Bankroll* player_bankroll_ = nullptr;
    std::int64_t most_ = 0;
    QStringList results_; // the names of the results shown, as recorded
    QPushButton* clear_ = nullptr;
    QPushButton* export_ = nullptr;
    FileChooser choose_file_;
    Task<> question_; // Clear's question or Export's file name, withdrawn with the window
};

// Dollars as the statistics show them: at least two decimals, "-12.50", "9.975".
QString money_text(Money m);

// The tables in the order the statistics list them, with their captions.
struct TableName {
    QString id;
    QString caption;
    bool decides = false; // the player makes decisions whose cost the history keeps
};
const std::vector<TableName>& table_names();

} // namespace jkv::history
