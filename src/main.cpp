#include "baccarat/register.h"
#include "blackjack/register.h"
#include "poker/register.h"
#include "roulette/register.h"
#include "shell/program_style.h"
#include "shell/services.h"
#include "shell/startup.h"
#include "shell/termination.h"
#include "slots/register.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!jkv::start_program(arguments))
        return 0;
    jkv::termination_may_close_windows();
    return QApplication::exec();
}
