// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program_style.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs under one QApplication, on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    jkv::apply_program_style();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
