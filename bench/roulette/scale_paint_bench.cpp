// SPDX-License-Identifier: GPL-3.0-or-later
// Paint time of one wheel frame (the transparent drawing onto the roulette layout) and of one
// card-slide step (a card moved on the blackjack felt and the felt repainted under it) at 100 %,
// 150 % and 200 %: the same device pixels as a screen of that ratio, with the pictures the
// tables load at that density. Compare each with its 100 % run.
#include "cards/card_felt.h"
#include "chips/picture.h"
#include "drawing/draw_transparent.h"
#include "drawing/picture_box.h"
#include "shell/data_files.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const QColor kYellow(255, 255, 0);

struct AtScale {
    explicit AtScale(double scale) { jkv::set_table_scale(scale); }
    ~AtScale() { jkv::set_table_scale(1.0); }
};

void BM_WheelFrame(benchmark::State& state) {
    const AtScale at(state.range(0) / 100.0);
    jkv::PictureBox box;
    box.resize(jkv::px_size(9600, 5250));
    box.set_picture(jkv::load_picture(QStringLiteral("roulette_table.bmp")));
    const QPixmap frame = jkv::load_picture(QStringLiteral("wheel0.bmp"));
    if (frame.isNull()) {
        state.SkipWithError("no wheel0.bmp in the data directory");
        return;
    }
    for (auto _ : state) {
        jkv::draw_transparent(&box, frame, jkv::px(3195), jkv::px(405), kYellow);
        benchmark::DoNotOptimize(box.layer().constBits());
    }
    state.counters["device_px"] = box.layer().width() * box.layer().height();
}
BENCHMARK(BM_WheelFrame)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_CardSlideStep(benchmark::State& state) {
    const AtScale at(state.range(0) / 100.0);
    jkv::Picture felt;
    felt.resize(jkv::px_size(9600, 4875));
    felt.set_picture(jkv::load_picture(QStringLiteral("blackjack_felt.bmp")));
    jkv::CardFelt cards(&felt, 7860, 240, 1245, 885);
    cards.load_card_clip();
    cards.load_shoe();
    felt.show();
    cards.deal_card_to(1, 12, 3000, 2500, 1);
    jkv::CardPicture* card = cards.card(1);
    QImage screen(felt.size(), QImage::Format_RGB32);
    double left = 3000;
    for (auto _ : state) {
        // One move of a deal: about a tenth of the way from the shoe.
        left = left > 6000 ? 3000 : left + 480;
        const QRect before = card->geometry();
        card->move_twips(left, 2500);
        // The felt and the card painted under the moved card's old and new places.
        const QRect area = before.united(card->geometry());
        felt.render(&screen, area.topLeft(), QRegion(area));
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_CardSlideStep)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    jkv::shared().Data_Dir = QStringLiteral(JKV_DATA_DIR) + QLatin1Char('/');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
