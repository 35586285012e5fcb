// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_table.h"
#include "shell/data_files.h"
#include "shell/data_folders.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "shell/termination.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using jkv::DataFolders;
using jkv::shared;
using jkv::testing::GameFixture;
using jkv::testing::open_table;

namespace {

// Checks which folders the game reads from and writes to: first by calling choose_data_folders
// directly, then through single file reads and writes, then through whole program starts. Tree
// supplies scratch folders; InstalledFolders and InstalledStart build an installed game on it and
// snapshot the installed files, so that a test can show they were left unchanged. Environment
// variables and the current directory belong to the whole process, so whatever changes them has to
// put them back. The last test follows a termination signal through to the closed table and its
// written settings.
const QByteArray kDefaults = "form10\r\nVolume =  5 \r\nSpeed =  5 \r\nPitch =  5 \r\n"
                             "Sound Active = -1 \r\nUse Auto Bet =  0 \r\nAuto Bet Dollar = 25\r\n"
                             "Auto Deal Use =  0 \r\nBet On Player =  1 \r\nBet On Banker =  0 \r\n"
                             "Bet On Tie =  0 \r\nControl Panel Visible = -1 \r\n"
                             "Card Scoring =  1 \r\nPoker Buttons Visible =  1 \r\n"
                             "Cardback =  0 \r\n";

// A scratch tree: folders made on demand under one temporary root, named relative to it.
class Tree {
  public:
    // Makes the folder with its parents and returns its absolute path ending in a separator, the
    // form in which the tests compare folders.
    QString dir(const QString& relative) const {
        QDir().mkpath(root_.filePath(relative));
        return root_.filePath(relative) + QLatin1Char('/');
    }
    // The absolute path of a folder without making it, ending in a separator.
    QString path(const QString& relative) const {
        return root_.filePath(relative) + QLatin1Char('/');
    }
    // Makes the parent folders first, then replaces any earlier content. A failed assertion leaves
    // only this helper; the calling test is marked as failed but runs on.
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(root_.filePath(relative)).path());
        QFile f(root_.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as empty bytes, just like an empty one; use exists() where the
    // difference matters.
    QByteArray read(const QString& relative) const {
        QFile f(root_.filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& relative) const {
        return QFileInfo::exists(root_.filePath(relative));
    }
    // Every file under the folder with its bytes.
    std::map<QString, QByteArray> files(const QString& relative) const {
        // Keyed by path, so two snapshots compare equal whatever order the directory is walked in.
        // Hidden files are included, but a newly made empty folder does not show.
        std::map<QString, QByteArray> all;
        QDirIterator it(root_.filePath(relative), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile file(f);
            // An unreadable file still gets an entry, so it is not mistaken for an absent one.
            all[f] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
        }
        return all;
    }

  private:
    // Deletes the whole tree when destroyed.
    QTemporaryDir root_;
};

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, QString>> values) {
    // Starts empty, not as a copy of the process's environment, so the machine's own HOME or XDG
    // variables cannot influence a case.
    QProcessEnvironment e;
    for (const auto& [name, value] : values)
        e.insert(QString::fromLatin1(name), value);
    return e;
}

TEST(ChooseDataFolders, TheChosenFolderElseTheInstalledAndThePlayersNeverTheCurrentOne) {
    Tree t;
    const QString home = t.dir("home");
    const QString installed = t.dir("usr/share/jackvale");
    t.write("usr/share/jackvale/jkv.INI", kDefaults);
    t.write("usr/share/jackvale/startup.bmp", "BM");
    // The build folder has this picture but no jkv.INI, and is still expected to be chosen when
    // nothing is installed.
    t.write("build/data/STARTUP.BMP", "BM");
    const QString build = t.dir("build/data");
    const QString chosen = t.dir("chosen");
    // Exists but holds no files, which has to count as nothing installed.
    const QString empty_install = t.dir("empty_install");
    const QProcessEnvironment xdg = environment(
        {{"HOME", home}, {"XDG_CONFIG_HOME", t.path("cfg")}, {"XDG_DATA_HOME", t.path("share")}});
    // Without the XDG variables the player's folders fall back to .config and .local/share under
    // HOME.
    const QProcessEnvironment home_only = environment({{"HOME", home}});
    // Relative XDG paths are to be ignored, so this environment must give the same folders as HOME
    // alone.
    const QProcessEnvironment relative =
        environment({{"HOME", home}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "share"}});
    const DataFolders in_xdg{installed, t.path("cfg/jackvale"), t.path("share/jackvale")};
    const DataFolders under_home{installed, home + ".config/jackvale/",
                                 home + ".local/share/jackvale/"};

    struct Case {
        const char* what;
        QString chosen;
        QString installed;
        QString build;
        QProcessEnvironment environment;
        DataFolders expected;
    } cases[] = {
        {"a chosen folder", chosen, installed, build, xdg, {chosen, "", ""}},
        {"a chosen folder without its separator",
         t.path("chosen").chopped(1),
         installed,
         build,
         xdg,
         {chosen, "", ""}},
        {"a chosen folder, nothing installed", chosen, empty_install, build, xdg, {chosen, "", ""}},
        {"installed", "", installed, build, xdg, in_xdg},
        {"installed, no XDG variables", "", installed, "", home_only, under_home},
        {"installed, relative XDG variables", "", installed, "", relative, under_home},
        {"nothing installed, run from the build", "", empty_install, build, xdg, {build, "", ""}},
        {"nothing installed, no build data",
         "",
         t.path("missing"),
         t.path("missing-build"),
         xdg,
         {t.path("missing"), t.path("cfg/jackvale"), t.path("share/jackvale")}},
    };
    // The current folder holds data files and must not matter.
    const QString saved = QDir::currentPath();
    t.write("current/jkv.INI", kDefaults);
    // Set to a folder with a settings file in it, so a lookup that wrongly tried the current
    // folder would find something there.
    QDir::setCurrent(t.dir("current"));
    for (const Case& c : cases) {
        const DataFolders f =
            jkv::choose_data_folders(c.chosen, c.installed, c.build, c.environment);
        EXPECT_EQ(f.data, c.expected.data) << c.what;
        EXPECT_EQ(f.settings, c.expected.settings) << c.what;
        EXPECT_EQ(f.pictures, c.expected.pictures) << c.what;
        // A chosen folder or the build's data serves for everything and leaves the other two paths
        // empty; only the installed layout fills them in.
        EXPECT_EQ(f.installed(), !c.expected.settings.isEmpty()) << c.what;
    }
    // Has to come before the tree is deleted, or later tests would run in a directory that no
    // longer exists.
    QDir::setCurrent(saved);
}

// Installed folders in use: the installed data, a config and a pictures folder not yet made.
struct InstalledFolders {
    InstalledFolders() {
        t.write("installed/jkv.INI", kDefaults);
        t.write("installed/cardback.bmp", "installed back");
        t.write("installed/shoe.bmp", "installed shoe");
        t.write("installed/casino.html", "<html>");
        // The installed folder is made, but the player's two are only named, so that the tests can
        // show that a write creates them.
        jkv::use_data_folders({t.dir("installed"), t.path("config"), t.path("pictures")});
        before = t.files("installed");
    }
    // Built before the constructor's body runs, so the folders set there come after the fixture's
    // own set-up.
    GameFixture fx{false};
    Tree t;
    std::map<QString, QByteArray> before;
};

TEST(InstalledDataFiles, ThePlayersFolderIsReadFirstAndNothingElseIsLookedForThere) {
    InstalledFolders in;
    // Differs in letter case from the name asked for; the lookup must match it and return the name
    // as it stands on disk.
    in.t.write("pictures/CardBack.BMP", "player's back");
    in.t.write("config/JKV.ini", "form40\r\n");
    // This and the next file are decoys in the wrong folder: help comes only from the installed
    // folder, and settings are not looked for among the pictures.
    in.t.write("config/casino.html", "<html> not the help");
    in.t.write("pictures/jkv.INI", "not the settings");
    struct Case {
        const char* name;
        // A name found nowhere gives its path in the installed folder, so the caller still gets a
        // full path to try.
        QString expected;
    } cases[] = {
        {"cardback.bmp", in.t.path("pictures") + "CardBack.BMP"},
        {"shoe.bmp", in.t.path("installed") + "shoe.bmp"},
        {"jkv.INI", in.t.path("config") + "JKV.ini"},
        {"casino.html", in.t.path("installed") + "casino.html"},
        {"bigcheer.wav", in.t.path("installed") + "bigcheer.wav"}, // found nowhere
    };
    for (const Case& c : cases)
        EXPECT_EQ(jkv::data_file(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST(InstalledDataFiles, WritesGoIntoThePlayersFoldersWhichAreMadeAndNeverIntoTheInstalledOne) {
    InstalledFolders in;
    QString error;
    // The config folder does not exist yet, so this write also has to make it.
    ASSERT_TRUE(jkv::write_settings_file(QStringLiteral("form30"), &error)) << error.toStdString();
    EXPECT_TRUE(in.t.read("config/jkv.INI").startsWith("form30\r\n"));
    ASSERT_TRUE(jkv::write_data_file(QStringLiteral("CARDBACK.BMP"), "new back", &error));
    EXPECT_EQ(in.t.read("pictures/CARDBACK.BMP"), "new back");
    EXPECT_EQ(jkv::data_file(QStringLiteral("cardback.bmp")),
              in.t.path("pictures") + "CARDBACK.BMP");
    // A second write replaces the player's file whatever the case of its name.
    ASSERT_TRUE(jkv::write_data_file(QStringLiteral("cardback.bmp"), "newer back", &error));
    // Exactly one file, under its first name: on a case-sensitive file system a careless second
    // write would leave two cardbacks side by side.
    EXPECT_EQ(QDir(in.t.path("pictures")).entryList(QDir::Files), QStringList{"CARDBACK.BMP"});
    EXPECT_EQ(in.t.read("pictures/CARDBACK.BMP"), "newer back");
    // Compares names and bytes, so a changed, added or removed file would show.
    EXPECT_EQ(in.t.files("installed"), in.before);
}

TEST(InstalledDataFiles, ReadingTheSettingsFallsBackOnTheInstalledDefaults) {
    InstalledFolders in;
    QStringList failures;
    // The player has no settings file here, so the table name comes from the first line of the
    // installed one.
    EXPECT_EQ(jkv::read_settings(&failures), QStringLiteral("form10"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(shared().Cardback, 0);
}

// The program started from an empty directory as an installed game, the player's folders under a
// temporary HOME given by the environment.
class InstalledStart {
  public:
    // Saves the current directory and the three variables before changing them. The installed
    // snapshot is taken once the files are written, so later differences come from the program.
    InstalledStart() : saved_dir_(QDir::currentPath()) {
        jkv::testing::register_fake_tables();
        t.write("usr/share/jackvale/jkv.INI", kDefaults);
        QFile picture(jkv::testing::build_data_dir() + QStringLiteral("startup.bmp"));
        picture.open(QIODevice::ReadOnly);
        t.write("usr/share/jackvale/startup.bmp", picture.readAll());
        jkv::set_installed_data_dir(t.dir("usr/share/jackvale"));
        installed_before = t.files("usr");
        // An unset variable is stored as no value, which lets the destructor unset it again
        // instead of leaving it set but empty.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            saved_env_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                              ? std::optional(qgetenv(name))
                                              : std::nullopt);
        qputenv("HOME", QFile::encodeName(t.dir("home")));
        // With this unset, settings go under HOME, while pictures follow XDG_DATA_HOME; one start
        // thus exercises both the fallback and the variable.
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(t.path("xdg-data")));
        QDir::setCurrent(t.dir("empty"));
    }
    // Runs before the members are destroyed, so the process has left the scratch tree by the time
    // that tree is deleted.
    ~InstalledStart() {
        QDir::setCurrent(saved_dir_);
        for (const auto& [name, value] : saved_env_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        jkv::set_installed_data_dir(QString());
    }
    QString settings_path() const { return t.path("home/.config/jackvale") + "jkv.INI"; }

    GameFixture fx{false};
    Tree t;
    std::map<QString, QByteArray> installed_before;

  private:
    QString saved_dir_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_env_;
};

TEST(InstalledStart, TheFirstStartCopiesTheDefaultSettingsAndClosingWritesThePlayersFile) {
    InstalledStart s;
    ASSERT_TRUE(jkv::start_program({"form50"}));
    EXPECT_TRUE(s.fx.prompts.errors_shown.empty());
    EXPECT_EQ(shared().Data_Dir, s.t.path("usr/share/jackvale"));
    QFile copy(s.settings_path());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Still the plain defaults, beginning with form10 although form50 was asked for: the first
    // start copies the file and does not yet record the table.
    EXPECT_EQ(copy.readAll(), kDefaults);
    copy.close();

    jkv::testing::FakeTable* table = open_table("form50");
    ASSERT_NE(table, nullptr);
    // Closing the table is what writes the settings, so the file is opened afresh below and now
    // begins with form50.
    table->close();
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readLine(), "form50\r\n");
    EXPECT_EQ(s.t.files("usr"), s.installed_before);
    EXPECT_TRUE(QDir(s.t.path("empty")).isEmpty());
    EXPECT_FALSE(s.t.exists("xdg-data/jackvale")); // no picture written, no folder made
}

TEST(InstalledStart, StrayDataFilesInTheCurrentFolderAreNeitherReadNorWritten) {
    InstalledStart s;
    // Neither stray file has usable content, so reading one by mistake should show up as an error
    // or a wrong folder.
    s.t.write("empty/Jkv.ini", "x\n");
    s.t.write("empty/startup.bmp", "not a picture");
    const std::map<QString, QByteArray> stray = s.t.files("empty");
    ASSERT_TRUE(jkv::start_program({"form40"}));
    EXPECT_TRUE(s.fx.prompts.errors_shown.empty());
    EXPECT_EQ(shared().Data_Dir, s.t.path("usr/share/jackvale"));
    jkv::testing::FakeTable* table = open_table("form40");
    ASSERT_NE(table, nullptr);
    table->close();
    EXPECT_EQ(s.t.files("empty"), stray);
    EXPECT_EQ(s.t.files("usr"), s.installed_before);
    EXPECT_TRUE(s.t.read("home/.config/jackvale/jkv.INI").startsWith("form40\r\n"));
}

TEST(InstalledStart, ALaterStartKeepsThePlayersSettingsWhateverTheirLetterCase) {
    InstalledStart s;
    // The defaults with only the table changed. With no table on the command line, opening form40
    // proves that this file was read; the copy is needed because replace() alters the bytes in
    // place.
    s.t.write("home/.config/jackvale/JKV.ini", QByteArray(kDefaults).replace("form10", "form40"));
    ASSERT_TRUE(jkv::start_program({}));
    EXPECT_NE(open_table("form40"), nullptr);
    // A single file under its old name shows that the defaults were not copied in beside it as
    // jkv.INI.
    EXPECT_EQ(QDir(s.t.path("home/.config/jackvale")).entryList(QDir::Files),
              QStringList{"JKV.ini"});
    EXPECT_TRUE(s.fx.prompts.errors_shown.empty());
}

TEST(Termination, ClosesTheTableOnceStartUpIsOverAndTheSettingsAreWritten) {
    GameFixture fx;
    jkv::testing::register_fake_tables();
    // Must come before the signal is raised, since the default action of SIGTERM would end the
    // test program itself.
    jkv::close_windows_on_termination();
    ASSERT_NE(jkv::show_table(QStringLiteral("form40"), fx.player), nullptr);
    // Raised while closing is not yet allowed: the request has to be remembered, neither acted on
    // now nor lost.
    std::raise(SIGTERM);
    // Still starting: the table stays.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_NE(open_table("form40"), nullptr);
    // Lets the earlier request take effect without a second signal.
    jkv::termination_may_close_windows();
    // Stops as soon as the table has gone, and after five rounds in any case, so a table that
    // stays open fails the check below instead of hanging the test.
    for (int i = 0; i < 5 && open_table("form40"); ++i)
        QApplication::processEvents();
    EXPECT_EQ(open_table("form40"), nullptr);
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("form40\r\n"));

    // Once started, a termination closes the table at once.
    ASSERT_NE(jkv::show_table(QStringLiteral("form1"), fx.player), nullptr);
    // The permission given above still holds, so this time the signal alone is enough.
    std::raise(SIGTERM);
    for (int i = 0; i < 5 && open_table("form1"); ++i)
        QApplication::processEvents();
    EXPECT_EQ(open_table("form1"), nullptr);
    EXPECT_TRUE(fx.read_file(QStringLiteral("jkv.INI")).startsWith("form1\r\n"));
}

} // namespace
