// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_table.h"
#include "shell/data_folders.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "shell/termination.h"
#include "shell/twips.h"
#include "shell/welcome_window.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

using jkv::shared;
using jkv::testing::FakeTable;
using jkv::testing::GameFixture;
using jkv::testing::open_table;

namespace {

// The first line names the table to open, and the others hold one setting each. Several tests cut
// this text at its first line feed to put another first line before the same settings, so the
// identifier must stay on a line of its own.
const QByteArray kSettings =
    "form50\r\nVolume =  5 \r\nSpeed =  5 \r\nPitch =  5 \r\n"
    "Sound Active =  0 \r\nUse Auto Bet =  0 \r\nAuto Bet Dollar = 25\r\n"
    "Auto Deal Use =  0 \r\nBet On Player =  1 \r\nBet On Banker =  0 \r\n"
    "Bet On Tie =  0 \r\nControl Panel Visible = -1 \r\nCard Scoring =  1 \r\n"
    "Poker Buttons Visible =  1 \r\nCardback =  0 \r\n";

// The picture has the size of the welcome window's picture label, 639 by 218. It is made in
// memory, so the tests need no image file of their own.
QByteArray bmp_picture() {
    QImage image(639, 218, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The program starts in its data directory: the test's own.
class InDataDirectory {
  public:
    // The old directory is remembered in the initialiser, before the body changes it. The current
    // directory and the chosen data directory belong to the whole process, so both are set here
    // and both put back by the destructor; otherwise the next test would start in this one's
    // folder.
    explicit InDataDirectory(const GameFixture& fx) : saved_(QDir::currentPath()) {
        QDir::setCurrent(fx.data_dir());
        jkv::set_chosen_data_dir(fx.data_dir());
    }
    ~InDataDirectory() {
        QDir::setCurrent(saved_);
        jkv::set_chosen_data_dir(QString());
    }

  private:
    QString saved_;
};

// Watches the welcome window: whether it showed, where, and every step of its slides.
class WelcomeWatch : public QObject {
  public:
    // start_program() builds the welcome window itself and hands out no pointer to it. A filter on
    // the application sees the events of every object, so the window can be caught as soon as it
    // gets one.
    WelcomeWatch() { qApp->installEventFilter(this); }
    ~WelcomeWatch() override { qApp->removeEventFilter(this); }

    struct Step {
        QString line;
        int copy;
        int top;
        int y;               // the copy's pixel top right after the step
        bool events_between; // the previous step's posted event came through before this step
    };
    std::vector<Step> steps;
    bool shown = false;
    QRect shown_at;
    QString picture_shown;
    // The inner index is the number of the copy, 0 or 1, and the key is the label's object name,
    // the same name that the steps carry.
    std::map<QString, std::array<bool, 2>> visible_at_end; // copies still visible when closed
    std::map<QString, std::array<int, 2>> tops_at_end;

    bool made = false; // a welcome window was built at all

    // Works in three stages: the first Show of the welcome window connects record() to its moves,
    // User events count how often the event loop ran between moves, and Close takes the final
    // state of the labels. User events are swallowed; all others go on to their receivers.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::User) {
            ++delivered_;
            return true;
        }
        auto* welcome = qobject_cast<jkv::WelcomeWindow*>(watched);
        if (!welcome)
            return false;
        made = true;
        // Without the check on shown, a second Show would connect again and every step would be
        // recorded twice.
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            shown_at = welcome->geometry();
            connect(welcome, &jkv::WelcomeWindow::copy_moved, this,
                    [this](QLabel* copy, int top) { record(copy, top); });
        }
        // The labels have to be read here, before the close takes effect: once the window is
        // hidden isVisible() is false for all of them, and later the window is gone.
        if (event->type() == QEvent::Close) {
            for (const auto& [name, copies] :
                 {std::pair{QStringLiteral("Label1"), welcome->first_line},
                  std::pair{QStringLiteral("Label2"), welcome->second_line}}) {
                for (int k = 0; k < 2; ++k) {
                    visible_at_end[name][k] = copies[k]->isVisible();
                    tops_at_end[name][k] = welcome->top_of(copies[k]);
                }
            }
        }
        return false;
    }

  private:
    void record(QLabel* copy, int top) {
        // One event is posted after each step, so before the next one the deliveries must equal
        // the steps recorded. With 3 steps recorded and just 2 events delivered, the caller moved
        // on without letting events through and the step is marked false.
        const bool through = delivered_ == static_cast<int>(steps.size());
        steps.push_back(
            {copy->objectName(), copy->property("index").toInt(), top, copy->y(), through});
        // Qt takes ownership of a posted event and deletes it after delivery, so it must come from
        // new.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    int delivered_ = 0;
};

// The base is complete before in_dir asks it for the data directory, and the body then writes the
// settings and the picture there. On the way out in_dir goes first, so the process has left the
// directory before the base is taken down.
struct StartFixture : GameFixture {
    StartFixture() : in_dir(*this) {
        jkv::testing::register_fake_tables();
        write_file("jkv.INI", kSettings);
        write_file("startup.bmp", bmp_picture());
    }
    InDataDirectory in_dir;
};

// Labels and other child widgets are not top-level, so the count covers tables, the welcome window
// and loose windows. One means that a table stands alone; zero means that nothing is left on the
// screen.
int visible_windows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

} // namespace

TEST(StartProgram, ACommandLineIdentifierOpensThatTableAtOnceWithoutTheWelcome) {
    StartFixture fx;
    WelcomeWatch watch;
    EXPECT_TRUE(jkv::start_program({"form10"}));
    EXPECT_NE(open_table("form10"), nullptr);
    EXPECT_EQ(open_table("form50"), nullptr);
    EXPECT_FALSE(watch.shown);
    // Stronger than the line before: made is set by any event of a welcome window, even one that
    // was built but not shown.
    EXPECT_FALSE(watch.made);
    EXPECT_TRUE(watch.steps.empty());
    EXPECT_TRUE(fx.sound.started.empty()); // no theme
    EXPECT_TRUE(shared().Sound_Active);    // the wave-output test still decides
    EXPECT_EQ(visible_windows(), 1);
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
}

TEST(StartProgram, AnUnknownIdentifierOpensNoTableAndEndsTheProgram) {
    // The identifier must match exactly, capitals included, and be the sole argument. Two
    // arguments are refused even though each of them names a table.
    for (const QStringList& arguments :
         {QStringList{"form2"}, QStringList{"FORM10"}, QStringList{"form10", "form50"}}) {
        StartFixture fx;
        EXPECT_FALSE(jkv::start_program(arguments)) << arguments.join(' ').toStdString();
        EXPECT_EQ(visible_windows(), 0);
    }
}

TEST(StartProgram, WithoutArgumentsTheWelcomeRunsThenTheTableOfTheSettingsFileOpens) {
    StartFixture fx;
    WelcomeWatch watch;
    EXPECT_TRUE(jkv::start_program({}));
    EXPECT_TRUE(watch.shown);
    EXPECT_EQ(watch.shown_at.size(), QSize(640, 480));
    // On a screen of 1920 by 1080 the 640 by 480 window belongs at (640, 300).
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_EQ(watch.shown_at.topLeft(),
              QPoint((screen.width() - 640) / 2, (screen.height() - 480) / 2));
    ASSERT_NE(open_table("form50"), nullptr);
    EXPECT_EQ(visible_windows(), 1); // the welcome window is gone
    EXPECT_EQ(fx.sound.cue_names(), QStringList{"theme"});
    ASSERT_NE(open_table("form50")->player(), nullptr);
    // The bankroll is not among the stored settings: a start gives the player 10000 dollars.
    EXPECT_EQ(open_table("form50")->player()->bankroll.balance(), jkv::Money::dollars(10000));
    EXPECT_EQ(fx.random.reseeds, 1);
    EXPECT_EQ(shared().Data_Dir, fx.data_dir());
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
}

TEST(StartProgram, TheWelcomeLinesSlideInAlternatingStepsWithEventsBetween) {
    StartFixture fx;
    WelcomeWatch watch;
    jkv::start_program({});

    // The step counts follow from i running 1, 16, 31 and so on up to the distance. For 1700 that
    // is 1699 / 15 = 113 whole steps after the first, so 114; for 1500 it is 99 after the first,
    // so 100. Direction -1 moves a line up, +1 moves it down.
    struct Line {
        const char* name;
        int top0;
        int distance;
        int direction;
        int steps;
    } lines[] = {{"Label1", 2040, 1700, -1, 114}, {"Label2", 4440, 1500, +1, 100}};
    // Runs on across both lines, because the watch keeps one flat list: the 114 steps of Label1
    // come first, then the 100 of Label2.
    std::size_t at = 0;
    for (const Line& line : lines) {
        int c = 0;
        for (int i = 1; i <= line.distance; i += 15) {
            ++c;
            ASSERT_LT(at, watch.steps.size());
            const auto& s = watch.steps[at++];
            EXPECT_EQ(s.line, line.name);
            // Odd steps move copy 1 and even ones copy 0. For Label1, step 1 puts copy 1 at 2039
            // and step 2 puts copy 0 at 2024.
            EXPECT_EQ(s.copy, c % 2 == 0 ? 0 : 1) << line.name << " step " << c;
            EXPECT_EQ(s.top, line.top0 + line.direction * i);
            EXPECT_EQ(s.y, jkv::px(s.top));
            EXPECT_TRUE(s.events_between) << line.name << " step " << c;
        }
        EXPECT_EQ(c, line.steps);
        // Both counts are even: copy 0 moves last, ends at the last step's top and is hidden.
        EXPECT_FALSE(watch.visible_at_end[line.name][0]) << line.name;
        EXPECT_TRUE(watch.visible_at_end[line.name][1]) << line.name;
        // The i of the final step: 1 + 15 * 113 = 1696 for Label1 and 1 + 15 * 99 = 1486 for
        // Label2. Copy 1 made the step before it and so stands 15 short of that.
        const int last_i = 1 + 15 * (line.steps - 1);
        EXPECT_EQ(watch.tops_at_end[line.name][0], line.top0 + line.direction * last_i);
        EXPECT_EQ(watch.tops_at_end[line.name][1], line.top0 + line.direction * (last_i - 15));
    }
    EXPECT_EQ(at, watch.steps.size());
    // Each step is shown for one frame, events going on.
    int frames = 0;
    // Waits of other lengths or modes are left out, so the total must be exactly the steps of both
    // lines, 114 + 100 = 214.
    for (const auto& w : fx.clock.waits())
        frames += w.length == 8 && w.mode == jkv::testing::Pump::All ? 1 : 0;
    EXPECT_EQ(frames, 214);
    EXPECT_EQ(watch.tops_at_end["Label1"][0], 2040 - 1696);
    EXPECT_EQ(watch.tops_at_end["Label2"][0], 4440 + 1486);
}

TEST(StartProgram, TheWelcomeWindowIsLaidOutAsDrawn) {
    // Built directly, without start_program(), so the labels are seen in their state before any
    // slide: at their starting tops and hidden.
    jkv::WelcomeWindow w;
    EXPECT_EQ(w.objectName(), "Form3");
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(w.picture_label->geometry(), QRect(0, 136, 639, 218));
    // Each line exists twice and the slide moves the two copies in turn, so they must agree in
    // text, font, colours and place or the line would change its look from step to step.
    for (int k = 0; k < 2; ++k) {
        for (auto [label, text, size, top] :
             {std::tuple{w.first_line[k], "Welcome to Jackvale", 41, 2040},
              std::tuple{w.second_line[k], "the Casino Game for Windows!", 35, 4440}}) {
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(label->font().family(), "Liberation Serif");
            EXPECT_EQ(label->font().pointSize(), size);
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 128));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
            EXPECT_EQ(label->geometry().left(), 0);
            EXPECT_EQ(label->width(), jkv::px(9660));
            EXPECT_EQ(label->height(), label->sizeHint().height());
            EXPECT_EQ(w.top_of(label), top);
            EXPECT_TRUE(label->isHidden());
        }
    }
    // The lines start behind the picture and come out from under it.
    w.picture_label->raise();
    EXPECT_EQ(w.childAt(320, 140), w.picture_label);
}

TEST(StartProgram, AMissingSettingsFileShowsOneMessagePerFailedStepAndOpensNoTable) {
    StartFixture fx;
    fx.remove_file("jkv.INI");
    WelcomeWatch watch;
    EXPECT_FALSE(jkv::start_program({}));
    // The first failure does not end the reading: each failed step brings its own box, and each
    // box must name the file.
    EXPECT_EQ(fx.prompts.errors_shown.size(), 16u);
    for (const auto& e : fx.prompts.errors_shown) {
        EXPECT_EQ(e.title, "Jackvale");
        EXPECT_TRUE(e.text.contains("jkv.INI")) << e.text.toStdString();
    }
    EXPECT_TRUE(watch.shown); // start-up went on through the welcome
    EXPECT_EQ(watch.steps.size(), 214u);
    EXPECT_EQ(visible_windows(), 0);
}

TEST(StartProgram, AFirstLineWithAByteOrderMarkOrBlanksStillOpensItsTable) {
    // Everything after the first line feed, so that the first line can be replaced while the other
    // settings stay readable.
    const QByteArray rest = kSettings.mid(kSettings.indexOf('\n') + 1);
    // The byte order mark and the name are two literals because "\xBFform50" would take the f as
    // another hex digit. The length 7 keeps the NUL at the end, which a plain C string would lose.
    for (const QByteArray& first : {QByteArray("\xEF\xBB\xBF"
                                               "form50"),
                                    QByteArray("form50 "), QByteArray("form50\0", 7)}) {
        // Percent encoding makes the mark, the blank and the NUL visible in a failure message.
        SCOPED_TRACE(first.toPercentEncoding().toStdString());
        StartFixture fx;
        fx.write_file("jkv.INI", first + "\r\n" + rest);
        EXPECT_TRUE(jkv::start_program({}));
        EXPECT_NE(open_table("form50"), nullptr);
        EXPECT_TRUE(fx.prompts.errors_shown.empty());
    }
}

TEST(StartProgram, AFirstLineNamingNoTableSaysWhichFileAndNameAndEnds) {
    const QByteArray rest = kSettings.mid(kSettings.indexOf('\n') + 1);
    for (const QByteArray& first : {QByteArray("form2"), QByteArray("")}) {
        StartFixture fx;
        fx.write_file("jkv.INI", first + "\r\n" + rest);
        WelcomeWatch watch;
        EXPECT_FALSE(jkv::start_program({}));
        EXPECT_TRUE(watch.shown);
        // One message, not many: the remaining lines are intact, so the name is the sole thing to
        // complain of. The box quotes it as read, which for an empty first line gives a pair of
        // quotes with nothing between them.
        ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
        const QString text = fx.prompts.errors_shown[0].text;
        EXPECT_EQ(text, QStringLiteral("The settings file %1 names no table to open: \"%2\".")
                            .arg(fx.data_dir() + "jkv.INI", QString::fromLatin1(first)));
        EXPECT_EQ(visible_windows(), 0);
    }
}

TEST(StartProgram, AMissingWelcomePictureIsOneMessageAndAnEmptyPicture) {
    // With a table named the welcome window is never made, and the picture is still checked.
    for (const QStringList& arguments : {QStringList{}, QStringList{"form50"}}) {
        for (const char* damage : {"missing", "not a picture"}) {
            const std::string what = damage + (" " + arguments.join(' ').toStdString());
            StartFixture fx;
            fx.remove_file("startup.bmp");
            // Compared as std::string, because == on two char pointers would compare addresses
            // instead of text.
            if (std::string(damage) == "not a picture")
                fx.write_file("startup.bmp", "BM this is no bitmap");
            // A bad picture is reported but does not stop the start, so the result is true and the
            // table opens, whether form50 came from the argument or from the settings file.
            EXPECT_TRUE(jkv::start_program(arguments)) << what;
            ASSERT_EQ(fx.prompts.errors_shown.size(), 1u) << what;
            EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains(fx.data_dir() + "startup.bmp"));
            EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains(
                std::string(damage) == "missing" ? "not found" : "could not be read"))
                << what;
            EXPECT_NE(open_table("form50"), nullptr);
        }
    }
}

TEST(StartProgram, TheWelcomePictureIsFoundWhateverItsLetterCase) {
    StartFixture fx;
    // The lower-case file written by the fixture has to go first. On a file system that tells case
    // apart it would be found directly, and the test would show nothing.
    fx.remove_file("startup.bmp");
    fx.write_file("StartUp.BMP", bmp_picture());
    EXPECT_TRUE(jkv::start_program({}));
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
}

TEST(StartProgram, WithNoAudioDeviceTheProgramStartsWithSoundOff) {
    StartFixture fx;
    fx.sound.device_present = false;
    // Turned on beforehand, so that the off state checked below can come from start-up alone.
    shared().Sound_Active = true;
    EXPECT_TRUE(jkv::start_program({}));
    EXPECT_FALSE(shared().Sound_Active);
    EXPECT_TRUE(fx.sound.started.empty());
}

// Most cues answer a press: the sound is told at the press, ahead of the cue, with Sounds on.
TEST(StartProgram, APressTellsTheSoundACueIsLikelyWhileSoundsAreOn) {
    StartFixture fx;
    ASSERT_TRUE(jkv::start_program({"form10"}));
    QWidget* table = open_table("form10");
    ASSERT_NE(table, nullptr);
    const struct {
        bool sound_active;
        bool told;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        shared().Sound_Active = c.sound_active;
        int before = fx.sound.cues_expected;
        QTest::mouseMove(table, {12, 12});
        EXPECT_EQ(fx.sound.cues_expected, before) << "a move tells nothing";
        QTest::mousePress(table, Qt::LeftButton, {}, {10, 10});
        // The check is for a rise, not for its size, so it holds even if one press is told more
        // than once.
        EXPECT_EQ(fx.sound.cues_expected > before, c.told) << c.sound_active;
        QTest::mouseRelease(table, Qt::LeftButton, {}, {10, 10});
        // Read afresh, so that what the mouse press and release added is not counted for the key.
        // Shift types nothing by itself, yet it is a press like any other.
        before = fx.sound.cues_expected;
        QTest::keyPress(table, Qt::Key_Shift);
        EXPECT_EQ(fx.sound.cues_expected > before, c.told) << c.sound_active;
        QTest::keyRelease(table, Qt::Key_Shift);
    }
}

TEST(StartProgram, TheStoredSoundSettingHasNoEffect) {
    StartFixture fx;
    // The file says on while there is no device, and the result is off. The test with form10 above
    // has the opposite pair, stored off with a device there, and ends on: the device decides in
    // both.
    fx.write_file("jkv.INI",
                  QByteArray(kSettings).replace("Sound Active =  0", "Sound Active = -1"));
    fx.sound.device_present = false;
    jkv::start_program({"form1"});
    EXPECT_FALSE(shared().Sound_Active);
}

TEST(SwitchTable, ShowsTheTargetClosesTheCurrentAndWritesItsIdentifier) {
    StartFixture fx;
    ASSERT_TRUE(jkv::start_program({"form10"}));
    // A QPointer turns null when its object is deleted, which is how the test can tell a deleted
    // table from one that is merely hidden.
    QPointer<FakeTable> machine = open_table("form10");
    ASSERT_NE(machine->player(), nullptr);
    // This reference is used again after the first table has been deleted, so the player must
    // outlive the table that showed it; the next table gets the same object, not a copy.
    jkv::Player& player = *machine->player();
    player.bankroll.reset(jkv::Money::dollars(7315));
    jkv::switch_table(machine, "form40", player);
    // No event loop is running here, so an object marked with deleteLater() would stay alive.
    // Sending the deferred deletes by hand lets the old table go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(machine.isNull());
    FakeTable* baccarat = open_table("form40");
    ASSERT_NE(baccarat, nullptr);
    // A table writes its own identifier as it closes, not that of its successor. The file
    // therefore says form10 until form40 is closed in its turn.
    EXPECT_TRUE(fx.read_file("jkv.INI").startsWith("form10\r\n"));
    EXPECT_EQ(baccarat->player(), &player);
    EXPECT_EQ(baccarat->player()->bankroll.balance(), jkv::Money::dollars(7315));
    EXPECT_EQ(fx.help.closes, 1);

    baccarat->close();
    EXPECT_TRUE(fx.read_file("jkv.INI").startsWith("form40\r\n"));
    EXPECT_EQ(fx.help.closes, 2);
    EXPECT_EQ(visible_windows(), 0);

    // The next start opens the table closed last, with a fresh bankroll.
    EXPECT_TRUE(jkv::start_program({}));
    FakeTable* again = open_table("form40");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->player(), nullptr);
    EXPECT_EQ(again->player()->bankroll.balance(), jkv::Money::dollars(10000));
}

TEST(SwitchTable, ShowsTheHourglassWhileTheTargetLoads) {
    StartFixture fx;
    jkv::start_program({"form10"});
    FakeTable* machine = open_table("form10");
    Qt::CursorShape during = Qt::ArrowCursor;
    // Replaces the form30 builder with one that runs in the middle of the switch, when the old
    // table is still there, and notes the cursor it shows at that moment.
    jkv::register_table("form30", [&](jkv::Player&) {
        during = machine->cursor().shape();
        return new FakeTable("form30", "Draw Poker");
    });
    jkv::switch_table(machine, "form30", *machine->player());
    EXPECT_EQ(during, Qt::WaitCursor);
    // The builder above holds references to this test's locals, so the usual one must be
    // registered again before they go out of scope.
    jkv::testing::register_fake_tables();
}

TEST(SwitchTable, AnUnknownTargetLeavesTheCurrentTableOpen) {
    StartFixture fx;
    jkv::start_program({"form10"});
    FakeTable* machine = open_table("form10");
    jkv::switch_table(machine, "form99", *machine->player());
    EXPECT_EQ(open_table("form10"), machine);
    // The wait cursor must not remain on a table that stays open after a switch that came to
    // nothing.
    EXPECT_NE(machine->cursor().shape(), Qt::WaitCursor);
}

TEST(CloseTable, ClosesHelpAndTiedWindowsAndReportsAFailedWrite) {
    StartFixture fx;
    jkv::start_program({"form50"});
    auto* options = new QWidget;
    options->show();
    // Closing may delete the tied window or just hide it. The QPointer lets the last check accept
    // either without touching a deleted object.
    QPointer<QWidget> tied = options;
    jkv::tie_window(options);
    // A directory in the settings file's place cannot be replaced by a file.
    fx.remove_file("jkv.INI");
    QDir(fx.data_dir()).mkdir("jkv.INI");
    open_table("form50")->close();
    EXPECT_EQ(fx.help.closes, 1);
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains(fx.data_dir() + "jkv.INI"))
        << fx.prompts.errors_shown[0].text.toStdString();
    EXPECT_TRUE(tied.isNull() || !tied->isVisible());
}

// A start with no table argument and a settings file that names no table: the boxes are answered,
// the welcome slides and goes, and the program ends by itself, with the event loop running.
TEST(StartProgram, ASettingsFileThatNamesNoTableEndsTheProgramOnceTheWelcomeHasGone) {
    struct Case {
        const char* what;
        std::optional<QByteArray> settings; // none: no file
    } cases[] = {
        {"no settings file", std::nullopt},
        {"an empty file", QByteArray()},
        {"blank lines only", QByteArray("\r\n\r\n\r\n")},
        {"spaces only", QByteArray("      ")},
        {"NULs only", QByteArray(64, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFixture fx;
        if (c.settings)
            fx.write_file("jkv.INI", *c.settings);
        else
            fx.remove_file("jkv.INI");
        // The slides wait on the clock: start-up goes on inside the event loop.
        fx.clock.hold_waits(true);
        // The result is true although no table will open: the clock holds the slides, so start-up
        // is not over when the call returns and the rest of it needs the event loop.
        ASSERT_TRUE(jkv::start_program({}));
        int ticks = 0;
        QTimer driver;
        // Each tick moves the clock by 50. The slides need 214 waits of 8, so even one wait a tick
        // takes about 214 ticks, far below the 2000 allowed. Past that the loop is left with 99,
        // and the check for 0 fails instead of the test hanging.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            fx.clock.advance(50);
            if (++ticks > 2000) // far longer than the slides take: the program lingers
                QCoreApplication::exit(99);
        });
        // An interval of 0 fires each time the loop has worked off its events, so the held clock
        // advances as fast as start-up can follow.
        driver.start(0);
        EXPECT_EQ(QApplication::exec(), 0);
        driver.stop();
        EXPECT_FALSE(fx.prompts.errors_shown.empty());
        EXPECT_EQ(visible_windows(), 0);
    }
}

// A termination after start-up ended without a table still ends the program.
TEST(StartProgram, ATerminationWithNoTableOpenEndsTheProgram) {
    StartFixture fx;
    jkv::close_windows_on_termination();
    jkv::termination_may_close_windows();
    // Raised from a timer so that the loop is already running when the signal comes. The two calls
    // above must be made first, since the default action of SIGTERM would kill the test process.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(ExitProgram, RunsTheClosingStepsAndEndsTheEventLoop) {
    StartFixture fx;
    jkv::start_program({"form30"});
    QPointer<FakeTable> poker = open_table("form30");
    // exit_program() is called from within the loop, because a request to quit made before exec()
    // has no effect. With the table as the timer's context, the call is dropped if the table has
    // gone by then.
    QTimer::singleShot(0, poker, [&] { jkv::exit_program("form30", poker); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(fx.read_file("jkv.INI").startsWith("form30\r\n"));
    EXPECT_EQ(fx.help.closes, 1);
    EXPECT_EQ(visible_windows(), 0);
}

TEST(CentreOnScreen, CentresWindowsAndGridsOnTheScreen) {
    const QRect screen = QApplication::primaryScreen()->geometry();
    QWidget window;
    window.resize(640, 480);
    jkv::centre_on_screen(&window);
    // The position of a top-level window is in desktop coordinates, so the screen's own corner is
    // added; it need not be (0, 0) with several screens.
    EXPECT_EQ(window.pos(), QPoint(screen.left() + (screen.width() - 640) / 2,
                                   screen.top() + (screen.height() - 480) / 2));
    QWidget grid(&window);
    grid.resize(101, 61);
    jkv::centre_on_screen(&grid);
    // The grid is a child, yet it is centred by the size of the screen and not by that of its
    // parent. Odd differences round down: a screen 1920 wide gives (1920 - 101) / 2 = 909.
    EXPECT_EQ(grid.pos(), QPoint((screen.width() - 101) / 2, (screen.height() - 61) / 2));
}
