// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "shell/language.h"

#include "shell/data_files.h"
#include "shell/data_folders.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/services.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/sound.h"
#include "shell/steps.h"
#include "shell/table_registry.h"
#include "shell/welcome_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

namespace jkv {

namespace {

const QString& error_title() {
    static const QString title = QStringLiteral("Jackvale");
    return title;
}

Task<> report_startup_error(QString text) {
    Task<> shown = error_box(error_title(), std::move(text));
    co_await shown;
}

// With JKV_EXIT_ON_FIRST_WINDOW set the program ends the moment its first window is on the
// screen; the start-up benchmark measures that time. Set to "table" it ends at the first window
// after the welcome window instead.
class FirstWindowProbe final : public QObject {
  public:
    explicit FirstWindowProbe(bool past_welcome) : past_welcome_(past_welcome) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed() && !(past_welcome_ && is_welcome(window)))
                std::_Exit(0);
        }
        return false;
    }

  private:
    static bool is_welcome(const QWindow* window) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window)
                return qobject_cast<WelcomeWindow*>(w) != nullptr;
        return false;
    }
    bool past_welcome_;
};

void install_first_window_probe() {
    static FirstWindowProbe* probe = nullptr;
    if (probe || qEnvironmentVariableIsEmpty("JKV_EXIT_ON_FIRST_WINDOW"))
        return;
    probe = new FirstWindowProbe(qEnvironmentVariable("JKV_EXIT_ON_FIRST_WINDOW") ==
                                 QStringLiteral("table"));
    QCoreApplication::instance()->installEventFilter(probe);
}

// Whether the welcome picture would load, without loading it, for a start that shows no
// welcome window.
bool picture_readable(const QString& file) {
    return QFileInfo(file).isFile() && picture_file_size(file).isValid();
}

// The wave-output test; on means -1, as the Sounds menu item sets it.
void test_wave_output() {
    open_sound_device();
    shared().Sound_Active = wave_output_present();
}

} // namespace

namespace {

// The program's player: made afresh at every start, handed to each table it opens.
Player& program_player() {
    static Player player;
    return player;
}

// The program's start-up, a step: the welcome slides take their time while the program runs.
Task<bool> start_up(QStringList arguments) {
    install_first_window_probe();
    // The device opens in the background while the windows are built.
    open_sound_device();
    expect_cues_on_presses();
    const QString command_line = arguments.join(QLatin1Char(' '));
    // Only the welcome animation shows the welcome window: it is made only then.
    const bool welcoming = command_line.isEmpty();

    open_data_folders();
    // Every text from here on, the first message box included, is in the player's language.
    apply_language_preference();

    // The program's icon is artwork beside the program, not a start-up step: no message for it.
    const QIcon icon(data_file(QStringLiteral("jackvale.ico")));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);

    const QString picture = data_file(QStringLiteral("startup.bmp"));
    const QImage welcome_picture =
        welcoming && QFileInfo(picture).isFile() ? read_picture_file(picture) : QImage();
    const bool picture_ok = welcoming ? !welcome_picture.isNull() : picture_readable(picture);
    if (!picture_ok) {
        const QString text =
            QFileInfo::exists(picture)
                ? QCoreApplication::translate(
                      "Startup", "The welcome picture %1 could not be read as a picture.")
                      .arg(picture)
                : QCoreApplication::translate("Startup", "The welcome picture %1 was not found.")
                      .arg(picture);
        // Named before it is awaited: g++ 12 destroys a temporary made inside co_await twice.
        Task<> shown = report_startup_error(text);
        co_await shown;
    }

    Player& player = program_player();
    player = Player();
    shared().Pending_Sound.clear();
    reseed_random();

    QStringList failures;
    QString start_table = read_settings(&failures);
    for (const QString& failure : failures) {
        Task<> shown = report_startup_error(failure);
        co_await shown;
    }

    // Made once the steps above, which need no font list, are done: the window measures its text
    // and so waits for the list. Laid out before the table size preference applies.
    std::unique_ptr<WelcomeWindow> welcome;
    if (welcoming) {
        welcome = std::make_unique<WelcomeWindow>();
        welcome->show_picture(welcome_picture);
        welcome->picture_label->raise();
        welcome->setWindowState(Qt::WindowNoState);
        welcome->resize(640, 480);
        centre_on_screen(welcome.get());
        if (!icon.isNull())
            welcome->setWindowIcon(icon);
    }
    apply_table_size_preference();

    if (!welcome) {
        start_table = command_line;
        test_wave_output();
    } else {
        welcome->show();
        welcome->raise();
        test_wave_output();
        start_detached(cue(QStringLiteral("theme")));
        co_await welcome->slide_first_line();
        co_await welcome->slide_second_line();
    }

    QWidget* table = show_table(start_table, player);
    // A first line that names no table would end every start without a word.
    if (!table && command_line.isEmpty() && (!start_table.isEmpty() || failures.isEmpty())) {
        Task<> shown = report_startup_error(
            QCoreApplication::translate("Startup",
                                        "The settings file %1 names no table to open: \"%2\".")
                .arg(settings_file_path(), start_table));
        co_await shown;
    }
    if (welcome)
        welcome->close();
    welcome.reset();
    // Ended after the event loop began (the welcome slid, or a box was answered) with no table:
    // the program ends here, whatever windows it still keeps hidden.
    if (!table)
        QCoreApplication::exit(0);
    co_return table != nullptr;
}

Task<bool>& startup_step() {
    static Task<bool> step;
    return step;
}

} // namespace

bool start_program(const QStringList& arguments) {
    Task<bool>& step = startup_step();
    step = start_up(arguments);
    // Ended with the program, before the application and its windows go.
    static const QMetaObject::Connection at_quit =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { startup_step().reset(); });
    step.start();
    // Still sliding: the table comes when the slides are done, and a start that ends without one
    // closes the welcome window, the last window, which ends the program.
    return step.done() ? step.result() : true;
}

void switch_table(QWidget* current, const QString& target, Player& player) {
    if (current)
        current->setCursor(Qt::WaitCursor);
    QWidget* shown = show_table(target, player, current);
    if (!shown) {
        // Never leave the player without a table.
        if (current)
            current->unsetCursor();
        return;
    }
    shown->raise();
    shown->activateWindow();
    if (current) {
        // The old table's pictures (at another size, after a change of size) go with it.
        QObject::connect(current, &QObject::destroyed, [] { release_picture_memory(); });
        current->close();
    }
}

namespace {

// Help closed, settings written, tied windows closed; what went wrong, if anything.
std::optional<QString> close_table_quietly(const QString& tag, QWidget* window) {
    services().help->close(window);
    QString error;
    const bool written = write_settings_file(tag, &error);
    close_tied_windows();
    if (written)
        return std::nullopt;
    return QCoreApplication::translate("Startup", "The settings could not be saved: %1.")
        .arg(error);
}

Task<> exit_after(std::optional<QString> error) {
    if (error) {
        Task<> shown = error_box(error_title(), *error);
        co_await shown;
    }
    QCoreApplication::exit(0);
}

} // namespace

void close_table(const QString& tag, QWidget* window) {
    // The table goes meanwhile: the box is nobody's step.
    if (const std::optional<QString> error = close_table_quietly(tag, window))
        start_detached(error_box(error_title(), *error));
}

void exit_program(const QString& tag, QWidget* window) {
    const std::optional<QString> error = close_table_quietly(tag, window);
    // Ending the event loop leaves the windows' own closing steps unrun; hiding them shows the
    // program gone at once, even while a wait of the table still runs.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    start_detached(exit_after(error));
}

void centre_on_screen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
    const QRect s = screen->geometry();
    const QSize size = window->isWindow() ? window->frameGeometry().size() : window->size();
    QPoint origin(0, 0);
    if (window->isWindow())
        origin = s.topLeft();
    window->move(origin.x() + (s.width() - size.width()) / 2,
                 origin.y() + (s.height() - size.height()) / 2);
}

} // namespace jkv
