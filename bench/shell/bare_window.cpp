// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up and idle benchmarks: a plain Qt window of the table's size,
// linked with the program's libraries, that opens the audio device the way the program does
// (the program's own sound service, in the background) and shows itself. With
// JKV_EXIT_ON_FIRST_WINDOW set it ends the moment it is on the screen; otherwise it stays idle.
// With JKV_BARE_HOLD_STREAM set it opens the device on the GUI thread at 44.1 kHz stereo instead
// and keeps the stream open, as a sound service that never closes it: the idle benchmark's
// measure of what a held stream costs. With JKV_BARE_TEXT set it also shows a line of text, which
// reads the system's font list as any window with text must: the start-up benchmark's measure of
// that part of a start.
#define SDL_MAIN_HANDLED
#include "shell/real_services.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

namespace {
class ExitOnExpose final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed())
            std::_Exit(0);
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ExitOnExpose probe;
    if (!qEnvironmentVariableIsEmpty("JKV_EXIT_ON_FIRST_WINDOW"))
        app.installEventFilter(&probe);
    auto sound = jkv::make_device_sound(jkv::program_sound_options());
    if (qEnvironmentVariableIsEmpty("JKV_BARE_HOLD_STREAM")) {
        sound->open();
    } else {
        SDL_SetMainReady();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024))
            return 1;
    }
    QWidget window;
    window.resize(640, 480);
    if (!qEnvironmentVariableIsEmpty("JKV_BARE_TEXT"))
        (new QLabel(QStringLiteral("Jackvale"), &window))->move(8, 8);
    window.show();
    return QApplication::exec();
}
