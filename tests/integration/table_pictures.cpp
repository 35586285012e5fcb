// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the tables in play, from the real windows walked through their states with
// scripted cards and wheel (table_walks.h): one PNG per state, or with --readme one per table in
// the state named for it, palette-quantised and scaled to a width to keep the files small.
//
//     jkv_table_pictures OUT_DIR [--readme] [--width PX] [--size PERCENT]
//
// Under a real X server the screen itself is read, so that what lies on top (the message
// window, a chart) shows as a player sees it; elsewhere the windows are painted together.

#include "table_walks.h"

#include "shell/twips.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <map>

namespace {

using jkv::TableWindow;
using namespace jkv::testing;

// The state each table is shown in for the README.
const std::map<QString, QString> kReadmeState = {
    {QStringLiteral("form10"), QStringLiteral("chips in the tray")},
    {QStringLiteral("form50"), QStringLiteral("result message up")},
    {QStringLiteral("form40"), QStringLiteral("three cards each, result message up")},
    {QStringLiteral("form1"), QStringLiteral("split, both hands")},
    {QStringLiteral("form30"), QStringLiteral("jacks held, three to draw")},
};

QImage picture_of(TableWindow& table_window) {
    QApplication::processEvents();
    // The window the table lies in, as the player sees it.
    QWidget& table = *table_window.window();
    const QRect frame = table.frameGeometry();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QScreen* screen = table.screen();
        return screen
            ->grabWindow(0, frame.x() - screen->geometry().x(), frame.y() - screen->geometry().y(),
                         frame.width(), frame.height())
            .toImage();
    }
    QPixmap all = table.grab();
    QPainter p(&all);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &table && top->isVisible() && (top->windowFlags() & Qt::WindowStaysOnTopHint))
            p.drawPixmap(top->geometry().topLeft() - table.geometry().topLeft(), top->grab());
    p.end();
    return all.toImage();
}

QString file_name(const QString& id, const QString& state) {
    QString s = state;
    s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    return id + QLatin1Char('-') + s + QStringLiteral(".png");
}

bool save(QImage image, const QString& path, int width) {
    image = image.convertToFormat(QImage::Format_RGB32);
    if (width > 0 && image.width() > width)
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return image.save(path, "PNG", 9);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.contains(QStringLiteral("--help"))) {
        std::fprintf(
            stderr, "usage: jkv_table_pictures OUT_DIR [--readme] [--width PX] [--size PERCENT]\n");
        return 2;
    }
    const QString out = args.takeFirst();
    const bool readme = args.contains(QStringLiteral("--readme"));
    int width = 0;
    if (const qsizetype i = args.indexOf(QStringLiteral("--width")); i >= 0 && i + 1 < args.size())
        width = args.at(i + 1).toInt();
    // The table size, as the View menu or a dragged window gives it.
    double scale = 1.0;
    if (const qsizetype i = args.indexOf(QStringLiteral("--size")); i >= 0 && i + 1 < args.size())
        scale = args.at(i + 1).toDouble() / 100;
    QDir().mkpath(out);

    int failures = 0;
    for (const QString& id : pictured_tables()) {
        ProgramFixture fx;
        jkv::set_table_scale(scale);
        TableWindow* table = open_for_walk(fx, id);
        if (!table) {
            ++failures;
            continue;
        }
        table->window()->move(0, 0);
        for (const TableState& state : table_walk(id)) {
            state.reach(fx, *table);
            if (readme && kReadmeState.at(id) != state.name)
                continue;
            const QString path = QDir(out).filePath(readme ? id + QStringLiteral(".png")
                                                           : file_name(id, state.name));
            if (!save(picture_of(*table), path, width)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                ++failures;
            }
        }
        fx.close(table);
    }
    return failures == 0 ? 0 : 1;
}
