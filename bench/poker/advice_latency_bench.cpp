// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the advice panel shows once a hand is dealt, and how soon the trainer's question
// follows a costly draw, for hands of each kind (a made hand, a low pair, four to a royal flush,
// nothing), with the draw made once the figures are in and the moment the cards have landed.
// The machine runs with the trainer on, on the offscreen platform with the test fakes (the
// slides in virtual time), so that what is measured is the table's own work and the analysis on
// its thread. Each figure is given in milliseconds and as a ratio to a bare repaint of the same
// window, measured in the same run.
//
//     poker_advice_latency_bench [ROUNDS]

#include "chips/advice_panel.h"
#include "poker/poker_window.h"
#include "support/cards.h"
#include "support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using jkv::poker::PokerWindow;
using jkv::testing::cards;

void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    qt_message_output(type, context, text);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms_since(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

struct Case {
    const char* name;
    const char* dealt;
    bool at_once; // the draw made the moment the cards have landed
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    jkv::testing::GameFixture fx;
    fx.sound.cue_ms = 0;
    auto* w = new PokerWindow(fx.player);
    w->set_trainer({true, jkv::Money::cents(1)});
    w->show();
    QApplication::processEvents();
    auto* panel = w->findChild<jkv::AdvicePanel*>(QStringLiteral("advice_panel"));
    auto* bet = w->findChild<QAction*>(QStringLiteral("M_Bet"));
    const auto settle = [&] {
        fx.clock.run_until([&] { return !w->step_running() || fx.prompts.choice_open(); });
    };
    const int rounds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 30;

    std::vector<double> repaint;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer e;
        e.start();
        w->repaint();
        repaint.push_back(ms_since(e));
    }
    const double reference = median(repaint);

    // Every card held: each hand has a better hold than all five (the straight keeps all five,
    // so it is held to four).
    const std::vector<Case> cases = {
        {"four to a royal flush", "Ah Kh Qh Jh 2c", false},
        {"a low pair", "9c 9d Ks 4h 2c", false},
        {"nothing", "2c 7d 9s 4h Jc", false},
        {"three of a kind", "7c 7d 7s Kh 2c", false},
        {"four to a royal flush, drawn at once", "Ah Kh Qh Jh 2c", true},
        {"a low pair, drawn at once", "9c 9d Ks 4h 2c", true},
    };
    std::printf("draw poker advice latency, trainer on, %d rounds, platform %s\n", rounds,
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("reference: a bare repaint of the window, median %.3f ms\n", reference);
    std::printf("panel: from Deal (its cards slid in virtual time) to the advice shown; after: "
                "from the cards landed to the advice; prompt: from Draw with every card held to "
                "the question\n");
    std::printf("%-40s %10s %7s %10s %7s %10s %7s\n", "hand (median, then max)", "panel ms",
                "ratio", "after ms", "ratio", "prompt ms", "ratio");
    for (const Case& c : cases) {
        std::vector<double> panel_ms, after_ms, prompt_ms;
        for (int r = 0; r < rounds; ++r) {
            settle();
            fx.prompts.answer(QStringLiteral("10"));
            bet->trigger();
            fx.random.push_cards(cards(c.dealt));
            QElapsedTimer e;
            e.start();
            w->deal_hand();
            settle();
            const double landed = ms_since(e);
            if (!c.at_once) {
                while (panel->advice().empty())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                panel_ms.push_back(ms_since(e));
                after_ms.push_back(ms_since(e) - landed);
            }
            const std::size_t asked = fx.prompts.choices_asked.size();
            QElapsedTimer p;
            p.start();
            w->draw_and_evaluate();
            while (fx.prompts.choices_asked.size() == asked)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            prompt_ms.push_back(ms_since(p));
            // The player's own hold, and on to the next hand.
            fx.random.push_cards(cards("3d 4d 5d 6d 8h"));
            fx.prompts.answer_choice_now(0);
            settle();
        }
        const auto most = [](const std::vector<double>& v) {
            return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
        };
        const auto mid = [](const std::vector<double>& v) { return v.empty() ? 0.0 : median(v); };
        const auto row = [&](const char* name, double a, double b, double q) {
            std::printf("%-40s %10.3f %7.1f %10.3f %7.1f %10.3f %7.1f\n", name, a, a / reference, b,
                        b / reference, q, q / reference);
        };
        row(c.name, mid(panel_ms), mid(after_ms), mid(prompt_ms));
        row("", most(panel_ms), most(after_ms), most(prompt_ms));
    }
    delete w;
    return 0;
}
