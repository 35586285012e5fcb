// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/payoff_panel.h"

#include "chips/fonts.h"
#include "odds/true_return.h"
#include "shell/number_display.h"
#include "shell/twips.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace jkv::roulette {

namespace {

// Shows a pop-up table of the bets with the odds they pay and their average return. The
// constructor turns the fixed rows into three labels each, looks up the return by bet kind, sizes
// the panel and leaves it hidden. Each time it is shown it places itself at the top right of its
// parent, and a mouse press on it hides it again.
struct Row {
    const char* name;
    const char* odds;
    BetKind kind; // the bet whose true return the row shows
};

// The odds are literals, so a change in credit_factor has to be repeated here. Rows that join two
// bets use one kind for both, such as Low for "High - Low". The names are also translation keys:
// altering even a space loses the translated text.
constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Straight Bet"), "35:1", BetKind::Straight},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Column Bet"), "2:1", BetKind::Column},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Street Bet"), "11:1", BetKind::Street},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Dozens Bet"), "2:1", BetKind::Dozen},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Five - Number"), "6:1", BetKind::FiveNumber},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Split  Bet"), "17:1", BetKind::Split},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "High - Low"), "1:1", BetKind::Low},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Odd - Even"), "1:1", BetKind::Even},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Red_Black"), "1:1", BetKind::Red},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Corner"), "8:1", BetKind::Corner},
    {QT_TRANSLATE_NOOP("jkv::roulette::PayoffPanel", "Six - Number"), "5:1", BetKind::SixLine},
};

// The marquee's colours: dark wood, gold lettering, cream text.
constexpr const char* kGold = "#ECC460";
constexpr const char* kCream = "#F6ECCE";

// Takes a fraction of the stake, so 0.5 is passed on as 50.
QString percent(double r) {
    return display_percent(100.0 * r, 2);
}

// Each kind's return over the 38 pockets, worked out once.
double true_return(BetKind kind) {
    // Filled on the first call and kept for the whole run, so further rows and further panels only
    // search it.
    static const std::vector<odds::RouletteBetOdds> all = odds::roulette_odds();
    for (const odds::RouletteBetOdds& o : all)
        if (o.kind == kind)
            return o.lowest;
    // A kind absent from the odds would show as a zero return.
    return 0;
}

// The parent owns the label. Callers give only the horizontal alignment, and the clear background
// lets the panel's own colour show through.
QLabel* cell(const QString& text, QWidget* parent, bool heading, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setFont(table_font(QStringLiteral("Times New Roman"), 10.5, heading));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(QString::fromLatin1(heading ? kGold : kCream)));
    return label;
}

} // namespace

PayoffPanel::PayoffPanel(QWidget* parent) : QGroupBox(tr("Payoffs of Winning Bets"), parent) {
    // The style sheet selects the panel by this name, so renaming one without the other loses the
    // look.
    setObjectName(QStringLiteral("payoff"));
    // Sizes in pixels at 100 %, grown with the table.
    setStyleSheet(QStringLiteral("QGroupBox#payoff { background: #2A1006; border: %2px solid %1;"
                                 " border-radius: %3px; margin-top: 0px; padding-top: %4px; }"
                                 "QGroupBox#payoff::title { subcontrol-origin: padding;"
                                 " subcontrol-position: top center; top: %5px; color: %1;"
                                 " font: bold %6pt \"Liberation Serif\"; }")
                      .arg(QString::fromLatin1(kGold))
                      .arg(px_line(2))
                      .arg(px_line(6))
                      .arg(px_line(26))
                      .arg(px_line(6))
                      .arg(12 * table_scale()));
    // Passing this installs the grid as the panel's layout, which then sets the size that
    // adjustSize takes below.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(px_line(14), px_line(4), px_line(14), px_line(10));
    grid->setHorizontalSpacing(px_line(16));
    grid->setVerticalSpacing(px_line(1));
    grid->addWidget(cell(tr("Bet"), this, true, Qt::AlignLeft), 0, 0);
    grid->addWidget(cell(tr("Pays"), this, true, Qt::AlignRight), 0, 1);
    QLabel* returns_heading = cell(tr("Returns"), this, true, Qt::AlignRight);
    returns_heading->setToolTip(
        tr("What each bet returns on average, stake included, over the 38 pockets"));
    grid->addWidget(returns_heading, 0, 2);
    // Row 0 holds the headings.
    int row = 1;
    for (const Row& r : kRows) {
        QLabel* name = cell(tr(r.name), this, false, Qt::AlignLeft);
        QLabel* odds = cell(QString::fromLatin1(r.odds), this, false, Qt::AlignRight);
        QLabel* returns = cell(percent(true_return(r.kind)), this, false, Qt::AlignRight);
        // These object names repeat on every row, so a search by name alone does not single out a
        // row.
        name->setObjectName(QStringLiteral("Label1"));
        odds->setObjectName(QStringLiteral("Label2"));
        returns->setObjectName(QStringLiteral("Label3"));
        odds->setAccessibleName(tr("%1 pays %2").arg(tr(r.name), QString::fromLatin1(r.odds)));
        returns->setAccessibleName(tr("%1 returns %2").arg(tr(r.name), returns->text()));
        grid->addWidget(name, row, 0);
        grid->addWidget(odds, row, 1);
        grid->addWidget(returns, row, 2);
        // The three lists grow together, so one index means the same row of kRows in all of them.
        bet_names_.push_back(name);
        odds_.push_back(odds);
        returns_.push_back(returns);
        ++row;
    }
    // showEvent places the panel by its width, so the size is settled here, before the first show.
    adjustSize();
    // An explicit hide keeps the panel closed when its parent window is shown.
    hide();
}

// The position is worked out at each show, so it follows a parent resized in the meantime. The
// panel's right edge ends px_line(8) short of the parent's. Without a parent it stays where it is.
void PayoffPanel::showEvent(QShowEvent* event) {
    // At the top right of the window, over the marquee and the high numbers.
    if (const QWidget* p = parentWidget())
        move(p->width() - width() - px_line(8), px_line(8));
    QGroupBox::showEvent(event);
}

void PayoffPanel::mousePressEvent(QMouseEvent* event) {
    hide();
    // Accepting the event keeps the press from going on to the parent widget under the panel.
    event->accept();
}

} // namespace jkv::roulette
