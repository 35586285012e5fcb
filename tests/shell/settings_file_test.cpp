// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "support/game_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using jkv::shared;
using jkv::testing::GameFixture;

namespace {

// Runs the settings reader and writer against a real jkv.INI in the data folder of a GameFixture.
// Reading puts values into shared(), returns the start table's identifier and adds a message for
// each step that failed; writing takes its values from shared() and the identifier from its
// argument. Most tests place a file, often kSample with one line swapped by with_line, then preset
// shared() so that a kept value can be told from a read one, and only then read. The later tests
// put links, FIFOs, folders and leftover temporary files in the way.
const QByteArray kSample = "form10\r\n"
                           "Volume =  5 \r\n"
                           "Speed =  5 \r\n"
                           "Pitch =  5 \r\n"
                           "Sound Active = -1 \r\n"
                           "Use Auto Bet = -1 \r\n"
                           "Auto Bet Dollar = 25\r\n"
                           "Auto Deal Use =  1 \r\n"
                           "Bet On Player =  1 \r\n"
                           "Bet On Banker =  0 \r\n"
                           "Bet On Tie =  1 \r\n"
                           "Control Panel Visible = -1 \r\n"
                           "Card Scoring =  1 \r\n"
                           "Poker Buttons Visible =  0 \r\n"
                           "Cardback =  6 \r\n";

// Line n is 1-based and must exist. Splitting at the line feeds leaves a carriage return on the
// end of each piece, so the new line needs its own; the empty piece after the last line feed makes
// the join end the text as before.
QByteArray with_line(QByteArray text, int n, const QByteArray& line) {
    QList<QByteArray> lines = text.split('\n');
    lines[n - 1] = line + "\r";
    return lines.join('\n');
}

// Qt matches name filters without regard to case unless told otherwise, so the pattern finds
// jkv.INI and JKV.ini alike, and a second file made under another spelling would show up in the
// list.
QStringList settings_files(const GameFixture& fx) {
    return QDir(fx.data_dir()).entryList({QStringLiteral("*.ini")}, QDir::Files);
}

// Makes writes beyond a few bytes fail (EFBIG), whoever runs the test, for as long as it lives.
class TinyFileLimit {
  public:
    // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default;
    // once ignored, an oversized write returns an error instead. Only the soft limit goes down to
    // 16 bytes, since an ordinary process could not raise a lowered hard limit again.
    TinyFileLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved_;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Undone in reverse: the limit is lifted while the signal is still ignored, so no write can
    // meet both the small limit and the default handler.
    ~TinyFileLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }

  private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

} // namespace

TEST(SettingsFileOnDisk, ReadsEveryLineByPosition) {
    GameFixture fx;
    fx.write_file("jkv.INI", kSample);
    QStringList failures;
    EXPECT_EQ(jkv::read_settings(&failures), "form10");
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(shared().Volume, 5);
    EXPECT_TRUE(shared().Use_Auto_Bet);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "25");
    EXPECT_TRUE(shared().Auto_Deal_Use);
    EXPECT_TRUE(shared().Bet_On_Tie);
    EXPECT_TRUE(shared().Control_Panel_Visible);
    EXPECT_FALSE(shared().Poker_Buttons_Visible);
    EXPECT_EQ(shared().Cardback, 6);
}

// A line without an equals sign is read whole, and text with no number in front counts as 0 rather
// than as a failure. In "Speed = 7 = 8" the text after the first sign is " 7 = 8", which gives 7.
// Halves go to the even neighbour: 3.5 becomes 4 and 2.5 becomes 2.
TEST(SettingsFileOnDisk, ValuesAreTheLeadingNumberAfterTheFirstEquals) {
    struct Case {
        int line;
        QByteArray text;
        int jkv::Settings::*field;
        int expected;
    } cases[] = {
        {3, "Speed=7", &jkv::Settings::Speed, 7},
        {3, "7", &jkv::Settings::Speed, 7},
        {3, "abc", &jkv::Settings::Speed, 0},
        {3, "Speed = 7 = 8", &jkv::Settings::Speed, 7},
        {4, "Pitch = 3.5", &jkv::Settings::Pitch, 4},
        {15, "Cardback = 2.5 and more", &jkv::Settings::Cardback, 2},
    };
    for (const auto& c : cases) {
        GameFixture fx;
        fx.write_file("jkv.INI", with_line(kSample, c.line, c.text));
        QStringList failures;
        jkv::read_settings(&failures);
        EXPECT_EQ(shared().*(c.field), c.expected) << c.text.constData();
        EXPECT_TRUE(failures.isEmpty()) << c.text.constData();
    }
}

// The amount is kept as text, yet it passes through a number on the way in: 25.6 rounds to 26 and
// is stored as "26".
TEST(SettingsFileOnDisk, AnAmountOf25Point6IsReadBackAs26) {
    GameFixture fx;
    fx.write_file("jkv.INI", with_line(kSample, 7, "Auto Bet Dollar = 25.6"));
    jkv::read_settings(nullptr);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "26");
}

TEST(SettingsFileOnDisk, WritesFixedLinesEndedByCrLf) {
    GameFixture fx;
    fx.write_file("jkv.INI", kSample);
    jkv::read_settings(nullptr);
    QString error;
    ASSERT_TRUE(jkv::write_settings_file("form50", &error)) << error.toStdString();
    // The values came from kSample, so apart from the identifier the output must match it byte for
    // byte, blanks around the numbers included.
    EXPECT_EQ(fx.read_file("jkv.INI"), with_line(kSample, 1, "form50"));
    EXPECT_EQ(fx.read_file("jkv.INI").count("\r\n"), 15);
    // Equal counts of line feeds and CRLF pairs mean that no line ends in a bare line feed.
    EXPECT_EQ(fx.read_file("jkv.INI").count('\n'), 15);
}

TEST(SettingsFileOnDisk, TwoWritesLeaveOnlyTheLastTablesIdentifier) {
    GameFixture fx;
    ASSERT_TRUE(jkv::write_settings_file("form10", nullptr));
    ASSERT_TRUE(jkv::write_settings_file("form40", nullptr));
    EXPECT_TRUE(fx.read_file("jkv.INI").startsWith("form40\r\nVolume = "));
    // A single "form" shows that the second write replaced the first one's text instead of adding
    // to it.
    EXPECT_EQ(fx.read_file("jkv.INI").count("form"), 1);
    EXPECT_EQ(jkv::read_settings(nullptr), "form40");
}

TEST(SettingsFileOnDisk, AMissingFileFailsTheOpeningAndEveryLineAndChangesNothing) {
    GameFixture fx;
    fx.remove_file("jkv.INI");
    shared().Volume = 3;
    shared().Auto_Bet_Dollar = "10";
    QStringList failures;
    EXPECT_EQ(jkv::read_settings(&failures), "");
    // One message for the opening and one for each of the fifteen lines. The size is asserted
    // because failures[0] is read next.
    ASSERT_EQ(failures.size(), 16);
    EXPECT_TRUE(failures[0].contains("could not be opened")) << failures[0].toStdString();
    for (const QString& f : failures)
        EXPECT_TRUE(f.contains(fx.data_dir() + "jkv.INI")) << f.toStdString();
    EXPECT_EQ(shared().Volume, 3);
    EXPECT_EQ(shared().Auto_Bet_Dollar, "10");
}

// A damaged line costs at most its own value: the identifier and the other fields are still read.
// The binary case gives its length, 14, because the bytes contain a zero at which a plain C string
// would end.
TEST(SettingsFileOnDisk, DamagedLinesFailOneByOneAndKeepTheirValues) {
    struct Case {
        const char* what;
        int line;
        QByteArray text;
        int failures;
    } cases[] = {
        {"binary bytes read as no number", 2, QByteArray("Volume = \xff\xfe\x00\x01\x02", 14), 0},
        {"a very long line", 3, QByteArray(300000, '9'), 1},
        {"a number too large for any field", 4, "Pitch = 99999999999999999999", 1},
        {"an exponent past every range", 15, "Cardback = 1e400", 1},
        {"a negative volume", 2, "Volume = -3", 1},
        {"a negative amount", 7, "Auto Bet Dollar = -25", 1},
        {"a card back that does not exist", 15, "Cardback = 8", 1},
    };
    for (const auto& c : cases) {
        GameFixture fx;
        fx.write_file("jkv.INI", with_line(kSample, c.line, c.text));
        // These presets differ from the numbers in kSample, so each check below can tell a kept
        // value (Volume 2) from one read from the file (Volume 5).
        shared().Volume = 2;
        shared().Speed = 2;
        shared().Pitch = 2;
        shared().Auto_Bet_Dollar = "10";
        shared().Cardback = 1;
        QStringList failures;
        EXPECT_EQ(jkv::read_settings(&failures), "form10") << c.what;
        EXPECT_EQ(failures.size(), c.failures) << c.what;
        const bool volume_damaged = c.line == 2 && c.failures == 1;
        EXPECT_EQ(shared().Volume, c.line == 2 ? (volume_damaged ? 2 : 0) : 5) << c.what;
        EXPECT_EQ(shared().Speed, c.line == 3 ? 2 : 5) << c.what;
        EXPECT_EQ(shared().Pitch, c.line == 4 ? 2 : 5) << c.what;
        EXPECT_EQ(shared().Auto_Bet_Dollar, c.line == 7 ? "10" : "25") << c.what;
        EXPECT_EQ(shared().Cardback, c.line == 15 ? 1 : 6) << c.what;
    }
}

TEST(SettingsFileOnDisk, ABinaryFileIsReadWithoutHarm) {
    GameFixture fx;
    QByteArray junk;
    // The factor is odd, so any 256 bytes in a row hold each byte value once, carriage returns,
    // line feeds and zeros among them.
    for (int i = 0; i < 5000; ++i)
        junk.append(static_cast<char>((i * 7919) % 256));
    fx.write_file("jkv.INI", junk);
    QStringList failures;
    jkv::read_settings(&failures);
    // The file does open, so only its fifteen lines can fail; the sixteenth message belongs to an
    // opening that did not work.
    EXPECT_LE(failures.size(), 15);
    for (int v : {shared().Volume, shared().Speed, shared().Pitch})
        EXPECT_TRUE(v >= 0 && v <= 9);
}

TEST(SettingsFileOnDisk, AFailedWriteLeavesTheOldFileWholeAndSaysWhere) {
    GameFixture fx;
    fx.write_file("jkv.INI", kSample);
    QString error;
    {
        // The limit holds for the whole process, so its scope covers just the write and ends
        // before the files are looked at.
        TinyFileLimit limit;
        EXPECT_FALSE(jkv::write_settings_file("form50", &error));
    }
    EXPECT_TRUE(error.contains(fx.data_dir() + "jkv.INI")) << error.toStdString();
    EXPECT_EQ(fx.read_file("jkv.INI"), kSample);
    EXPECT_EQ(settings_files(fx), QStringList{"jkv.INI"});
}

TEST(SettingsFileOnDisk, AReadOnlyDirectoryRefusesTheWriteAndKeepsTheOldFile) {
    // Permission bits do not stop the superuser, so the write would succeed and the test would
    // prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only directories";
    GameFixture fx;
    fx.write_file("jkv.INI", kSample);
    QFile::setPermissions(fx.data_dir(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    // The result is kept until the folder's permissions are back, so that a failed check cannot
    // leave the folder closed to writing.
    const bool written = jkv::write_settings_file("form50", &error);
    QFile::setPermissions(fx.data_dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fx.read_file("jkv.INI"), kSample);
}

TEST(SettingsFileOnDisk, CrLfLfAndCrLineEndsReadAlike) {
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        GameFixture fx;
        QByteArray text = kSample;
        text.replace("\r\n", end);
        fx.write_file("jkv.INI", text);
        QStringList failures;
        EXPECT_EQ(jkv::read_settings(&failures), "form10");
        EXPECT_TRUE(failures.isEmpty());
        EXPECT_EQ(shared().Cardback, 6);
        EXPECT_EQ(shared().Auto_Bet_Dollar, "25");
    }
}

TEST(SettingsFileOnDisk, AFileNamedInOtherLettersIsFoundAndReplacedUnderItsName) {
    GameFixture fx;
    fx.remove_file("jkv.INI");
    fx.write_file("JKV.ini", with_line(kSample, 1, "form30"));
    EXPECT_EQ(jkv::read_settings(nullptr), "form30");
    // The writer takes over the spelling it finds on disk; creating jkv.INI beside JKV.ini would
    // leave two settings files to choose from.
    ASSERT_TRUE(jkv::write_settings_file("form1", nullptr));
    EXPECT_EQ(settings_files(fx), QStringList{"JKV.ini"});
    EXPECT_TRUE(fx.read_file("JKV.ini").startsWith("form1\r\n"));
}

TEST(SettingsFileOnDisk, LineBreaksInsideAValueNeverShiftTheLines) {
    GameFixture fx;
    shared().Auto_Bet_Dollar = "25\r\nform10";
    shared().Cardback = 3;
    ASSERT_TRUE(jkv::write_settings_file("form1", nullptr));
    EXPECT_EQ(fx.read_file("jkv.INI").count("\r\n"), 15);
    // Cleared first, so that the 3 checked below can only have come from the file.
    shared().Cardback = 0;
    jkv::read_settings(nullptr);
    EXPECT_EQ(shared().Cardback, 3);
}

TEST(SettingsFileOnDisk, TheFixturesCopyIsWrittenNeverTheBuildsFile) {
    // An unreadable file gives an empty array here, which the assertion below rejects; otherwise
    // two failed reads could pass for an unchanged file.
    const QByteArray before = [] {
        QFile f(jkv::testing::build_data_dir() + "jkv.INI");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    {
        GameFixture fx;
        // Writes go through a link to an ordinary file, so a linked copy would pass them on to the
        // build's own file.
        EXPECT_FALSE(QFileInfo(fx.data_dir() + "jkv.INI").isSymLink());
        ASSERT_TRUE(jkv::write_settings_file("form30", nullptr));
    }
    QFile f(jkv::testing::build_data_dir() + "jkv.INI");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

namespace {
// Uses lstat, which looks at the path itself: a link that leads to a FIFO does not count as one.
bool is_fifo(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}
// mkfifo fails when the path is already taken, so callers remove what is there first.
bool make_fifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
} // namespace

TEST(SettingsFileOnDisk, AFifoIsNotReadAndDoesNotHangTheStart) {
    GameFixture fx;
    fx.remove_file("jkv.INI");
    const QString fifo = fx.data_dir() + "jkv.INI";
    ASSERT_TRUE(make_fifo(fifo));
    shared().Volume = 3;
    QStringList failures;
    // Opening a FIFO for reading normally waits for a writer, so the read runs on a thread of its
    // own and the test can give up after ten seconds. The async policy is needed, as a deferred
    // call would not start until asked for.
    auto reading = std::async(std::launch::async, [&] { return jkv::read_settings(&failures); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Lets the blocked reader go: a writer that comes and goes ends its wait.
        ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
        // The thread uses failures by reference, so it must have finished before FAIL returns and
        // the locals go.
        reading.wait();
        FAIL() << "reading the settings waited on the FIFO";
    }
    EXPECT_EQ(reading.get(), "");
    ASSERT_EQ(failures.size(), 16);
    EXPECT_TRUE(failures[0].contains("not an ordinary file")) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(fifo)) << failures[0].toStdString();
    EXPECT_EQ(shared().Volume, 3);
}

// A link to an ordinary file (a dotfiles folder) is written through; anything else it leads to
// (nothing at all included), or a special file in the settings file's own place, is refused with
// a message naming the path.
TEST(SettingsFileOnDisk, OnlyAnOrdinaryFileIsReplacedThroughALink) {
    GameFixture fx;
    QTemporaryDir elsewhere;
    const QString settings = fx.data_dir() + "jkv.INI";

    const QString kept = elsewhere.path() + "/jkv.INI";
    QFile::remove(settings);
    ASSERT_TRUE(QFile::link(kept, settings));
    // First stage: the link leads to nothing. The message has to name both ends, the link and its
    // missing target.
    QString dangling;
    EXPECT_FALSE(jkv::write_settings_file("form10", &dangling));
    EXPECT_TRUE(dangling.contains(settings) && dangling.contains(kept)) << dangling.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kept)); // nothing made where the link points
    EXPECT_TRUE(QFileInfo(settings).isSymLink());

    {
        QFile target(kept);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("form50\r\n");
    }
    ASSERT_TRUE(jkv::write_settings_file("form10", nullptr));
    // The second write shows that the first left the link in place and can be repeated through it.
    ASSERT_TRUE(jkv::write_settings_file("form40", nullptr));
    EXPECT_TRUE(QFileInfo(settings).isSymLink());
    EXPECT_EQ(QFileInfo(settings).symLinkTarget(), kept);
    EXPECT_TRUE(fx.read_file("jkv.INI").startsWith("form40\r\n"));

    const QString fifo = elsewhere.path() + "/device";
    ASSERT_TRUE(make_fifo(fifo));
    QFile::remove(settings);
    ASSERT_TRUE(QFile::link(fifo, settings));
    QString error;
    EXPECT_FALSE(jkv::write_settings_file("form10", &error));
    EXPECT_TRUE(error.contains(settings)) << error.toStdString();
    EXPECT_TRUE(error.contains(fifo)) << error.toStdString();
    EXPECT_TRUE(is_fifo(fifo));
    EXPECT_TRUE(QFileInfo(settings).isSymLink());

    QFile::remove(settings);
    ASSERT_TRUE(make_fifo(settings));
    // The previous message also held the settings path, so a leftover text would satisfy the check
    // below.
    error.clear();
    EXPECT_FALSE(jkv::write_settings_file("form10", &error));
    EXPECT_TRUE(error.contains(settings)) << error.toStdString();
    EXPECT_TRUE(is_fifo(settings));

    QFile::remove(settings);
    ASSERT_TRUE(QDir(fx.data_dir()).mkdir("jkv.INI"));
    EXPECT_FALSE(jkv::write_settings_file("form10", &error));
    EXPECT_TRUE(QFileInfo(settings).isDir());
    // Temporary files are named after the settings file with a further suffix; none may remain
    // from the refused writes above.
    EXPECT_EQ(QDir(fx.data_dir()).entryList({"jkv.INI.*"}, QDir::AllEntries), QStringList{});
}

TEST(SettingsFileOnDisk, WhatAnInterruptedWriteLeftIsRemovedAtTheNextRead) {
    GameFixture fx;
    fx.write_file("jkv.INI", kSample);
    // A leftover is the name of a file the program writes, in any mix of case, then a dot and
    // exactly six letters or digits.
    const QStringList stale = {"jkv.INI.Ab12Cd", "JKV.ini.zz99ZZ", "CARDBACK.BMP.x1Y2z3",
                               "shoe.bmp.QwErTy"};
    // Each of these misses the pattern by one thing: three characters, seven characters, a hyphen,
    // another extension, or a picture name that is not cleaned up.
    const QStringList others = {"jkv.INI.bak", "jkv.INI.Ab12Cd7", "jkv.INI.Ab-2Cd",
                                "jkv.INX.Ab12Cd", "startup.bmp.Ab12Cd"};
    for (const QString& name : stale + others)
        fx.write_file(name, "form50\r\n");
    // Link00 fits the pattern with its six characters, so being a link is all that keeps it from
    // removal.
    const QString linked = fx.data_dir() + "jkv.INI.Link00";
    ASSERT_TRUE(QFile::link(fx.data_dir() + "jkv.INI", linked));

    QStringList failures;
    EXPECT_EQ(jkv::read_settings(&failures), "form10");
    EXPECT_TRUE(failures.isEmpty());
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(fx.data_dir() + name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(fx.data_dir() + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(linked).isSymLink()); // a link is nobody's temporary file
    EXPECT_EQ(fx.read_file("jkv.INI"), kSample);
}
