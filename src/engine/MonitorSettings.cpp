/*
 * Reads and writes the monitor layout settings as lines of text, and settles which mode a change
 * follows. Reading starts from the defaults and lets each understood line replace one value, so a
 * damaged or missing file still gives usable settings. One table of mode names serves both
 * directions, so a mode that is written can be read back.
 */
#include "engine/MonitorSettings.h"

#include "engine/ProgramFiles.h"
#include "platform/HomeDirectory.h"
#include "platform/NumberConversion.h"

#include <QFile>
#include <array>
#include <optional>
#include <utility>

namespace murivista {
namespace {

// Larger than any file of ours: a stray huge file is not read whole.
constexpr qint64 kMostBytes = 64 * 1024;

constexpr std::array kModeNames{
    std::pair{MonitorMode::SamePicture, "Same"},
    std::pair{MonitorMode::OwnPicture, "Own"},
    std::pair{MonitorMode::Span, "Span"},
};

std::optional<MonitorMode> ModeNamed(const QString& text) {
    for (const auto& [mode, name] : kModeNames) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return mode;
        }
    }
    return std::nullopt;
}

const char* NameOf(MonitorMode mode) {
    for (const auto& [each, name] : kModeNames) {
        if (each == mode) {
            return name;
        }
    }
    // Reached only by a value outside the table, which is then written as Same.
    return kModeNames.front().second;
}

void ReadLine(const QString& line, MonitorSettings& settings) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) {
        return;
    }
    // Trimming also drops the carriage return that splitting at line feeds leaves behind: "Mode =
    // Span\r" gives "Mode" and "Span".
    const QString name = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (name.compare(QLatin1String("Mode"), Qt::CaseInsensitive) == 0) {
        // An unknown value keeps what is set so far, which may come from an earlier line; of two
        // good lines the later wins.
        settings.Mode = ModeNamed(value).value_or(settings.Mode);
    } else if (name.compare(QLatin1String("MatchShape"), Qt::CaseInsensitive) == 0) {
        settings.MatchShape = ParseFlag(value).value_or(settings.MatchShape);
    }
}

} // namespace

MonitorMode MonitorModeFor(const MonitorSettings& settings, bool desktopPlacesPerMonitor) {
    return desktopPlacesPerMonitor ? settings.Mode : MonitorMode::SamePicture;
}

MonitorSettings ReadMonitorSettings(const HomeDirectory& home) {
    MonitorSettings settings;
    QFile file(home.File(files::MonitorSettings));
    if (!file.open(QIODevice::ReadOnly)) {
        return settings;
    }
    const QString text = QString::fromUtf8(file.read(kMostBytes));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        ReadLine(line, settings);
    }
    return settings;
}

QByteArray MonitorSettingsText(const MonitorSettings& settings) {
    return QByteArray("Mode = ") + NameOf(settings.Mode) +
           "\r\nMatchShape = " + (settings.MatchShape ? "True" : "False") + "\r\n";
}

SaveResult WriteMonitorSettings(const HomeDirectory& home, const MonitorSettings& settings) {
    return SaveWholeFile(home.File(files::MonitorSettings), MonitorSettingsText(settings));
}

} // namespace murivista
