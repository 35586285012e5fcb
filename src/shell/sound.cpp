// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound.h"

#include "shell/data_files.h"
#include "shell/services.h"
#include "shell/shared_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace jkv {

// Walks the RIFF chunks from offset 12, just past the file header, and lets the first data chunk
// decide. A format chunk counts only if it comes before that one, and running out of chunks means
// false.
bool wave_file_intact(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    // Reads n bytes, lowest first: 44 AC 00 00 gives 0xAC44, or 44100. The uchar cast keeps bytes
    // of 0x80 and up from sign-extending over the others.
    const auto le = [](const QByteArray& b, int at, int n) {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v |= quint32(uchar(b[at + i])) << (8 * i);
        return v;
    };
    bool format = false;
    qint64 at = 12;
    while (at + 8 <= size) {
        file.seek(at);
        const QByteArray chunk = file.read(8);
        const quint32 length = le(chunk, 4, 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(16);
            // PCM or IMA ADPCM, the codings SDL reads, with one or two channels and a rate.
            const quint32 coding = fmt.size() == 16 ? le(fmt, 0, 2) : 0;
            const quint32 channels = fmt.size() == 16 ? le(fmt, 2, 2) : 0;
            format = (coding == 1 || coding == 0x11) && (channels == 1 || channels == 2) &&
                     le(fmt, 4, 4) > 0;
        } else if (chunk.startsWith("data")) {
            // With the chunk at 36 and a length of 1000, the file must hold at least 1044 bytes.
            // The sum is 64-bit, so a huge length cannot wrap round and pass.
            return format && length > 0 && at + 8 + qint64(length) <= size;
        }
        // Chunks start at even offsets: one at 12 with length 5 puts the next at 26, not 25.
        at += 8 + qint64(length) + (length & 1);
    }
    return false;
}

QString cue_file(const QString& name) {
    if (name.isEmpty())
        return QString();
    const QString file = name + QStringLiteral(".wav");
    const QString own = language_data_file(file);
    // Only the language's own file is checked; the fallback path is returned as data_file gives
    // it.
    return !own.isEmpty() && wave_file_intact(own) ? own : data_file(file);
}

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
        // The filter only watches: false lets the press go on to its receiver.
        return false;
    }
};
} // namespace

void expect_cues_on_presses() {
    static PressWatch* watch = nullptr;
    // Without an application watch stays null, so a later call can still install the filter; a
    // second filter would report each press twice.
    if (watch || !QCoreApplication::instance())
        return;
    watch = new PressWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace jkv
