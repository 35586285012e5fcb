#include "history/statistics_window.h"

#include "history/recorder.h"
#include "shell/services.h"
#include "shell/steps.h"
#include "shell/table_registry.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cstdlib>

namespace jkv::history {

namespace {

// The file dialog of Export, closed with its question withdrawn.
class ChooserWait final : public PendingWait {
  public:
    explicit ChooserWait(QDialog* dialog) : dialog_(dialog) {}
    ~ChooserWait() override {
        if (dialog_) {
            dialog_->disconnect();
            dialog_->deleteLater();
            dialog_->hide();
        }
    }

  private:
    QPointer<QDialog> dialog_;
};

// Points of the bankroll plot: about one a pixel of its width.
constexpr int kBankrollPoints = 400;

const QString kTitle = QStringLiteral("Statistics");

double dollars(Money m) {
    return static_cast<double>(m.units()) / Money::kScale;
}

QString caption_of(const QString& id) {
    for (const TableName& t : table_names())
        if (t.id == id)
            return t.caption;
    if (const TableIdentity* t = table_identity(id))
        return t->caption;
    return id;
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

QString money_text(Money m) {
    const std::int64_t units = m.units();
    const std::uint64_t magnitude =
        units < 0 ? ~static_cast<std::uint64_t>(units) + 1 : static_cast<std::uint64_t>(units);
    const std::uint64_t scale = Money::kScale;
    QString fraction = QStringLiteral("%1").arg(magnitude % scale, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return QStringLiteral("%1%2.%3")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / scale)
        .arg(fraction);
}

const std::vector<TableName>& table_names() {
    static const std::vector<TableName> names = {
        {QStringLiteral("form10"), QStringLiteral("Slots")},
        {QStringLiteral("form50"), QStringLiteral("Roulette")},
        {QStringLiteral("form40"), QStringLiteral("Baccarat")},
        {QStringLiteral("form1"), QStringLiteral("Blackjack")},
        {QStringLiteral("form30"), QStringLiteral("Poker")},
    };
    return names;
}

StatisticsWindow::StatisticsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 600);

    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* scope_row = new QHBoxLayout;
    auto* scope_label = new QLabel(QStringLiteral("&Show:"), this);
    scope_ = new QComboBox(this);
    scope_->setObjectName(QStringLiteral("scope"));
    scope_->addItem(QStringLiteral("This session"));
    scope_->addItem(QStringLiteral("All time"));
    scope_->setAccessibleName(QStringLiteral("Rounds shown"));
    scope_label->setBuddy(scope_);
    scope_row->addWidget(scope_label);
    scope_row->addWidget(scope_);
    scope_row->addStretch();
    layout->addLayout(scope_row);

    totals_ = new QTableWidget(static_cast<int>(table_names().size()) + 1, ColumnCount, this);
    totals_->setObjectName(QStringLiteral("totals"));
    totals_->setAccessibleName(QStringLiteral("Totals per table"));
    totals_->setHorizontalHeaderLabels(
        {QStringLiteral("Rounds"), QStringLiteral("Wagered"), QStringLiteral("Won"),
         QStringLiteral("Net"), QStringLiteral("Return"), QStringLiteral("Biggest win"),
         QStringLiteral("Winning streak"), QStringLiteral("Losing streak")});
    totals_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totals_->setSelectionMode(QAbstractItemView::NoSelection);
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    totals_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(totals_);

    auto* charts = new QHBoxLayout;
    auto* bankroll_chart = new QChart;
    bankroll_chart->setTitle(QStringLiteral("Bankroll"));
    bankroll_chart->legend()->hide();
    bankroll_series_ = new QLineSeries;
    bankroll_chart->addSeries(bankroll_series_);
    rounds_axis_ = new QValueAxis;
    rounds_axis_->setTitleText(QStringLiteral("Round"));
    rounds_axis_->setLabelFormat(QStringLiteral("%.0f"));
    bankroll_axis_ = new QValueAxis;
    bankroll_axis_->setLabelFormat(QStringLiteral("%.0f"));
    bankroll_chart->addAxis(rounds_axis_, Qt::AlignBottom);
    bankroll_chart->addAxis(bankroll_axis_, Qt::AlignLeft);
    bankroll_series_->attachAxis(rounds_axis_);
    bankroll_series_->attachAxis(bankroll_axis_);
    bankroll_view_ = new QChartView(bankroll_chart, this);
    bankroll_view_->setObjectName(QStringLiteral("bankroll_chart"));
    bankroll_view_->setAccessibleName(QStringLiteral("Bankroll over the rounds"));
    bankroll_view_->setRenderHint(QPainter::Antialiasing);
    charts->addWidget(bankroll_view_, 1);

    auto* spread = new QVBoxLayout;
    spread_table_ = new QComboBox(this);
    spread_table_->setObjectName(QStringLiteral("spread_table"));
    spread_table_->setAccessibleName(QStringLiteral("Table whose results are shown"));
    for (const TableName& t : table_names())
        spread_table_->addItem(t.caption, t.id);
    spread->addWidget(spread_table_);
    auto* spread_chart = new QChart;
    spread_chart->legend()->hide();
    spread_view_ = new QChartView(spread_chart, this);
    spread_view_->setObjectName(QStringLiteral("spread_chart"));
    spread_view_->setAccessibleName(QStringLiteral("Spread of results"));
    spread->addWidget(spread_view_, 1);
    charts->addLayout(spread, 1);
    layout->addLayout(charts, 1);

    auto* buttons = new QHBoxLayout;
    clear_ = new QPushButton(QStringLiteral("&Clear History..."), this);
    clear_->setObjectName(QStringLiteral("clear"));
    export_ = new QPushButton(QStringLiteral("&Export CSV..."), this);
    export_->setObjectName(QStringLiteral("export"));
    export_note_ = new QLabel(this);
    export_note_->setObjectName(QStringLiteral("export_note"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    buttons->addWidget(clear_);
    buttons->addWidget(export_);
    buttons->addWidget(export_note_, 1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    choose_file_ = [](QWidget* owner, std::function<void(QString)> chosen) {
        auto* dialog = new QFileDialog(owner, QStringLiteral("Export History"),
                                       history_folder() + QStringLiteral("history.csv"),
                                       QStringLiteral("Comma-separated values (*.csv)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(
            dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
                const QStringList files = dialog->selectedFiles();
                chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
            });
        dialog->open();
        return std::unique_ptr<PendingWait>(std::make_unique<ChooserWait>(dialog));
    };

    connect(scope_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::refresh);
    connect(spread_table_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::fill_spread);
    connect(clear_, &QPushButton::clicked, this, &StatisticsWindow::clear_history);
    connect(export_, &QPushButton::clicked, this, &StatisticsWindow::export_history);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(&recorder(), &Recorder::changed, this, &StatisticsWindow::refresh);
    refresh();
}

Scope StatisticsWindow::scope() const {
    return scope_->currentIndex() == 0 ? Scope::Session : Scope::AllTime;
}

void StatisticsWindow::refresh() {
    status_->setText(recorder().status());
    const bool readable = recorder().database().readable();
    clear_->setEnabled(readable);
    export_->setEnabled(readable);
    fill_totals();
    fill_bankroll();
    fill_spread();
}

void StatisticsWindow::fill_totals() {
    const std::vector<Totals> all = recorder().database().totals(scope());
    std::vector<QString> ids;
    for (const TableName& t : table_names())
        ids.push_back(t.id);
    for (const Totals& t : all)
        if (!t.table.isEmpty() && std::find(ids.begin(), ids.end(), t.table) == ids.end())
            ids.push_back(t.table);
    ids.push_back(QString());

    totals_->setRowCount(static_cast<int>(ids.size()));
    QStringList rows;
    for (int row = 0; row < static_cast<int>(ids.size()); ++row) {
        const QString& id = ids[static_cast<std::size_t>(row)];
        rows << (id.isEmpty() ? QStringLiteral("All tables") : caption_of(id));
        Totals t;
        for (const Totals& x : all)
            if (x.table == id)
                t = x;
        const std::optional<double> percent = t.return_percent();
        totals_->setItem(row, RoundsColumn, cell(QString::number(t.rounds)));
        totals_->setItem(row, WageredColumn, cell(money_text(t.wagered)));
        totals_->setItem(row, WonColumn, cell(money_text(t.paid)));
        totals_->setItem(row, NetColumn, cell(money_text(t.net())));
        totals_->setItem(
            row, ReturnColumn,
            cell(percent ? QStringLiteral("%1 %").arg(*percent, 0, 'f', 1) : QStringLiteral("-")));
        totals_->setItem(row, BiggestWinColumn, cell(money_text(t.biggest_win)));
        totals_->setItem(row, WinningStreakColumn, cell(QString::number(t.longest_win)));
        totals_->setItem(row, LosingStreakColumn, cell(QString::number(t.longest_loss)));
    }
    totals_->setVerticalHeaderLabels(rows);
}

void StatisticsWindow::fill_bankroll() {
    const std::vector<BankrollPoint> points =
        recorder().database().bankroll(scope(), kBankrollPoints);
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(points.size()));
    double low = 0;
    double high = 0;
    for (const BankrollPoint& p : points) {
        const double y = dollars(p.bankroll);
        if (line.isEmpty() || y < low)
            low = y;
        if (line.isEmpty() || y > high)
            high = y;
        line.append(QPointF(static_cast<double>(p.round), y));
    }
    bankroll_series_->replace(line);
    const double last = points.empty() ? 1.0 : static_cast<double>(points.back().round);
    rounds_axis_->setRange(1, std::max(2.0, last));
    const double margin = std::max(10.0, (high - low) * 0.05);
    bankroll_axis_->setRange(low - margin, high + margin);
    bankroll_view_->chart()->setTitle(scope() == Scope::Session
                                          ? QStringLiteral("Bankroll this session")
                                          : QStringLiteral("Bankroll, all time"));
}

void StatisticsWindow::fill_spread() {
    const QString id = spread_table_->currentData().toString();
    QChart* chart = spread_view_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(QStringLiteral("Results at %1").arg(caption_of(id)));
    const std::vector<ResultCount> counts = recorder().database().results(scope(), id);
    if (counts.empty())
        return;
    auto* set = new QBarSet(QStringLiteral("Rounds"));
    QStringList categories;
    qint64 most = 0;
    for (const ResultCount& c : counts) {
        *set << static_cast<double>(c.count);
        categories << c.result;
        most = std::max(most, c.count);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* results_axis = new QBarCategoryAxis;
    results_axis->append(categories);
    if (categories.size() > 12)
        results_axis->setLabelsAngle(-90);
    auto* count_axis = new QValueAxis;
    count_axis->setLabelFormat(QStringLiteral("%.0f"));
    count_axis->setRange(0, static_cast<double>(most));
    chart->addAxis(results_axis, Qt::AlignBottom);
    chart->addAxis(count_axis, Qt::AlignLeft);
    series->attachAxis(results_axis);
    series->attachAxis(count_axis);
}

void StatisticsWindow::start(Task<> step) {
    // One question at a time; it goes with the window.
    if (!question_.done())
        return;
    question_ = std::move(step);
    question_.start();
}

void StatisticsWindow::clear_history() {
    start(ask_to_clear());
}

Task<> StatisticsWindow::ask_to_clear() {
    // Named before it is awaited: g++ 12 destroys a temporary made inside co_await twice.
    Task<bool> answer = ask_yes_no(
        this,
        QStringLiteral("Clear the history of every round at every table? This cannot be undone."),
        kTitle);
    if (!co_await answer)
        co_return;
    recorder().clear();
    refresh();
}

void StatisticsWindow::export_history() {
    start(export_to_chosen_file());
}

Task<> StatisticsWindow::export_to_chosen_file() {
    Callback<std::unique_ptr<PendingWait>, QString> chosen(
        [this](std::function<void(QString)> done) { return choose_file_(this, std::move(done)); });
    const QString file = co_await chosen;
    if (file.isEmpty())
        co_return;
    QString error;
    if (!recorder().database().export_csv(file, &error)) {
        start_detached(
            error_box(kTitle, QStringLiteral("The history could not be exported to %1: %2.")
                                  .arg(QDir::toNativeSeparators(file), error)));
        co_return;
    }
    export_note_->setText(QStringLiteral("Exported to %1.").arg(QDir::toNativeSeparators(file)));
}

} // namespace jkv::history
