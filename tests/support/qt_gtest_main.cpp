// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program_style.h"

#include <QApplication>
#include <QFont>
#include <QTranslator>
#include <gtest/gtest.h>

// Every test binary runs under one QApplication, on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests read the program's English texts, whatever the desktop's language.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    jkv::apply_program_style();
    // The tests' desktop font, the same on every machine (the metrics of MS Sans Serif).
    QFont desktop(QStringLiteral("Liberation Sans"));
    desktop.setPointSizeF(8);
    QApplication::setFont(desktop);
    // The English plural forms ("1 round", "2 rounds") come from the program's English file.
    QTranslator english;
    if (english.load(QStringLiteral(JKV_BUILD_DATA_DIR "/jackvale_en.qm")))
        QApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
