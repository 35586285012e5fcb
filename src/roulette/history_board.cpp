#include "roulette/history_board.h"

#include "history/recorder.h"
#include "roulette/history_record.h"
#include "roulette/layout.h"

#include <QPainter>
#include <QStringList>

namespace jkv::roulette {

namespace {
constexpr int kCell = 18;
constexpr int kHeight = 24;

QColor colour_for(int code) {
    switch (colour_of(code)) {
    case NumberColour::Red:
        return QColor(200, 16, 32);
    case NumberColour::Black:
        return QColor(16, 16, 16);
    case NumberColour::Green:
        break;
    }
    return QColor(0, 150, 60);
}
} // namespace

HistoryBoard::HistoryBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("history_board"));
    setFixedSize(kCell * kShown + 4, kHeight);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    describe();
}

void HistoryBoard::load_from_history() {
    codes_.clear();
    for (const QString& r :
         history::recorder().database().last_results(QStringLiteral("form50"), kShown))
        if (const int code = code_of_result(r))
            codes_.push_back(code);
    describe();
    update();
}

void HistoryBoard::add(int code) {
    codes_.push_front(code);
    while (codes_.size() > static_cast<std::size_t>(kShown))
        codes_.pop_back();
    describe();
    update();
}

void HistoryBoard::describe() {
    QStringList parts;
    for (int code : codes_) {
        const char* colour = colour_of(code) == NumberColour::Red     ? "red"
                             : colour_of(code) == NumberColour::Black ? "black"
                                                                      : "green";
        parts << QStringLiteral("%1 %2").arg(QString::fromStdString(code_text(code)),
                                             QLatin1String(colour));
    }
    setAccessibleName(parts.isEmpty()
                          ? QStringLiteral("Last numbers: none yet")
                          : QStringLiteral("Last numbers: ") + parts.join(QStringLiteral(", ")));
}

void HistoryBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 24, 10));
    p.setPen(QColor(200, 160, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    int x = 2;
    for (int code : codes_) {
        const QRect cell(x, 2, kCell - 1, kHeight - 4);
        p.fillRect(cell, colour_for(code));
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::fromStdString(code_text(code)));
        x += kCell;
    }
    if (!codes_.empty()) {
        // The newest number framed in gold.
        p.setPen(QColor(255, 210, 80));
        p.drawRect(QRect(2, 2, kCell - 2, kHeight - 5));
    }
}

} // namespace jkv::roulette
