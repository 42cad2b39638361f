/*
 * Turns the settings file into the program's positions and settings and back through one table of
 * 25 entries, where an entry's place is its line number. Each entry pairs a first-run text with a
 * function that formats its field and one that parses it, built by four templates, one for each
 * kind of line. Reading, writing and making the first-run file are loops over that table, so a
 * line's whole treatment is described in one place.
 */
#include "engine/SettingsFile.h"

#include "engine/Program.h"
#include "engine/ProgramFiles.h"
#include "engine/Rotation.h"
#include "platform/FileSystem.h"
#include "platform/NumberConversion.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"

#include <array>
#include <optional>

namespace murivista {

QString BoolText(bool flag) {
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

namespace {

// One line of the file: its first-run text, how it is written and how it is
// read back (false when the text does not convert).
struct SettingsLine {
    const char* firstRunText; // nullptr: the platform's default start directory
    QString (*format)(const Program&);
    // On false the field has been left as it was, and ReadSettings then parses the first-run text
    // into it.
    bool (*parse)(Program&, const QString&);
};

template <typename Owner> Owner& PartOf(Program& program);
template <> Settings& PartOf<Settings>(Program& program) {
    return program.settings();
}
template <> Positions& PartOf<Positions>(Program& program) {
    return program.positions();
}
// Const access borrows the non-const specialisations and hands the result back as const, so each
// owner needs just one of them.
template <typename Owner> const Owner& PartOf(const Program& program) {
    return PartOf<Owner>(const_cast<Program&>(program));
}

// Declared without a body because it is used only inside decltype: it deduces the struct from a
// member pointer, so &Settings::PlaySounds gives Settings.
template <typename Owner, typename Value> Owner OwnerOf(Value Owner::*);

template <auto Member> auto& Field(Program& program) {
    using Owner = decltype(OwnerOf(Member));
    return PartOf<Owner>(program).*Member;
}
template <auto Member> const auto& Field(const Program& program) {
    using Owner = decltype(OwnerOf(Member));
    return PartOf<Owner>(program).*Member;
}

template <auto Member> SettingsLine FlagLine(const char* firstRunText) {
    // The lambdas capture nothing, since Member is a template argument; that is what lets them
    // convert to the plain function pointers of SettingsLine.
    return {firstRunText, [](const Program& p) { return BoolText(Field<Member>(p)); },
            [](Program& p, const QString& text) {
                const std::optional<bool> flag = ParseFlag(text);
                if (flag) {
                    Field<Member>(p) = *flag;
                }
                return flag.has_value();
            }};
}

template <auto Member> SettingsLine TextLine(const char* firstRunText) {
    return {firstRunText, [](const Program& p) { return Field<Member>(p); },
            [](Program& p, const QString& text) {
                // Any text is accepted, even an empty line, so the first-run text is used only
                // when the line is missing.
                Field<Member>(p) = text;
                return true;
            }};
}

// Whole-line numbers: the positions and the interval.
template <auto Member> SettingsLine NumberLine(const char* firstRunText) {
    return {firstRunText, [](const Program& p) { return PrintForm(Field<Member>(p)); },
            [](Program& p, const QString& text) {
                using Value = std::remove_reference_t<decltype(Field<Member>(p))>;
                std::optional<Value> value;
                if (const std::optional<double> number = WholeNumber(text)) {
                    // The field's size picks the range: a two-byte field goes through
                    // RoundToInt16, while the 32-bit ChangeInterval goes through RoundToInt32.
                    if constexpr (sizeof(Value) == 2) {
                        value = RoundToInt16(*number);
                    } else {
                        value = RoundToInt32(*number);
                    }
                }
                if (value) {
                    Field<Member>(p) = *value;
                }
                return value.has_value();
            }};
}

// Thresholds: the leading number, trailing text ignored, none read as 0.
template <auto Member> SettingsLine ThresholdLine(const char* firstRunText) {
    return {firstRunText, [](const Program& p) { return PrintForm(Field<Member>(p)); },
            [](Program& p, const QString& text) {
                // "250 px" gives 250 and "abc" gives 0, so text without a number sets 0 rather
                // than the first-run value; that one returns only for a missing line or a number
                // that RoundToInt16 rejects.
                const std::optional<qint16> value = RoundToInt16(LeadingNumber(text).value_or(0));
                if (value) {
                    Field<Member>(p) = *value;
                }
                return value.has_value();
            }};
}

const std::array<SettingsLine, 25>& Lines() {
    // The order is the file format: moving an entry makes existing files read into the wrong
    // fields. The array size must match the list, as a shorter list still compiles and leaves null
    // function pointers at the end.
    static const std::array<SettingsLine, 25> lines = {
        NumberLine<&Positions::CurrentFolder>("0"),
        NumberLine<&Positions::CurrentPicture>("0"),
        FlagLine<&Settings::PlaySounds>("True"),
        FlagLine<&Settings::ConfirmDelete>("True"),
        FlagLine<&Settings::ReservedFlag>("False"),
        FlagLine<&Settings::ChangeOnStartup>("True"),
        FlagLine<&Settings::ChangeOnTimer>("False"),
        NumberLine<&Settings::ChangeInterval>("60"),
        TextLine<&Settings::DefaultSoundDir>(nullptr),
        TextLine<&Settings::DefaultIconDir>(nullptr),
        FlagLine<&Settings::AutoStyle>("True"),
        ThresholdLine<&Settings::CentreX>("100"),
        ThresholdLine<&Settings::CentreY>("100"),
        ThresholdLine<&Settings::TileX>("100"),
        ThresholdLine<&Settings::TileY>("100"),
        ThresholdLine<&Settings::StretchX>("700"),
        ThresholdLine<&Settings::StretchY>("500"),
        FlagLine<&Settings::ShowInTrayMenu>("True"),
        FlagLine<&Settings::ShowLargeInMain>("True"),
        FlagLine<&Settings::ShowInOrder>("False"),
        FlagLine<&Settings::NoRepeat>("True"),
        TextLine<&Settings::ColourDisplay>("NOC"),
        FlagLine<&Settings::ShowLargeInProperties>("True"),
        FlagLine<&Settings::ShowScaled>("True"),
        FlagLine<&Settings::LoadThumbnails>("True"),
    };
    return lines;
}

QString FirstRunText(const SettingsLine& line) {
    return line.firstRunText ? QString::fromLatin1(line.firstRunText) : DefaultStartDirectory();
}

void SaveOrReport(Program& program, const TextFileWriter& writer) {
    const QString path = program.HomeFile(files::Settings);
    const SaveResult result = writer.SaveIfChangedTo(path);
    if (!result.ok) {
        ReportSaveFailure(program.prompter(), path, result.error);
    }
}

} // namespace

void ReadSettings(Program& program) {
    std::optional<TextFileReader> reader = TextFileReader::Open(program.HomeFile(files::Settings));
    for (const SettingsLine& line : Lines()) {
        // When the file cannot be opened or has ended, each remaining line yields no text and
        // takes its first-run value. A line that does not convert is still consumed, so those
        // after it keep their places.
        const std::optional<QString> text = reader ? reader->ReadLine() : std::nullopt;
        if (!text || !line.parse(program, *text)) {
            line.parse(program, FirstRunText(line));
        }
    }
}

void WriteSettings(Program& program) {
    TextFileWriter writer;
    for (const SettingsLine& line : Lines()) {
        writer.WriteLine(line.format(program));
    }
    SaveOrReport(program, writer);
    // The choice depends on settings that may just have changed, such as ShowInOrder and NoRepeat.
    // It is made after a failed save too, as it works from the values in memory.
    ChooseNextPicture(program);
}

// Only the file is written; the fields in memory stay as they are until ReadSettings runs.
void WriteDefaultSettings(Program& program) {
    TextFileWriter writer;
    for (const SettingsLine& line : Lines()) {
        writer.WriteLine(FirstRunText(line));
    }
    SaveOrReport(program, writer);
}

} // namespace murivista
