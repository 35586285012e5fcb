// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/register.h"
#include "blackjack/register.h"
#include "poker/register.h"
#include "roulette/register.h"
#include "shell/command_line.h"
#include "shell/data_folders.h"
#include "shell/program_style.h"
#include "shell/services.h"
#include "shell/single_instance.h"
#include "shell/startup.h"
#include "shell/termination.h"
#include "slots/register.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    // Read before any window or file: --help and a wrong command line need neither a display nor
    // a folder of the program's.
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    const auto command = jkv::read_command_line(words, QDir::currentPath());
    if (const auto* exit = std::get_if<jkv::ImmediateExit>(&command)) {
        std::fputs(exit->out.toLocal8Bit().constData(), stdout);
        std::fputs(exit->err.toLocal8Bit().constData(), stderr);
        return exit->status;
    }
    const jkv::PlayRequest& request = std::get<jkv::PlayRequest>(command);
    jkv::set_chosen_data_dir(request.data_dir);

    QApplication app(argc, argv);
    // A later start hands its table to the copy already running on the same files.
    jkv::SingleInstance instance(request.data_dir);
    switch (instance.claim(request.table)) {
    case jkv::SingleInstance::Role::Handed:
        if (instance.problem().isEmpty())
            return 0;
        std::fprintf(stderr, "jackvale: %s\n", qPrintable(instance.problem()));
        return 1;
    case jkv::SingleInstance::Role::Alone:
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate(
                           "CommandLine", "jackvale: %1; a later start will open a second copy")
                           .arg(instance.problem())));
        break;
    case jkv::SingleInstance::Role::First:
        QObject::connect(&instance, &jkv::SingleInstance::requested, &jkv::answer_later_start);
        break;
    }
    const jkv::FontListReader fonts;
    // The name is what screen readers call the program and the WM class the desktop entry names.
    QApplication::setApplicationName(QStringLiteral("Jackvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.jackvale.Jackvale"));
    QApplication::setQuitOnLastWindowClosed(true);
    jkv::close_windows_on_termination();
    jkv::apply_program_style();

    jkv::install_services(jkv::real_services());
    jkv::register_slots_table();
    jkv::register_roulette_table();
    jkv::register_baccarat_table();
    jkv::register_blackjack_table();
    jkv::register_poker_table();

    QStringList arguments;
    if (!request.table.isEmpty())
        arguments << request.table;
    if (!jkv::start_program(arguments))
        return 0;
    jkv::termination_may_close_windows();
    return QApplication::exec();
}
