// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_table.h"
#include "shell/single_instance.h"
#include "shell/table_registry.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <gtest/gtest.h>

using jkv::SingleInstance;

namespace {

// A later start runs on another thread, as another process would, while this one's event loop
// answers it.
SingleInstance::Role later_start(const QString& key, const QString& runtime, const QString& table,
                                 QString* problem = nullptr) {
    // std::launch::async is needed: a deferred launch would never report ready to wait_for, and
    // the loop below would spin for ever. The lambda may hold references to the parameters because
    // role.get() is reached before they go out of scope.
    auto role = std::async(std::launch::async, [&] {
        SingleInstance later(key, runtime);
        const SingleInstance::Role r = later.claim(table, 2000);
        if (problem)
            *problem = later.problem();
        return r;
    });
    // Calling get() straight away would block the thread whose event loop has to answer the claim,
    // so events are pumped until the result is there.
    while (role.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QApplication::processEvents();
    return role.get();
}

TEST(SingleInstance, ALaterStartHandsItsTableToTheFirstAndEnds) {
    QTemporaryDir runtime;
    SingleInstance first(QStringLiteral("/games/a/"), runtime.path());
    ASSERT_EQ(first.claim(QString()), SingleInstance::Role::First) << first.problem().toStdString();
    // The spy records signals from its construction on, so it has to be in place before the first
    // later start.
    QSignalSpy asked(&first, &SingleInstance::requested);
    QString problem;
    EXPECT_EQ(later_start("/games/a/", runtime.path(), "form40", &problem),
              SingleInstance::Role::Handed);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(later_start("/games/a/", runtime.path(), ""), SingleInstance::Role::Handed);
    // The later starts may have their answer before both signals have arrived here, so the count
    // is waited for, not read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2; }, 1000));
    EXPECT_EQ(asked[0][0].toString(), "form40");
    EXPECT_EQ(asked[1][0].toString(), "");

    // Another set of files is another game.
    SingleInstance other(QStringLiteral("/games/b/"), runtime.path());
    EXPECT_EQ(other.claim(QString()), SingleInstance::Role::First);
    // The key goes into the socket's path, so two keys can share one runtime folder and both be
    // First.
    EXPECT_NE(other.socket_path(), first.socket_path());
}

TEST(SingleInstance, ASocketLeftByACopyThatDiedIsTakenOver) {
    QTemporaryDir runtime;
    QString path;
    {
        // This object claims nothing. It is built to learn the path, which the same key and folder
        // give again for the next one.
        SingleInstance gone(QStringLiteral("key"), runtime.path());
        path = gone.socket_path();
    }
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly)); // in the socket's place, nobody listening
    stale.close();
    SingleInstance next(QStringLiteral("key"), runtime.path());
    // Nothing answers at the path, so the claim must clear the file away and end as First, not as
    // Handed or Alone.
    EXPECT_EQ(next.claim(QString(), 500), SingleInstance::Role::First)
        << next.problem().toStdString();
}

TEST(SingleInstance, WithoutAUsableFolderTheProgramRunsAlone) {
    SingleInstance alone(QStringLiteral("key"), QStringLiteral("/nonexistent/jackvale-runtime"));
    EXPECT_EQ(alone.claim(QString(), 200), SingleInstance::Role::Alone);
    EXPECT_FALSE(alone.problem().isEmpty());
}

TEST(SingleInstance, TheRunningTableGoesOverToTheAskedOneOrComesToTheFront) {
    jkv::testing::GameFixture fx;
    jkv::testing::register_fake_tables();
    ASSERT_NE(jkv::show_table(QStringLiteral("form10"), fx.player), nullptr);
    jkv::testing::FakeTable* table = jkv::testing::open_table("form10");
    ASSERT_NE(table, nullptr);
    // No name, the open table's own name and the unregistered form99 each bring the table to the
    // front, so the count runs 1, 2, 3. Form50 is another table that can be opened, and it alone
    // ends up in switched_to.
    jkv::answer_later_start(QString());
    EXPECT_EQ(table->brought_to_front, 1);
    EXPECT_TRUE(table->switched_to.isEmpty());
    jkv::answer_later_start(QStringLiteral("form10"));
    EXPECT_EQ(table->brought_to_front, 2);
    jkv::answer_later_start(QStringLiteral("form99"));
    EXPECT_EQ(table->brought_to_front, 3);
    jkv::answer_later_start(QStringLiteral("form50"));
    EXPECT_EQ(table->switched_to, QStringList{"form50"});
    table->close();
}

} // namespace
