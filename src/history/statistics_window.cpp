// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/statistics_window.h"

#include "history/axis_ticks.h"
#include "history/recorder.h"
#include "shell/number_display.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/table_registry.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cstdlib>

namespace jkv::history {

namespace {

// Points of the bankroll plot: about one a pixel of its width.
constexpr int kBankrollPoints = 400;

const QString kTitle = QStringLiteral("Statistics");

double dollars(Money m) {
    return static_cast<double>(m.units()) / Money::kScale;
}

// Whole dollars at or below, and at or above, the amount.
std::int64_t dollars_below(Money m) {
    const std::int64_t q = m.units() / Money::kScale;
    return m.units() % Money::kScale < 0 ? q - 1 : q;
}
std::int64_t dollars_above(Money m) {
    const std::int64_t q = m.units() / Money::kScale;
    return m.units() % Money::kScale > 0 ? q + 1 : q;
}

// As many steps on a value axis as its chart's height gives room for, a label's height and a
// half between two labels.
int intervals_for(const QChartView* view) {
    const int line = std::max(1, view->fontMetrics().height());
    return std::clamp(view->height() / (line * 5 / 2), 2, 10);
}

void apply(QValueAxis* axis, const AxisTicks& ticks) {
    axis->setRange(static_cast<double>(ticks.low), static_cast<double>(ticks.high));
    axis->setTickCount(ticks.count());
}

// How the results' names go under their bars: on one line when they fit side by side, their
// words on lines of their own when each word fits, otherwise upright.
struct BarLabels {
    QStringList texts;
    int angle = 0;
};
BarLabels bar_labels(const QChartView* view, const QFont& font, const QStringList& names) {
    const QFontMetrics metrics(font);
    int widest_name = 0;
    int widest_word = 0;
    for (const QString& n : names) {
        widest_name = std::max(widest_name, metrics.horizontalAdvance(n));
        for (const QString& w : n.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest_word = std::max(widest_word, metrics.horizontalAdvance(w));
    }
    const QRectF plot = view->chart()->plotArea();
    // Before the first layout the plot is about the view less the value axis and the margins.
    const double width = plot.width() > 0 ? plot.width() : view->width() - 100.0;
    // A label's box holds its text between margins of about a character on each side.
    const double room = width / std::max<double>(1, static_cast<double>(names.size())) -
                        2 * metrics.averageCharWidth() - 8;
    if (names.size() <= 12 && widest_name <= room)
        return {names, 0};
    if (names.size() <= 12 && widest_word <= room) {
        BarLabels wrapped;
        for (const QString& n : names)
            wrapped.texts << n.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(u"<br>");
        return wrapped;
    }
    return {names, -90};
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
    const std::optional<QLocale>& shown = display_locale();
    return QStringLiteral("%1%2%3%4")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(shown ? shown->toString(static_cast<qulonglong>(magnitude / scale))
                   : QString::number(magnitude / scale))
        .arg(shown ? shown->decimalPoint() : QStringLiteral("."))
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

StatisticsWindow::StatisticsWindow(QWidget* parent, const Bankroll* bankroll)
    : QWidget(parent, Qt::Window), player_bankroll_(bankroll) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 600);
    // Room under the bars for the names of every poker hand.
    setMinimumSize(720, 600);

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
    // Every column at least as wide as its heading in the desktop's font (refresh widens the
    // grid, and with it the window, to hold them all).
    int widest_heading = 0;
    for (int c = 0; c < ColumnCount; ++c)
        widest_heading = std::max(widest_heading, totals_->horizontalHeader()->sectionSizeHint(c));
    totals_->horizontalHeader()->setMinimumSectionSize(widest_heading);
    // One line a row: a figure is never broken over two lines, so that every row is as tall.
    totals_->setWordWrap(false);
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
    // Dollars with thousands grouped, as "10,200" (or as the language shown groups them).
    bankroll_chart->setLocale(
        display_locale().value_or(QLocale(QLocale::English, QLocale::UnitedStates)));
    bankroll_chart->setLocalizeNumbers(true);
    bankroll_chart->addAxis(rounds_axis_, Qt::AlignBottom);
    bankroll_chart->addAxis(bankroll_axis_, Qt::AlignLeft);
    bankroll_series_->attachAxis(rounds_axis_);
    bankroll_series_->attachAxis(bankroll_axis_);
    bankroll_view_ = new QChartView(bankroll_chart, this);
    bankroll_view_->setObjectName(QStringLiteral("bankroll_chart"));
    bankroll_view_->setAccessibleName(QStringLiteral("Bankroll over the rounds"));
    bankroll_view_->setRenderHint(QPainter::Antialiasing);
    bankroll_view_->installEventFilter(this);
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
    spread_view_->installEventFilter(this);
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
        return std::unique_ptr<PendingWait>(std::make_unique<DialogWait>(dialog));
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
        totals_->setItem(row, RoundsColumn, cell(display_integer(t.rounds)));
        totals_->setItem(row, WageredColumn, cell(money_text(t.wagered)));
        totals_->setItem(row, WonColumn, cell(money_text(t.paid)));
        totals_->setItem(row, NetColumn, cell(money_text(t.net())));
        totals_->setItem(row, ReturnColumn,
                         cell(percent ? display_percent(*percent, 1) : QStringLiteral("-")));
        totals_->setItem(row, BiggestWinColumn, cell(money_text(t.biggest_win)));
        totals_->setItem(row, WinningStreakColumn, cell(display_integer(t.longest_win)));
        totals_->setItem(row, LosingStreakColumn, cell(display_integer(t.longest_loss)));
    }
    totals_->setVerticalHeaderLabels(rows);
    totals_->setMinimumWidth(totals_->verticalHeader()->sizeHint().width() +
                             ColumnCount * totals_->horizontalHeader()->minimumSectionSize() +
                             2 * totals_->frameWidth());
}

void StatisticsWindow::fill_bankroll() {
    const std::vector<BankrollPoint> points =
        recorder().database().bankroll(scope(), kBankrollPoints);
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const BankrollPoint& p : points) {
        const std::int64_t below = dollars_below(p.bankroll);
        const std::int64_t above = dollars_above(p.bankroll);
        if (line.isEmpty() || below < bankroll_low_)
            bankroll_low_ = below;
        if (line.isEmpty() || above > bankroll_high_)
            bankroll_high_ = above;
        line.append(QPointF(static_cast<double>(p.round), dollars(p.bankroll)));
    }
    if (line.isEmpty())
        bankroll_low_ = bankroll_high_ =
            dollars_below(player_bankroll_ ? player_bankroll_->balance() : Money::dollars(10000));
    bankroll_series_->replace(line);
    const double last = points.empty() ? 1.0 : static_cast<double>(points.back().round);
    rounds_axis_->setRange(1, std::max(2.0, last));
    fit_axes();
    bankroll_view_->chart()->setTitle(scope() == Scope::Session
                                          ? QStringLiteral("Bankroll this session")
                                          : QStringLiteral("Bankroll, all time"));
}

void StatisticsWindow::fill_spread() {
    const QString id = spread_table_->currentData().toString();
    // A chart of its own each time: axes taken out of a chart leave their labels in its scene.
    QChart* old = spread_view_->chart();
    auto* chart = new QChart;
    chart->legend()->hide();
    // Laid out, the bars may have more or less room than was reckoned.
    connect(chart, &QChart::plotAreaChanged, this, &StatisticsWindow::fit_labels,
            Qt::QueuedConnection);
    const QFont labels_font = results_axis_ ? results_axis_->labelsFont() : chart->font();
    results_axis_ = nullptr;
    count_axis_ = nullptr;
    chart->setTitle(QStringLiteral("Results at %1").arg(caption_of(id)));
    const std::vector<ResultCount> counts = recorder().database().results(scope(), id);
    const auto shown = [&] {
        spread_view_->setChart(chart);
        delete old;
    };
    if (counts.empty())
        return shown();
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
    most_ = most;
    results_ = categories;
    const BarLabels labels = bar_labels(spread_view_, labels_font, results_);
    results_axis_ = new QBarCategoryAxis;
    results_axis_->append(labels.texts);
    results_axis_->setLabelsAngle(labels.angle);
    // Never cut: the names are wrapped or set upright so that they do not run into each other.
    results_axis_->setTruncateLabels(false);
    count_axis_ = new QValueAxis;
    count_axis_->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(results_axis_, Qt::AlignBottom);
    chart->addAxis(count_axis_, Qt::AlignLeft);
    series->attachAxis(results_axis_);
    series->attachAxis(count_axis_);
    shown();
    apply(count_axis_,
          round_ticks(0, std::max<std::int64_t>(1, most_), intervals_for(spread_view_)));
}

void StatisticsWindow::fit_axes() {
    apply(bankroll_axis_,
          round_ticks(bankroll_low_, bankroll_high_, intervals_for(bankroll_view_)));
    if (count_axis_)
        apply(count_axis_,
              round_ticks(0, std::max<std::int64_t>(1, most_), intervals_for(spread_view_)));
    fit_labels();
}

void StatisticsWindow::fit_labels() {
    if (!results_axis_)
        return;
    const BarLabels labels = bar_labels(spread_view_, results_axis_->labelsFont(), results_);
    if (labels.texts != results_axis_->categories() || labels.angle != results_axis_->labelsAngle())
        fill_spread(); // laid out afresh for the new size
}

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == bankroll_view_ || watched == spread_view_))
        fit_axes();
    return QWidget::eventFilter(watched, event);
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
