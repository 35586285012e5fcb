// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the advice panel shows once a hand reaches a decision, and how soon the trainer's
// question follows a costly play, at each kind of decision the table has: a hard hand, a soft
// one, a pair that may split (the slowest figures), hand one and hand two of a split, and the
// insurance question. The window runs with the trainer on, on the offscreen platform with the
// test fakes (animations in virtual time), so that what is measured is the table's own work and
// the analysis on its thread. Each figure is given in milliseconds and as a ratio to a bare
// repaint of the same window, measured in the same run.
//
//     blackjack_advice_latency_bench [ROUNDS] [--real-clock]

#include "blackjack/blackjack_window.h"
#include "chips/advice_panel.h"
#include "shell/message_window.h"
#include "shell/real_services.h"
#include "support/cards.h"
#include "support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using jkv::blackjack::BlackjackWindow;
using jkv::testing::cards;

void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    qt_message_output(type, context, text);
}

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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms_since(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

struct Table {
    jkv::testing::GameFixture& fx;
    BlackjackWindow* w;

    QAction* item(const char* name) const {
        return w->findChild<QAction*>(QString::fromLatin1(name));
    }
    jkv::AdvicePanel* panel() const {
        return w->findChild<jkv::AdvicePanel*>(QStringLiteral("advice_panel"));
    }
    bool real_clock = false;

    // Until the step ends, or waits for the trainer's question.
    void settle() const {
        if (!real_clock) {
            fx.clock.run_until([this] { return !w->step_running() || fx.prompts.choice_open(); });
            return;
        }
        while (w->step_running() && !fx.prompts.choice_open())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Until the panel shows figures (the real clock: the analysis runs on its own thread).
    void until_advice() const {
        while (panel()->advice().empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // A play ended, the trainer's question answered with the player's own play.
    void play_out() const {
        while (w->step_running()) {
            if (fx.prompts.choice_open())
                fx.prompts.answer_choice_now(0);
            settle();
        }
    }
    void new_deal(const char* codes) const {
        settle();
        w->new_item()->trigger();
        settle();
        fx.prompts.answer(QStringLiteral("10"));
        item("M_Bet")->trigger();
        fx.random.push_cards(cards(codes));
    }
};

struct Case {
    const char* name;
    const char* dealt; // hand one, hole card, hand one, up card, then any cards drawn
    // The plays before the decision measured, the last one bringing it.
    std::vector<const char*> plays_before;
    const char* costly_play; // the play the trainer asks about at this decision; none: none
    // The costly play made the moment the cards have landed, the figures still on their way.
    bool at_once = false;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    jkv::testing::GameFixture fx;
    fx.sound.cue_ms = 0;
    // With --real-clock the cards slide and the messages wait on the real clock, as in play: the
    // analysis then has the deal's slides to work in.
    const bool real_clock = app.arguments().contains(QStringLiteral("--real-clock"));
    std::unique_ptr<jkv::Clock> other_clock = jkv::real_services().clock;
    if (real_clock)
        std::swap(jkv::services().clock, other_clock);
    MessageCloser closer;
    app.installEventFilter(&closer);
    auto* w = new BlackjackWindow(fx.player);
    w->set_trainer({true, jkv::Money::cents(1)});
    w->show();
    QApplication::processEvents();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Table t{fx, w, real_clock};
    const int rounds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 30;

    // The reference: one repaint of the whole window, painted at once.
    std::vector<double> repaint;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer e;
        e.start();
        w->repaint();
        repaint.push_back(ms_since(e));
    }
    const double reference = median(repaint);

    const std::vector<Case> cases = {
        {"hard 16 against a 10", "Tc 9h 6d Ks", {"M_Deal"}, "M_Stand"},
        {"soft 17 against a 9", "Ac 9h 6d 9s", {"M_Deal"}, "M_Stand"},
        {"a pair of 8s against a 10 (split weighed)", "8c 9h 8d Ks", {"M_Deal"}, "M_Stand"},
        {"a pair of 2s against a 2 (split weighed)", "2c 9h 2d 2s", {"M_Deal"}, "Double_Down"},
        {"hand one of a split", "8c 9h 8d 7s 3c 4d", {"M_Deal", "m_split"}, "M_Stand"},
        // Hand one stands on 18, its best play.
        {"hand two of a split", "8c 9h 8d 7s Tc 4d", {"M_Deal", "m_split", "M_Stand"}, "M_Stand"},
        {"insurance offered", "9c 5h 7d Ah", {"M_Deal"}, nullptr},
        {"a pair of 2s against a 2, doubled at once",
         "2c 9h 2d 2s",
         {"M_Deal"},
         "Double_Down",
         true},
    };
    std::printf("blackjack advice latency, trainer on, %d rounds, %s clock, platform %s\n", rounds,
                real_clock ? "real" : "virtual",
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("reference: a bare repaint of the window, median %.3f ms\n", reference);
    std::printf("panel: from the play that brings the decision, its cards dealt, "
                "to the advice shown; after: from the decision on the screen to the advice; "
                "prompt: from the costly play to the question\n");
    std::printf("%-44s %10s %7s %10s %7s %10s %7s\n", "decision (median, then max)", "panel ms",
                "ratio", "after ms", "ratio", "prompt ms", "ratio");
    for (const Case& c : cases) {
        std::vector<double> panel_ms, after_reached_ms, prompt_ms;
        for (int r = 0; r < rounds; ++r) {
            t.new_deal(c.dealt);
            for (std::size_t k = 0; k + 1 < c.plays_before.size(); ++k) {
                t.item(c.plays_before[k])->trigger();
                t.play_out();
            }
            // From the play that brings the decision to the advice on the panel. The insurance
            // question comes as a yes/no box: the fakes answer it (no) at once.
            QElapsedTimer e;
            e.start();
            t.item(c.plays_before.back())->trigger();
            t.settle();
            // The hand is at its decision on the screen: its cards have landed.
            const double reached = ms_since(e);
            if (std::string(c.name) != "insurance offered" && !c.at_once)
                t.until_advice();
            panel_ms.push_back(ms_since(e));
            after_reached_ms.push_back(ms_since(e) - reached);
            if (!c.costly_play)
                continue;
            // From the costly play to the question.
            const std::size_t asked = fx.prompts.choices_asked.size();
            QElapsedTimer p;
            p.start();
            t.item(c.costly_play)->trigger();
            while (fx.prompts.choices_asked.size() == asked)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            prompt_ms.push_back(ms_since(p));
            fx.prompts.answer_choice_now(std::nullopt);
            t.settle();
        }
        const auto row = [&](const char* name, double p, double a, double q) {
            std::printf("%-44s %10.3f %7.1f %10.3f %7.1f %10.3f %7.1f\n", name, p, p / reference, a,
                        a / reference, q, q / reference);
        };
        const auto most = [](const std::vector<double>& v) {
            return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
        };
        row(c.name, median(panel_ms), median(after_reached_ms),
            prompt_ms.empty() ? 0.0 : median(prompt_ms));
        row("", most(panel_ms), most(after_reached_ms), most(prompt_ms));
    }
    delete w;
    if (real_clock)
        std::swap(jkv::services().clock, other_clock);
    return 0;
}
