// The reference for the start-up benchmark: a plain Qt window of the table's size, built with the
// same libraries as the program, that ends the moment it is on the screen.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QEvent>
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
    // Asked for, so that the linker keeps the sound libraries and they load as in the program.
    SDL_version version;
    SDL_GetVersion(&version);
    if (!Mix_Linked_Version())
        return 1;
    QApplication app(argc, argv);
    ExitOnExpose probe;
    app.installEventFilter(&probe);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
