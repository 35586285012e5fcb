// SPDX-License-Identifier: GPL-3.0-or-later
// A second running copy for the tests of the history file:
//   history_writer write FILE   records rounds of 100 wagers without end, printing the number of
//                               rounds committed after each
//   history_writer hold FILE    opens the file, prints "open" and waits to be killed
#include "history/history_db.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QByteArray mode = argv[1];
    jkv::history::HistoryDatabase db;
    if (!db.open(QString::fromLocal8Bit(argv[2]))) {
        std::printf("fault %s\n", db.fault_detail().toLocal8Bit().constData());
        return 1;
    }
    if (mode == "hold") {
        std::printf("open\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    jkv::history::RoundRecord r;
    r.table = QStringLiteral("form50");
    for (int k = 0; k < 100; ++k)
        r.wagers.push_back(
            {QStringLiteral("Straight"), QString::number(k % 36 + 1), jkv::Money::dollars(k + 1)});
    for (long n = 1;; ++n) {
        r.result = QString::number(n % 36 + 1);
        r.outcome = r.result;
        r.paid = jkv::Money::dollars(n % 3 == 0 ? 7000 : 0);
        r.bankroll_after = jkv::Money::dollars(n);
        if (!db.record(r))
            return 1;
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
