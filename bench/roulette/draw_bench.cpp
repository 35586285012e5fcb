// SPDX-License-Identifier: GPL-3.0-or-later
// One wheel frame painted with draw_transparent against a plain masked QPainter draw.
#include "drawing/draw_transparent.h"
#include "drawing/picture_box.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const QColor kYellow(255, 255, 0);

// A 214 x 214 wheel-like frame: a disc of sixteen colours on yellow.
QPixmap frame() {
    QImage img(214, 214, QImage::Format_RGB32);
    img.fill(kYellow);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 16; ++k) {
        p.setBrush(QColor::fromHsv(k * 22, 255, 160));
        p.drawPie(QRect(7, 7, 200, 200), k * 360, 360);
    }
    return QPixmap::fromImage(img);
}

QPixmap table() {
    QImage img(640, 350, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 0));
    return QPixmap::fromImage(img);
}

void BM_DrawTransparent(benchmark::State& state) {
    jkv::PictureBox box;
    box.resize(640, 350);
    box.set_picture(table());
    const QPixmap f = frame();
    for (auto _ : state) {
        jkv::draw_transparent(&box, f, 213, 27, kYellow);
        benchmark::DoNotOptimize(box.layer().constBits());
    }
}
BENCHMARK(BM_DrawTransparent);

// The masked pixmap made once, drawn straight onto the picture.
void BM_MaskedPainterDraw(benchmark::State& state) {
    QPixmap f = frame();
    f.setMask(f.createMaskFromColor(kYellow, Qt::MaskInColor));
    QImage target = table().toImage();
    for (auto _ : state) {
        QPainter p(&target);
        p.drawPixmap(213, 27, f);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_MaskedPainterDraw);

// The same with the mask built from the key colour on every draw, as each frame would need.
void BM_MaskedPainterDrawMaskEachTime(benchmark::State& state) {
    const QPixmap f = frame();
    QImage target = table().toImage();
    for (auto _ : state) {
        QPixmap masked = f;
        masked.setMask(f.createMaskFromColor(kYellow, Qt::MaskInColor));
        QPainter p(&target);
        p.drawPixmap(213, 27, masked);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_MaskedPainterDrawMaskEachTime);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
