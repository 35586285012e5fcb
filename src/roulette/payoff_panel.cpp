#include "roulette/payoff_panel.h"

#include "chips/control_panel.h"
#include "chips/fonts.h"
#include "shell/twips.h"

#include <QMouseEvent>

namespace jkv::roulette {

namespace {

struct Row {
    const char* name;
    const char* odds;
    int left;
    int odds_left;
    int top;
};

constexpr Row kRows[] = {
    {"Straight Bet", "35:1", 240, 1500, 360},  {"Column Bet", "2:1", 240, 1500, 750},
    {"Street Bet", "11:1", 240, 1500, 1080},   {"Dozens Bet", "2:1", 240, 1500, 1440},
    {"Five - Number", "6:1", 240, 1500, 1800}, {"Split  Bet", "17:1", 240, 1500, 2160},
    {"High - Low", "1:1", 2400, 3800, 360},    {"Odd - Even", "1:1", 2400, 3800, 720},
    {"Red_Black", "1:1", 2400, 3800, 1080},    {"Corner", "8:1", 2400, 3800, 1440},
    {"Six - Number", "5:1", 2400, 3800, 1800},
};

} // namespace

PayoffPanel::PayoffPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Payoffs of Winning Bets"), parent) {
    setObjectName(QStringLiteral("payoff"));
    setGeometry(px_rect(4860, 120, 4455, 2595));
    setStyleSheet(raised_panel_style(objectName()));
    // The style sheet stops the table's font from reaching the labels: they are given it.
    setFont(table_font(QStringLiteral("MS Sans Serif"), 8));
    for (const Row& r : kRows) {
        // The odds of the "Column Bet" row stay on the row line (720) while its name sits at 750.
        const int odds_top = r.top == 750 ? 720 : r.top;
        auto* name = new QLabel(QString::fromLatin1(r.name), this);
        name->setGeometry(px_rect(r.left, r.top, 1200, 315));
        auto* odds = new QLabel(QString::fromLatin1(r.odds), this);
        odds->setGeometry(px_rect(r.odds_left, odds_top, 600, 315));
        name->setFont(font());
        odds->setFont(font());
        name->setObjectName(QStringLiteral("Label1"));
        odds->setObjectName(QStringLiteral("Label2"));
        odds->setAccessibleName(QString::fromLatin1(r.name) + QStringLiteral(" pays ") +
                                QString::fromLatin1(r.odds));
        bet_names_.push_back(name);
        odds_.push_back(odds);
    }
    hide();
}

void PayoffPanel::mousePressEvent(QMouseEvent* event) {
    hide();
    event->accept();
}

} // namespace jkv::roulette
