// SPDX-License-Identifier: GPL-3.0-or-later
// How long one whole deal takes in the blackjack window with its animations on: real clock,
// offscreen platform, every slide painted move by move. Wager, deal, stand, the dealer's turn,
// settlement and the next deal's preparation; each message window is closed as soon as it shows,
// and the cues take no time, so that what is measured is the table's own work.

#include "blackjack/blackjack_window.h"
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/real_services.h"
#include "support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Clicks every message window away as soon as it shows.
class MessageCloser : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* m = qobject_cast<jkv::MessageWindow*>(watched))
                QMetaObject::invokeMethod(
                    m, [m] { m->close_message(); }, Qt::QueuedConnection);
        return false;
    }
};

// The offscreen platform warns at every raise of a top-level window; that says nothing here.
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    qt_message_output(type, context, text);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    jkv::testing::GameFixture fx;
    fx.sound.cue_ms = 0;
    // The real clock in place of the virtual one; the fake stays alive for the fake sound.
    std::unique_ptr<jkv::Clock> real_clock = jkv::real_services().clock;
    std::swap(jkv::services().clock, real_clock);
    MessageCloser closer;
    app.installEventFilter(&closer);

    auto* w = new jkv::blackjack::BlackjackWindow(fx.player);
    auto* bet = w->findChild<QAction*>(QStringLiteral("M_Bet"));
    auto* deal = w->findChild<QAction*>(QStringLiteral("M_Deal"));
    auto* stand = w->findChild<QAction*>(QStringLiteral("M_Stand"));
    // The steps run on the real clock: the events they wait for come through the event loop.
    auto finish_step = [w] {
        while (w->step_running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    w->show();
    QApplication::processEvents();

    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    std::vector<double> whole, to_player;
    for (int i = 0; i < deals; ++i) {
        // Player ten and nine, dealer ten and six: the dealer draws a two and stands on 18.
        for (int code : {9, 35, 21, 31, 1})
            fx.random.push_upto(51, code);
        QElapsedTimer t;
        t.start();
        fx.prompts.answer("25");
        bet->trigger();
        finish_step();
        deal->trigger();
        finish_step();
        to_player.push_back(t.nsecsElapsed() / 1e6);
        stand->trigger();
        finish_step();
        whole.push_back(t.nsecsElapsed() / 1e6);
        if (w->round().deal_active() || w->round().hand(0).in_play()) {
            std::fprintf(stderr, "deal %d did not finish\n", i);
            return 1;
        }
    }
    std::printf("blackjack whole deal, animations on, platform %s, %d deals:\n",
                QGuiApplication::platformName().toUtf8().constData(), deals);
    std::printf("  wager to player's turn (4 cards slid): median %.2f ms, max %.2f ms\n",
                median(to_player), *std::max_element(to_player.begin(), to_player.end()));
    std::printf("  wager to table ready again (5 cards, 2 messages): median %.2f ms, max %.2f ms\n",
                median(whole), *std::max_element(whole.begin(), whole.end()));
    std::swap(jkv::services().clock, real_clock);
    return 0;
}
