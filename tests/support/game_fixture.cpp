// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_fixture.h"

#include "shell/shared_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <unistd.h>
#include <vector>

namespace jkv::testing {

FakeServices::FakeServices() {
    auto c = std::make_unique<FakeClock>();
    clock = c.get();
    auto r = std::make_unique<FakeRandom>();
    random = r.get();
    auto p = std::make_unique<FakePrompts>();
    prompts = p.get();
    auto s = std::make_unique<FakeSound>(clock);
    sound = s.get();
    auto b = std::make_unique<FakeBeeper>();
    beeper = b.get();
    auto h = std::make_unique<FakeHelp>();
    help = h.get();
    services.clock = std::move(c);
    services.random = std::move(r);
    services.prompts = std::move(p);
    services.sound = std::move(s);
    services.beeper = std::move(b);
    services.help = std::move(h);
}

GameFixture::GameFixture(bool with_build_data)
    : clock(*FakeServices::clock), random(*FakeServices::random), prompts(*FakeServices::prompts),
      sound(*FakeServices::sound), beeper(*FakeServices::beeper), help(*FakeServices::help) {
    reset_shared_state();
    shared().Data_Dir = data_dir();
    if (with_build_data) {
        // Hard links (or copies where links cannot be made): a write through the program replaces
        // the directory entry, never the build's own file.
        const QDir build(build_data_dir());
        for (const QString& name : build.entryList(QDir::Files)) {
            // What a game played in the build's folder leaves there is no data of the build: the
            // round history (written in place, never replaced) and the chosen table size.
            if (name.startsWith(QLatin1String("history.sqlite"), Qt::CaseInsensitive) ||
                name.compare(QLatin1String("jackvale.prefs"), Qt::CaseInsensitive) == 0)
                continue;
            const QByteArray from = QFile::encodeName(build.absoluteFilePath(name));
            const QByteArray to = QFile::encodeName(dir_.filePath(name));
            if (::link(from.constData(), to.constData()) != 0)
                QFile::copy(build.absoluteFilePath(name), dir_.filePath(name));
        }
    }
    previous_ = install_services(std::move(FakeServices::services));
}

GameFixture::~GameFixture() {
    // Windows left open by the test go before the services they use. A window's menus and
    // dialogs (and a table's message window) are top-level widgets too and go with it, so each
    // is deleted only if still there.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    install_services(std::move(previous_));
    reset_shared_state();
}

QString GameFixture::data_dir() const {
    return dir_.path() + QDir::separator();
}

void GameFixture::write_file(const QString& name, const QByteArray& bytes) const {
    QFile::remove(dir_.filePath(name));
    QFile f(dir_.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray GameFixture::read_file(const QString& name) const {
    QFile f(dir_.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GameFixture::remove_file(const QString& name) const {
    QFile::remove(dir_.filePath(name));
}

QString build_data_dir() {
    return QStringLiteral(JKV_BUILD_DATA_DIR) + QDir::separator();
}

} // namespace jkv::testing
