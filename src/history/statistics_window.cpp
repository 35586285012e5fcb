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
#include <QCoreApplication>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cstdlib>

namespace jkv::history {

namespace {

// Points of the bankroll plot: about one a pixel of its width.
constexpr int kBankrollPoints = 400;

// The narrowest the window goes while the grids' headings and figures fit in less.
constexpr int kMinimumWidth = 720;

// For positions on the plots only, where a double is exact enough; figures shown as text go
// through money_text, which keeps to integers.
double dollars(Money m) {
    return static_cast<double>(m.units()) / Money::kScale;
}

// Whole dollars at or below, and at or above, the amount.
std::int64_t dollars_below(Money m) {
    // Integer division cuts toward zero, which is already the upper side for a negative amount, so
    // that case takes one more off: -1.50 dollars gives -1 and then -2, while 1.50 gives 1.
    const std::int64_t q = m.units() / Money::kScale;
    return m.units() % Money::kScale < 0 ? q - 1 : q;
}
// The mirror of dollars_below: 1.50 dollars gives 2, and -1.50 gives -1, as the cut toward zero
// already went up.
std::int64_t dollars_above(Money m) {
    const std::int64_t q = m.units() / Money::kScale;
    return m.units() % Money::kScale > 0 ? q + 1 : q;
}

// As many steps on a value axis as its plot's height gives room for, half a label's height between
// two labels (the chart hides a label that would touch the one before). The plot is the view less
// about ten lines: the title, the labels and the title of the axis below, the margins.
int intervals_for(const QChartView* view) {
    // At least 1, as it divides below.
    const int line = std::max(1, view->fontMetrics().height());
    // A step takes one and a half lines, hence the 2 / 3. A view 300 high with lines of 16 gives
    // (300 - 160) * 2 / 48 = 5 steps. A view lower than ten lines would give a negative number,
    // which the lower bound turns into 2.
    return std::clamp((view->height() - 10 * line) * 2 / (3 * line), 2, 10);
}

// The axis spaces its ticks evenly over its range, so range and count must come from the same
// ticks for the labels to fall on their values.
void apply(QValueAxis* axis, const AxisTicks& ticks) {
    axis->setRange(static_cast<double>(ticks.low), static_cast<double>(ticks.high));
    axis->setTickCount(ticks.count());
}

// Ticks worked out in cents on an axis of dollars, with cents on the labels while a step has them.
void apply_cents(QValueAxis* axis, const AxisTicks& cents) {
    // The ticks stay integers up to here, so that steps below a dollar are exact: a step of 50
    // cents is labelled with two decimals, one of 200 cents as whole dollars.
    axis->setRange(static_cast<double>(cents.low) / 100, static_cast<double>(cents.high) / 100);
    axis->setTickCount(cents.count());
    axis->setLabelFormat(cents.step % 100 == 0 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
}

// Whole cents at or above the amount, no more than the ticks of an axis take (10^15).
std::int64_t cents_above(Money m) {
    // With 10,000 units to the dollar a cent is 100 units: 12,345 units are 123 cents and a rest,
    // so 124. Rounding up keeps the highest point of the line inside the axis.
    constexpr std::int64_t per_cent = Money::kScale / 100;
    const std::int64_t q = m.units() / per_cent;
    return std::min<std::int64_t>(m.units() % per_cent > 0 ? q + 1 : q, 1'000'000'000'000'000);
}

// What a grid's columns need to show their headings and figures whole.
std::vector<int> column_needs(const QTableWidget* grid) {
    // Seen as its base class because QTableView makes sizeHintForColumn protected, while
    // QAbstractItemView has it public.
    const QAbstractItemView* view = grid;
    std::vector<int> need;
    for (int c = 0; c < grid->columnCount(); ++c)
        need.push_back(
            std::max(grid->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c)));
    return need;
}

// Each column as wide as it needs, and the room left shared out evenly: stretched alike, the
// columns with the longest headings would cut them first.
void spread_columns(QTableWidget* grid) {
    // The needed widths are measured afresh at each call, as new figures or another style change
    // them.
    const std::vector<int> need = column_needs(grid);
    int total = 0;
    for (const int n : need)
        total += n;
    // The width the grid's view has once its row headings are laid out, which a change of their
    // captions has not yet done.
    const QHeaderView* rows = grid->verticalHeader();
    // The larger of the two, so that row headings still to be laid out are not taken for narrower
    // than they will be. Hidden headings take no room.
    const int headings =
        rows->isHidden() ? 0 : std::max(rows->minimumWidth(), rows->sizeHint().width());
    const int view = grid->width() - headings - 2 * grid->frameWidth();
    // The smaller of the viewport's present width and the one worked out above, so that neither a
    // stale viewport nor a stale heading width makes the columns too wide. When the columns
    // already need more than there is, nothing is shared out.
    const int extra = std::max(0, std::min(grid->viewport()->width(), view) - total);
    const int count = static_cast<int>(need.size());
    // Each share is the difference of two running parts, so the shares add up to extra exactly
    // despite the integer division: 10 pixels over 4 columns go out as 2, 3, 2 and 3.
    for (int c = 0; c < count; ++c)
        grid->horizontalHeader()->resizeSection(c, need[static_cast<std::size_t>(c)] +
                                                       extra * (c + 1) / count - extra * c / count);
}

// The width at which a grid shows every column whole.
int width_for_columns(const QTableWidget* grid) {
    // Row headings, frame and columns together; fit_columns makes this the least width of the
    // window.
    int width = grid->verticalHeader()->sizeHint().width() + 2 * grid->frameWidth();
    for (const int n : column_needs(grid))
        width += n;
    return width;
}

// A dash stands for a percentage that does not exist, as opposed to one that is zero.
QString percent_text(std::optional<double> percent) {
    return percent ? display_percent(*percent, 1) : QStringLiteral("-");
}

// How the results' names go under their bars: on one line when they fit side by side, their
// words on lines of their own when each word fits, otherwise upright.
struct BarLabels {
    // One text a bar, in the order of the bars.
    QStringList texts;
    int angle = 0;
};
// Works from measured text. With a plot 600 wide, 10 names and an average character of 7, the room
// is 60 - 14 - 8 = 38 pixels: names up to 38 wide stay on one line, longer ones are split if each
// word fits, and the rest stand upright. fill_spread and fit_labels both call it, and must get the
// same answer for the same size and font.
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
    // Beyond 12 names the labels are set upright whatever their width.
    if (names.size() <= 12 && widest_name <= room)
        return {names, 0};
    if (names.size() <= 12 && widest_word <= room) {
        BarLabels wrapped;
        // The axis draws its labels as rich text, so <br> starts a new line.
        for (const QString& n : names)
            wrapped.texts << n.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(u"<br>");
        return wrapped;
    }
    return {names, -90};
}

// Looks among the tables of table_names first, then in the registry, and falls back on the
// identifier itself, so that rounds of a table known to neither still get a row with a name. The
// translation is made at each call, from the source text.
QString caption_of(const QString& id) {
    for (const TableName& t : table_names())
        if (t.id == id)
            return StatisticsWindow::tr(t.caption.toUtf8().constData());
    if (const TableIdentity* t = table_identity(id))
        return table_text(t->caption);
    return id;
}

// Makes a cell that can be neither selected nor edited. The grid owns it from setItem on and
// deletes the one it replaces.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

// Writes an amount from its integer units, with two to four decimals: 105,000 units are "10.50"
// and 12,345 are "1.2345". The sign is put in front separately, as minus half a dollar has 0 whole
// dollars and would lose it.
QString money_text(Money m) {
    const std::int64_t units = m.units();
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart in the signed
    // type.
    const std::uint64_t magnitude =
        units < 0 ? ~static_cast<std::uint64_t>(units) + 1 : static_cast<std::uint64_t>(units);
    const std::uint64_t scale = Money::kScale;
    // Padded to four digits so that 25 units give "0025" and not "25"; the loop then drops zeros
    // at the end but keeps two decimals.
    QString fraction = QStringLiteral("%1").arg(magnitude % scale, 4, 10, QLatin1Char('0'));
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Without a locale to display in, the digits are not grouped and the decimal point is a full
    // stop.
    const std::optional<QLocale>& shown = display_locale();
    return QStringLiteral("%1%2%3%4")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(shown ? shown->toString(static_cast<qulonglong>(magnitude / scale))
                   : QString::number(magnitude / scale))
        .arg(shown ? shown->decimalPoint() : QStringLiteral("."))
        .arg(fraction);
}

// The order here is the order of the rows in both grids and of the box above the results. The
// identifiers must equal those stored with the rounds, or the figures would land in rows of their
// own further down. The flag marks the tables that get a row of decisions even before any was
// recorded. Captions are kept untranslated and go through tr() where they are shown.
const std::vector<TableName>& table_names() {
    static const std::vector<TableName> names = {
        {QStringLiteral("form10"),
         QStringLiteral(QT_TRANSLATE_NOOP("jkv::history::StatisticsWindow", "Slots"))},
        {QStringLiteral("form50"),
         QStringLiteral(QT_TRANSLATE_NOOP("jkv::history::StatisticsWindow", "Roulette"))},
        {QStringLiteral("form40"),
         QStringLiteral(QT_TRANSLATE_NOOP("jkv::history::StatisticsWindow", "Baccarat"))},
        {QStringLiteral("form1"),
         QStringLiteral(QT_TRANSLATE_NOOP("jkv::history::StatisticsWindow", "Blackjack")), true},
        {QStringLiteral("form30"),
         QStringLiteral(QT_TRANSLATE_NOOP("jkv::history::StatisticsWindow", "Poker")), true},
    };
    return names;
}

// Builds the widgets from top to bottom, connects them and then fills them with refresh. The
// bankroll is not owned and may be null; it is read again at later refreshes, so it must outlive
// the window.
StatisticsWindow::StatisticsWindow(QWidget* parent, const Bankroll* bankroll)
    : QWidget(parent, Qt::Window), player_bankroll_(bankroll) {
    setObjectName(QStringLiteral("Statistics"));
    setWindowTitle(tr("Statistics"));
    // Closing deletes the window, and with it its connections and any question still open.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 760);
    // Room under the bars for the names of every poker hand, and for the two plots beside them.
    setMinimumSize(kMinimumWidth, 720);

    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* scope_row = new QHBoxLayout;
    auto* scope_label = new QLabel(tr("&Show:"), this);
    scope_ = new QComboBox(this);
    scope_->setObjectName(QStringLiteral("scope"));
    // scope() goes by position: index 0 is the session, anything else all time.
    scope_->addItem(tr("This session"));
    scope_->addItem(tr("All time"));
    scope_->setAccessibleName(tr("Rounds shown"));
    scope_label->setBuddy(scope_);
    scope_row->addWidget(scope_label);
    scope_row->addWidget(scope_);
    scope_row->addStretch();
    layout->addLayout(scope_row);

    // One row more than the tables, for the sum over all of them; fill_totals adds rows when the
    // history knows further tables.
    totals_ = new QTableWidget(static_cast<int>(table_names().size()) + 1, ColumnCount, this);
    totals_->setObjectName(QStringLiteral("totals"));
    totals_->setAccessibleName(tr("Totals per table"));
    // In the order of the column constants fill_totals uses. A column moved in one place must move
    // in the other, or figures stand under the wrong heading.
    totals_->setHorizontalHeaderLabels({tr("Rounds"), tr("Wagered"), tr("Won"), tr("Net"),
                                        tr("Return"), tr("Biggest win"), tr("Winning streak"),
                                        tr("Losing streak")});
    totals_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totals_->setSelectionMode(QAbstractItemView::NoSelection);
    // The widths are set by spread_columns alone; the user cannot drag them.
    totals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Resizes of the viewport come to eventFilter, which shares the columns out again. They can
    // arrive before the second grid is made, which is why decisions_ is tested there and in
    // fit_columns.
    totals_->viewport()->installEventFilter(this);
    // One line a row: a figure is never broken over two lines, so that every row is as tall.
    totals_->setWordWrap(false);
    totals_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With no vertical scroll bar the grid has to be tall enough for its rows, which the size
    // policy below sees to.
    totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(totals_);

    // Starts without rows: fill_decisions finds out which tables have one.
    decisions_ = new QTableWidget(0, DecisionColumnCount, this);
    decisions_->setObjectName(QStringLiteral("decisions"));
    decisions_->setAccessibleName(tr("The player's decisions per table"));
    // Like the captions of the first grid, these must follow the order of the column constants.
    decisions_->setHorizontalHeaderLabels(
        {tr("Decisions"), tr("Not the best"), tr("Cost"), tr("Share of the loss")});
    decisions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    decisions_->setSelectionMode(QAbstractItemView::NoSelection);
    decisions_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    decisions_->viewport()->installEventFilter(this);
    decisions_->setWordWrap(false);
    decisions_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    decisions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    decisions_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(decisions_);
    // The text quotes the words fill_decisions puts in the last column, so the two have to be
    // changed together, in translations too.
    decisions_note_ = new QLabel(
        tr("A play is not the best when another was expected to return more; its cost is the "
           "difference. The share of the loss is that cost as a part of what the tables kept "
           "(wagered less won); \"nothing lost\" when they kept nothing."),
        this);
    decisions_note_->setObjectName(QStringLiteral("decisions_note"));
    decisions_note_->setWordWrap(true);
    layout->addWidget(decisions_note_);

    auto* charts = new QHBoxLayout;
    auto* bankroll_chart = new QChart;
    bankroll_chart->setTitle(tr("Bankroll"));
    bankroll_chart->legend()->hide();
    bankroll_series_ = new QLineSeries;
    bankroll_chart->addSeries(bankroll_series_);
    rounds_axis_ = new QValueAxis;
    rounds_axis_->setTitleText(tr("Round"));
    rounds_axis_->setLabelFormat(QStringLiteral("%.0f"));
    bankroll_axis_ = new QValueAxis;
    bankroll_axis_->setLabelFormat(QStringLiteral("%.0f"));
    // Dollars with thousands grouped, as "10,200" (or as the language shown groups them).
    bankroll_chart->setLocale(
        display_locale().value_or(QLocale(QLocale::English, QLocale::UnitedStates)));
    bankroll_chart->setLocalizeNumbers(true);
    // Both axes are added to the chart before the series is attached, since a series can only be
    // attached to an axis its chart already has.
    bankroll_chart->addAxis(rounds_axis_, Qt::AlignBottom);
    bankroll_chart->addAxis(bankroll_axis_, Qt::AlignLeft);
    bankroll_series_->attachAxis(rounds_axis_);
    bankroll_series_->attachAxis(bankroll_axis_);
    // The view takes over the chart, which in turn owns its series and axes, so the members kept
    // for them are plain pointers.
    bankroll_view_ = new QChartView(bankroll_chart, this);
    bankroll_view_->setObjectName(QStringLiteral("bankroll_chart"));
    bankroll_view_->setAccessibleName(tr("Bankroll over the rounds"));
    bankroll_view_->setRenderHint(QPainter::Antialiasing);
    // A new height means another number of steps on the axis, worked out again by fit_axes.
    bankroll_view_->installEventFilter(this);

    auto* cost_chart = new QChart;
    cost_chart->legend()->hide();
    cost_series_ = new QLineSeries;
    cost_chart->addSeries(cost_series_);
    cost_rounds_axis_ = new QValueAxis;
    cost_rounds_axis_->setTitleText(tr("Round"));
    cost_rounds_axis_->setLabelFormat(QStringLiteral("%.0f"));
    // No label format here: apply_cents sets it with the ticks, as it depends on their step.
    cost_axis_ = new QValueAxis;
    cost_chart->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    cost_chart->setLocalizeNumbers(true);
    cost_chart->addAxis(cost_rounds_axis_, Qt::AlignBottom);
    cost_chart->addAxis(cost_axis_, Qt::AlignLeft);
    cost_series_->attachAxis(cost_rounds_axis_);
    cost_series_->attachAxis(cost_axis_);
    cost_view_ = new QChartView(cost_chart, this);
    cost_view_->setObjectName(QStringLiteral("cost_chart"));
    cost_view_->setAccessibleName(tr("Cost of the player's decisions over the rounds"));
    cost_view_->setRenderHint(QPainter::Antialiasing);
    cost_view_->installEventFilter(this);

    // One plot over the rounds at a time, each with the whole height.
    auto* lines = new QTabWidget(this);
    lines->setObjectName(QStringLiteral("line_charts"));
    lines->addTab(bankroll_view_, tr("&Bankroll"));
    lines->addTab(cost_view_, tr("C&ost of decisions"));
    charts->addWidget(lines, 1);

    auto* spread = new QVBoxLayout;
    spread_table_ = new QComboBox(this);
    spread_table_->setObjectName(QStringLiteral("spread_table"));
    spread_table_->setAccessibleName(tr("Table whose results are shown"));
    // The identifier travels with each entry as its data, so that fill_spread does not depend on
    // the translated caption.
    for (const TableName& t : table_names())
        spread_table_->addItem(tr(t.caption.toUtf8().constData()), t.id);
    spread->addWidget(spread_table_);
    // An empty chart for the time being; fill_spread puts a new one in its place and deletes this
    // one.
    auto* spread_chart = new QChart;
    spread_chart->legend()->hide();
    spread_view_ = new QChartView(spread_chart, this);
    spread_view_->setObjectName(QStringLiteral("spread_chart"));
    spread_view_->setAccessibleName(tr("Spread of results"));
    spread_view_->installEventFilter(this);
    spread->addWidget(spread_view_, 1);
    charts->addLayout(spread, 1);
    layout->addLayout(charts, 1);

    auto* buttons = new QHBoxLayout;
    clear_ = new QPushButton(tr("&Clear History..."), this);
    clear_->setObjectName(QStringLiteral("clear"));
    export_ = new QPushButton(tr("&Export CSV..."), this);
    export_->setObjectName(QStringLiteral("export"));
    export_note_ = new QLabel(this);
    export_note_->setObjectName(QStringLiteral("export_note"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    buttons->addWidget(clear_);
    buttons->addWidget(export_);
    buttons->addWidget(export_note_, 1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Kept in a member as a function, apart from the code that awaits it. It calls chosen with the
    // path, or with an empty string when the dialog is cancelled.
    choose_file_ = [](QWidget* owner, std::function<void(QString)> chosen) {
        auto* dialog = new QFileDialog(owner, tr("Export History"),
                                       history_folder() + QStringLiteral("history.csv"),
                                       tr("Comma-separated values (*.csv)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog is the context of its own connection, so the callback goes when the dialog
        // does.
        QObject::connect(
            dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)](int result) {
                const QStringList files = dialog->selectedFiles();
                chosen(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
            });
        // open() returns at once and finished brings the answer later, so the event loop is not
        // nested; the object returned stands for the wait on the dialog.
        dialog->open();
        return std::unique_ptr<PendingWait>(std::make_unique<DialogWait>(dialog));
    };

    // Connected only now, with every widget made and the boxes filled, because adding the first
    // entry to a box already changes its index and would call these slots too early.
    connect(scope_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::refresh);
    connect(spread_table_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::fill_spread);
    connect(clear_, &QPushButton::clicked, this, &StatisticsWindow::clear_history);
    connect(export_, &QPushButton::clicked, this, &StatisticsWindow::export_history);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Lets an open window follow the history as it changes.
    connect(&recorder(), &Recorder::changed, this, &StatisticsWindow::refresh);
    refresh();
}

Scope StatisticsWindow::scope() const {
    return scope_->currentIndex() == 0 ? Scope::Session : Scope::AllTime;
}

// Reads everything again for the chosen scope. fill_totals must come before fill_decisions, which
// takes the losses from the totals it has kept. With a history that cannot be read the grids and
// charts are still filled, but there is nothing to clear or export.
void StatisticsWindow::refresh() {
    status_->setText(recorder().status());
    const bool readable = recorder().database().readable();
    clear_->setEnabled(readable);
    export_->setEnabled(readable);
    fill_totals();
    fill_decisions();
    fill_bankroll();
    fill_cost();
    fill_spread();
}

void StatisticsWindow::fill_totals() {
    // Kept for fill_decisions, so that both grids work from the same reading of the totals.
    shown_totals_ = recorder().database().totals(scope());
    const std::vector<Totals>& all = shown_totals_;
    // The known tables in their fixed order, then any others found in the history, and at the end
    // the empty identifier, which stands for all tables.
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
        rows << (id.isEmpty() ? tr("All tables") : caption_of(id));
        // Stays at zero when the history has no entry for this table, so a table not yet played
        // shows zeros and a dash for its return.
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
    // After the cells and row headings are in place, as the widths are measured from their texts.
    fit_columns();
}

// Works like fill_totals, but lists only the tables that offer decisions and those that have some
// recorded, then the row for all.
void StatisticsWindow::fill_decisions() {
    const std::vector<DecisionTotals> all = recorder().database().decision_totals(scope());
    std::vector<QString> ids;
    for (const TableName& t : table_names())
        if (t.decides)
            ids.push_back(t.id);
    for (const DecisionTotals& d : all)
        if (!d.table.isEmpty() && std::find(ids.begin(), ids.end(), d.table) == ids.end())
            ids.push_back(d.table);
    ids.push_back(QString());

    decisions_->setRowCount(static_cast<int>(ids.size()));
    QStringList rows;
    for (int row = 0; row < static_cast<int>(ids.size()); ++row) {
        const QString& id = ids[static_cast<std::size_t>(row)];
        rows << (id.isEmpty() ? tr("All tables") : caption_of(id));
        DecisionTotals d;
        for (const DecisionTotals& x : all)
            if (x.table == id)
                d = x;
        // The totals of the same table, or zeros when there are none, in which case no share is
        // worked out.
        Totals t;
        for (const Totals& x : shown_totals_)
            if (x.table == id)
                t = x;
        // With 100 dollars wagered, 80 paid back and decisions that cost 5, the share is 5 / 20,
        // or 25 percent.
        const std::optional<double> share = d.share_of_loss_percent(t);
        decisions_->setItem(row, DecisionsColumn, cell(QString::number(d.decisions)));
        decisions_->setItem(row, NotBestColumn, cell(QString::number(d.not_best)));
        decisions_->setItem(row, CostColumn, cell(money_text(d.cost)));
        // A missing share has two meanings, told apart here: a dash when no decision was made,
        // words when decisions were made but the table kept nothing.
        decisions_->setItem(
            row, ShareOfLossColumn,
            cell(share || d.decisions == 0 ? percent_text(share) : tr("nothing lost")));
    }
    decisions_->setVerticalHeaderLabels(rows);
    fit_columns();
}

void StatisticsWindow::fill_cost() {
    const std::vector<CostPoint> points =
        recorder().database().decision_cost(scope(), kBankrollPoints);
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(points.size()));
    // Back to zero first, or a scope with lower costs would keep the higher axis of the one
    // before.
    cost_cents_ = 0;
    for (const CostPoint& p : points) {
        // The highest cost in whole cents, from which fit_line_axes works out the axis again after
        // a resize without reading the history.
        cost_cents_ = std::max(cost_cents_, cents_above(p.cost));
        line.append(QPointF(static_cast<double>(p.round), dollars(p.cost)));
    }
    cost_series_->replace(line);
    const double last = points.empty() ? 1.0 : static_cast<double>(points.back().round);
    // At least from 1 to 2: with one round or none both ends would be 1 and the axis would have no
    // length.
    cost_rounds_axis_->setRange(1, std::max(2.0, last));
    fit_axes();
    cost_view_->chart()->setTitle(scope() == Scope::Session
                                      ? tr("Cost of the player's decisions this session")
                                      : tr("Cost of the player's decisions, all time"));
}

void StatisticsWindow::fill_bankroll() {
    const std::vector<BankrollPoint> points =
        recorder().database().bankroll(scope(), kBankrollPoints);
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const BankrollPoint& p : points) {
        const std::int64_t below = dollars_below(p.bankroll);
        const std::int64_t above = dollars_above(p.bankroll);
        // An empty line marks the first point, which sets both bounds whatever they held before.
        // That is why the point is appended only after the two tests.
        if (line.isEmpty() || below < bankroll_low_)
            bankroll_low_ = below;
        if (line.isEmpty() || above > bankroll_high_)
            bankroll_high_ = above;
        line.append(QPointF(static_cast<double>(p.round), dollars(p.bankroll)));
    }
    // With no rounds the axis is placed around the present balance, or around 10,000 dollars when
    // the window was given no bankroll.
    if (line.isEmpty())
        bankroll_low_ = bankroll_high_ =
            dollars_below(player_bankroll_ ? player_bankroll_->balance() : Money::dollars(10000));
    // All points are exchanged at once, so the chart is not drawn again for each of them.
    bankroll_series_->replace(line);
    const double last = points.empty() ? 1.0 : static_cast<double>(points.back().round);
    rounds_axis_->setRange(1, std::max(2.0, last));
    fit_axes();
    bankroll_view_->chart()->setTitle(scope() == Scope::Session ? tr("Bankroll this session")
                                                                : tr("Bankroll, all time"));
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
    // Taken before the pointer is cleared, as the labels are measured below before the new axis
    // exists. The first time there is no axis, and the chart's font serves.
    const QFont labels_font = results_axis_ ? results_axis_->labelsFont() : chart->font();
    // The axes belong to the old chart and die with it. Cleared at once, they stay null when there
    // are no results, which fit_axes and fit_labels test for.
    results_axis_ = nullptr;
    count_axis_ = nullptr;
    chart->setTitle(tr("Results at %1").arg(caption_of(id)));
    const std::vector<ResultCount> counts = recorder().database().results(scope(), id);
    // The view hands the old chart back when it gets a new one, so it is deleted here, and only
    // after the exchange.
    const auto shown = [&] {
        spread_view_->setChart(chart);
        delete old;
    };
    // A table without results shows the title alone, without axes or bars.
    if (counts.empty())
        return shown();
    auto* set = new QBarSet(tr("Rounds"));
    QStringList categories;
    qint64 most = 0;
    for (const ResultCount& c : counts) {
        *set << static_cast<double>(c.count);
        // The history stores the result's name untranslated; it is translated here for display
        // only.
        categories << QCoreApplication::translate("RoundResult", c.result.toUtf8().constData());
        most = std::max(most, c.count);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    // Kept for later resizes: most_ for the axis in fit_axes, results_, the names not yet wrapped,
    // for fit_labels.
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
    // The axis goes up to at least 1, so it has a length whatever the counts are.
    apply(count_axis_,
          round_ticks(0, std::max<std::int64_t>(1, most_), intervals_for(spread_view_)));
}

// Uses the bounds kept by fill_bankroll and fill_cost, so it can run at any resize. The bankroll's
// view can be resized before the other one is made, hence the test of cost_view_.
void StatisticsWindow::fit_line_axes() {
    apply(bankroll_axis_,
          round_ticks(bankroll_low_, bankroll_high_, intervals_for(bankroll_view_)));
    // Nothing lost yet: the axis still goes up to a dollar, for a plot that means something.
    if (cost_view_)
        apply_cents(cost_axis_,
                    round_ticks(0, cost_cents_ > 0 ? cost_cents_ : 100, intervals_for(cost_view_)));
}

// Called after new figures and after a resize. It fits all three charts whichever of them changed,
// as the work is small and reads nothing unless the labels have to be laid out again.
void StatisticsWindow::fit_axes() {
    fit_line_axes();
    if (count_axis_)
        apply(count_axis_,
              round_ticks(0, std::max<std::int64_t>(1, most_), intervals_for(spread_view_)));
    fit_labels();
}

void StatisticsWindow::fit_columns() {
    if (!decisions_)
        return;
    // Never narrower than the grids' headings and figures, as the style draws them once shown.
    const QMargins margins = layout()->contentsMargins();
    // Set again at each call from the present figures, so the least width can shrink back toward
    // kMinimumWidth when they get shorter.
    setMinimumWidth(
        std::max({kMinimumWidth, width_for_columns(totals_) + margins.left() + margins.right(),
                  width_for_columns(decisions_) + margins.left() + margins.right()}));
    spread_columns(totals_);
    spread_columns(decisions_);
}

// Rebuilds the chart of results only when its labels would now come out differently. This
// comparison also ends the circle: the new chart reports its plot area and calls back here, and
// finds its labels already as they should be.
void StatisticsWindow::fit_labels() {
    if (!results_axis_)
        return;
    const BarLabels labels = bar_labels(spread_view_, results_axis_->labelsFont(), results_);
    if (labels.texts != results_axis_->categories() || labels.angle != results_axis_->labelsAngle())
        fill_spread(); // laid out afresh for the new size
}

// Only looks on: the event is passed to the base class and still reaches the widget it was meant
// for.
bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize &&
        (watched == bankroll_view_ || watched == cost_view_ || watched == spread_view_))
        fit_axes();
    if (event->type() == QEvent::Resize && decisions_ &&
        (watched == totals_->viewport() || watched == decisions_->viewport()))
        fit_columns();
    return QWidget::eventFilter(watched, event);
}

// A second click while a question is open does nothing, and the new step is dropped without being
// started. The task is moved into the member before it starts, since it must live there while it
// waits for an answer.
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
        this, tr("Clear the history of every round at every table? This cannot be undone."),
        tr("Statistics"));
    // Anything but yes leaves the history as it was.
    if (!co_await answer)
        co_return;
    recorder().clear();
    refresh();
}

void StatisticsWindow::export_history() {
    start(export_to_chosen_file());
}

Task<> StatisticsWindow::export_to_chosen_file() {
    // Joins the callback style of choose_file_ to co_await: the function is handed a callback, and
    // the coroutine goes on with the path that callback receives.
    Callback<std::unique_ptr<PendingWait>, QString> chosen(
        [this](std::function<void(QString)> done) { return choose_file_(this, std::move(done)); });
    const QString file = co_await chosen;
    // An empty path means the dialog was cancelled, which needs no message.
    if (file.isEmpty())
        co_return;
    QString error;
    if (!recorder().database().export_csv(file, &error)) {
        // The message runs on its own and is not awaited, so this question is done at once and the
        // user can try another file while the box is still open.
        start_detached(
            error_box(tr("Statistics"), tr("The history could not be exported to %1: %2.")
                                            .arg(QDir::toNativeSeparators(file), error)));
        co_return;
    }
    // Success is told in the line beside the buttons, with no box to close.
    export_note_->setText(tr("Exported to %1.").arg(QDir::toNativeSeparators(file)));
}

} // namespace jkv::history
