#include "shell/startup.h"

#include "shell/services.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>

// Interim version; the welcome window and the complete start-up replace it.
namespace jkv {
bool start_program(const QStringList& arguments) {
    shared().Data_Dir = QDir::currentPath() + QDir::separator();
    shared().Bankroll = Money::dollars(10000);
    shared().Pending_Sound.clear();
    reseed_random();
    QString start = read_settings(nullptr);
    if (!arguments.isEmpty())
        start = arguments.first();
    return show_table(start) != nullptr;
}
void switch_table(QWidget* current, const QString& target) {
    show_table(target);
    if (current)
        current->close();
}
void close_table(const QString& tag, QWidget* window) {
    services().help->close(window);
    write_settings_file(tag, nullptr);
    close_tied_windows();
}
void exit_program(const QString& tag, QWidget* window) {
    close_table(tag, window);
    QApplication::exit(0);
}
void centre_on_screen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
    const QRect s = screen->geometry();
    window->move(s.left() + (s.width() - window->width()) / 2,
                 s.top() + (s.height() - window->height()) / 2);
}
void pause_ms(qint64 n) { game_clock().wait_ms(n, Pump::All); }
void busy_wait_ms(qint64 n) { game_clock().wait_ms(n, Pump::PaintOnly); }
} // namespace jkv
