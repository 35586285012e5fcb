// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound.h"

#include "shell/services.h"
#include "shell/shared_state.h"

#include <QCoreApplication>
#include <QEvent>

namespace jkv {

void open_sound_device() {
    services().sound->open();
}

bool wave_output_present() {
    return services().sound->open();
}

namespace {
class PressWatch final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        // Offered to several objects in turn, a press tells more than once: that costs nothing.
        const QEvent::Type t = event->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress) && shared().Sound_Active &&
            services().sound)
            services().sound->expect_cue();
        return false;
    }
};
} // namespace

void expect_cues_on_presses() {
    static PressWatch* watch = nullptr;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new PressWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace jkv
