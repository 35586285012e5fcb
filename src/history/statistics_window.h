#pragma once

#include "history/statistics.h"
#include "shell/services.h"
#include "shell/task.h"

#include <QWidget>
#include <functional>
#include <memory>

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
// the rounds, amounts, return, biggest win and streaks; the bankroll over the rounds; the spread
// of one table's results. It follows the history as rounds are recorded.
class StatisticsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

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

  private:
    Task<> ask_to_clear();
    Task<> export_to_chosen_file();
    // Clear and Export as steps of the window, one at a time.
    void start(Task<> step);
    void fill_totals();
    void fill_bankroll();
    void fill_spread();

    QLabel* status_ = nullptr;
    QLabel* export_note_ = nullptr;
    QComboBox* scope_ = nullptr;
    QTableWidget* totals_ = nullptr;
    QChartView* bankroll_view_ = nullptr;
    QLineSeries* bankroll_series_ = nullptr;
    QValueAxis* rounds_axis_ = nullptr;
    QValueAxis* bankroll_axis_ = nullptr;
    QComboBox* spread_table_ = nullptr;
    QChartView* spread_view_ = nullptr;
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
};
const std::vector<TableName>& table_names();

} // namespace jkv::history
