// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/preferences.h"

#include "shell/data_files.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <charconv>
#include <cmath>
#include <sstream>

namespace jkv {

namespace {
// 65536 bytes, the limit read_preferences passes to the file reader. A file the reader refuses
// counts as having no preferences.
constexpr qint64 kMaxPreferencesBytes = 1 << 16;
constexpr std::string_view kTableSizeKey = "table size";
// Indexed by the number of the TrainerTable, so the order here and in the threshold keys must
// follow the enum: Blackjack 0, Poker 1.
constexpr std::string_view kTrainerKeys[2] = {"blackjack trainer", "poker trainer"};
constexpr std::string_view kThresholdKeys[2] = {"blackjack trainer threshold",
                                                "poker trainer threshold"};
// A threshold above a dollar per dollar would never warn of anything.
constexpr Money kLargestThreshold = Money::dollars(1);
constexpr std::string_view kLanguageKey = "language";
// The table's client area at 100 %, in pixels, and what the frame and the menu bar add.
constexpr double kClientWidthPx = 640, kClientHeightPx = 460;
constexpr double kWindowExtraPx = 70;
// What fits comfortably leaves a tenth of the screen free.
constexpr double kComfort = 0.9;

// Returns a view into the same text, without copying. A carriage return is dropped at the end
// only, which lets files with Windows line ends parse.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<double> table_scale_from_percent(std::string_view value) {
    value = trimmed(value);
    // The sign is optional, and the second trim removes the space before it: "150 %" becomes "150
    // " and then "150".
    if (!value.empty() && value.back() == '%')
        value = trimmed(value.substr(0, value.size() - 1));
    int percent = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), percent);
    // The number must use up the whole value, so "150x" and "1.5" give none.
    if (ec != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    const double scale = percent / 100.0;
    // A size out of range is discarded, not moved to the nearest limit.
    if (scale < kSmallestTableScale || scale > kLargestTableScale)
        return std::nullopt;
    return scale;
}
} // namespace

QString preferences_folder() {
    // Where the settings file is written: the player's settings folder of an installed game.
    const SharedState& s = shared();
    // The settings folder comes first, then the data folder, then the current directory when both
    // are unset.
    const QString& dir = s.Settings_Dir.isEmpty() ? s.Data_Dir : s.Settings_Dir;
    return dir.isEmpty() ? QDir::currentPath() : QDir(dir).absolutePath();
}

QString preferences_file_path() {
    return QDir(preferences_folder()).filePath(QString::fromLatin1(kPreferencesFileName));
}

// Reads line by line, splitting at the first equals sign. When a key appears twice the later line
// counts, and a later table size that is invalid clears an earlier good one.
Preferences parse_preferences(std::string_view text) {
    Preferences p;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without a final newline the rest of the text is the last line, and emptying the view
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, eq));
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (key == kTableSizeKey)
            p.table_scale = table_scale_from_percent(value);
        else if (key == kLanguageKey)
            p.language = choice_from_word(value);
        for (const TrainerTable t : {TrainerTable::Blackjack, TrainerTable::Poker}) {
            const auto k = static_cast<std::size_t>(t);
            if (key == kTrainerKeys[k] && (value == "on" || value == "off"))
                p.trainer(t).on = value == "on";
            if (key == kThresholdKeys[k]) {
                const std::optional<Money> m = Money::parse_leading(value);
                // Both ends are allowed, 0 and one dollar. Anything else leaves the threshold as
                // it was.
                if (m && *m >= Money() && *m <= kLargestThreshold)
                    p.trainer(t).threshold = *m;
            }
        }
    }
    return p;
}

std::string format_preferences(const Preferences& preferences) {
    std::ostringstream out;
    // Rounded because the product may fall just short: 1.15 * 100 comes out slightly under 115,
    // and cutting it off would write 114.
    if (preferences.table_scale)
        out << kTableSizeKey << " = " << std::lround(*preferences.table_scale * 100) << " %\n";
    if (preferences.language)
        out << kLanguageKey << " = " << choice_word(*preferences.language) << "\n";
    // A copy, because trainer() is not const and cannot be called on the parameter.
    Preferences p = preferences;
    for (const TrainerTable t : {TrainerTable::Blackjack, TrainerTable::Poker}) {
        const auto k = static_cast<std::size_t>(t);
        // A trainer equal to the default is left out, since reading a file without its lines gives
        // the same default. Otherwise both lines are written.
        if (p.trainer(t) == Trainer{})
            continue;
        out << kTrainerKeys[k] << " = " << (p.trainer(t).on ? "on" : "off") << "\n";
        out << kThresholdKeys[k] << " = " << p.trainer(t).threshold.to_text() << "\n";
    }
    return out.str();
}

// Reads the file anew at every call; nothing is cached here.
Preferences read_preferences() {
    QByteArray bytes;
    if (!read_ordinary_file(preferences_file_path(), kMaxPreferencesBytes, &bytes, nullptr))
        return {};
    return parse_preferences(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool write_preferences(const Preferences& preferences, QString* error) {
    const std::string text = format_preferences(preferences);
    return replace_file_atomically(preferences_file_path(),
                                   QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                   error);
}

Trainer read_trainer(TrainerTable table) {
    return read_preferences().trainer(table);
}

// Starts from the file and not from the running copy in trainer_setting, so a table size or
// language stored since start-up is not overwritten with an older value.
bool write_trainer(TrainerTable table, const Trainer& trainer, QString* error) {
    Preferences p = read_preferences();
    p.trainer(table) = trainer;
    return write_preferences(p, error);
}

Trainer& trainer_setting(TrainerTable table) {
    // Filled once, at the first call, and kept until the program ends, so the returned reference
    // stays valid. Later changes to the file do not reach it.
    static Preferences running = read_preferences();
    return running.trainer(table);
}

bool write_table_scale(double scale, QString* error) {
    Preferences p = read_preferences();
    p.table_scale = scale;
    return write_preferences(p, error);
}

double fitting_table_scale(QSize available) {
    // The answer when no scale fits.
    double best = kSmallestTableScale;
    for (const double scale : kTableScales) {
        // On an available area of 1920 by 1080 the limits are 1728 and 972. Scale 1.5 needs 1030
        // by 760 and fits; scale 2 needs 1350 by 990 and is too high. The last fitting scale wins,
        // so kTableScales must ascend.
        const bool fits = kClientWidthPx * scale + kWindowExtraPx <= kComfort * available.width() &&
                          kClientHeightPx * scale + kWindowExtraPx <= kComfort * available.height();
        if (fits)
            best = scale;
    }
    return best;
}

void apply_table_size_preference() {
    // A stored size is used even if it does not fit the screen. The fitted size below is not
    // stored, so it is worked out again at each start until the player chooses one.
    if (const Preferences p = read_preferences(); p.table_scale) {
        set_table_scale(*p.table_scale);
        return;
    }
    // Null when there is no screen, in which case the smallest scale is used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    set_table_scale(screen ? fitting_table_scale(screen->availableGeometry().size())
                           : kSmallestTableScale);
}

} // namespace jkv
