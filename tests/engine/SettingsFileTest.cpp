/*
 * Pins down the text form of the settings file and how it is read back. One writer puts down the
 * first-run defaults as plain text; the other saves the settings and positions with padded numbers
 * and then chooses the next picture, which is why tests without a picture expect a message.
 * Several tests write, reset the settings in memory, read and compare. The order of the 25 lines
 * matters, as values are reached by line index.
 */
#include "engine/SettingsFile.h"
#include "engine/ProgramFiles.h"
#include "platform/FileSystem.h"
#include "support/TestProgram.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        // Keeps WriteSettings' choice of the next picture quiet and simple.
        t.program().library().AppendFolder(QStringLiteral("F"));
    }
    // Splits at the line feed, so the carriage return stays on the end of an element. The closing
    // CRLF leaves one empty element after the last line, which is dropped to make the list's size
    // the number of lines.
    QList<QByteArray> SettingsLines() const {
        QList<QByteArray> lines = t.ReadHomeFile(files::Settings).split('\n');
        lines.removeLast();
        return lines;
    }
    Settings& settings() { return t.program().settings(); }

    TestProgram t;
};

// The 25 lines in file order. Numbers have no padding here, while WriteSettings surrounds 60 with
// spaces; the reader must take both.
QByteArray FirstRunFile() {
    const QByteArray home = QDir::homePath().toUtf8();
    return CrLfLines({"0",    "0",     "True", "True", "False", "True", "False", "60",  home,
                      home,   "True",  "100",  "100",  "100",   "100",  "700",   "500", "True",
                      "True", "False", "True", "NOC",  "True",  "True", "True"});
}

} // namespace

TEST(BoolText, Words) {
    EXPECT_EQ(BoolText(true), QStringLiteral("True"));
    EXPECT_EQ(BoolText(false), QStringLiteral("False"));
}

TEST_F(SettingsFileTest, FirstRunFileHasTheTwentyFiveDefaultsAsPlainText) {
    WriteDefaultSettings(t.program());
    EXPECT_EQ(t.ReadHomeFile(files::Settings), FirstRunFile());
    EXPECT_EQ(t.random.randomizeCalls, 0) << "writing the defaults chooses no picture";
}

TEST_F(SettingsFileTest, BothFileFormsReadBackToTheSameValues) {
    // With a picture present, the WriteSettings below has something to choose, so no message has
    // to be expected.
    t.program().library().AppendPicture(1, Picture::FromPath("/p/a.jpg", 1));
    WriteDefaultSettings(t.program());
    ReadSettings(t.program());
    const Settings fromDefaults = settings();
    EXPECT_TRUE(fromDefaults.PlaySounds);
    EXPECT_EQ(fromDefaults.ChangeInterval, 60);
    EXPECT_EQ(fromDefaults.StretchX, 700);
    EXPECT_EQ(fromDefaults.StretchY, 500);
    EXPECT_EQ(fromDefaults.ColourDisplay, QStringLiteral("NOC"));
    EXPECT_EQ(fromDefaults.DefaultSoundDir, QDir::homePath());
    EXPECT_TRUE(fromDefaults.NoRepeat);
    EXPECT_FALSE(fromDefaults.ShowInOrder);

    WriteSettings(t.program());
    const QList<QByteArray> lines = SettingsLines();
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[7], QByteArray(" 60 \r"));
    EXPECT_EQ(lines[15], QByteArray(" 700 \r"));
    settings() = Settings{};
    ReadSettings(t.program());
    EXPECT_EQ(settings(), fromDefaults);
}

TEST_F(SettingsFileTest, WritesEveryLineInItsForm) {
    Positions& positions = t.program().positions();
    positions.CurrentFolder = 3;
    // A negative number shows the padding rule: the minus sign takes the place of the leading
    // space, giving "-2 " beside " 3 ".
    positions.CurrentPicture = -2;
    settings().PlaySounds = true;
    settings().ReservedFlag = true;
    settings().ChangeInterval = 90;
    settings().DefaultSoundDir = QString();
    settings().DefaultIconDir = QStringLiteral("/icons");
    settings().CentreX = 640;
    settings().ColourDisplay = QStringLiteral("odd value");
    settings().ShowInOrder = true;
    settings().LoadThumbnails = true;
    // Folder F is empty, so choosing the next picture ends in this message.
    t.prompter.ExpectMessage(NoPicturesMessage());

    WriteSettings(t.program());

    EXPECT_EQ(t.ReadHomeFile(files::Settings),
              CrLfLines({" 3 ",       "-2 ",   "True",   "False", "True",  "False", "False",
                         " 90 ",      "",      "/icons", "False", " 640 ", " 0 ",   " 0 ",
                         " 0 ",       " 0 ",   " 0 ",    "False", "False", "True",  "False",
                         "odd value", "False", "False",  "True"}));
}

TEST_F(SettingsFileTest, WritingChoosesTheNextPicture) {
    Library& library = t.program().library();
    library.AppendPicture(1, Picture::FromPath("/p/a.jpg", 1));
    library.AppendPicture(1, Picture::FromPath("/p/b.jpg", 2));
    settings().ShowInOrder = true;
    t.program().positions().CurrentFolder = 1;
    t.program().positions().CurrentPicture = 1;
    WriteSettings(t.program());
    EXPECT_EQ(t.program().positions().NextFolder, 1);
    EXPECT_EQ(t.program().positions().NextPicture, 2);
}

TEST_F(SettingsFileTest, TextLinesAndTheReservedFlagSurviveRoundTrips) {
    t.prompter.ExpectMessage(NoPicturesMessage()); // once a run
    for (const bool reserved : {true, false}) {
        settings().ReservedFlag = reserved;
        settings().DefaultSoundDir = QString();
        // The spaces belong to the value, so the reader must not trim text lines as it does
        // numbers and flags.
        settings().ColourDisplay = QStringLiteral("  BPP ");
        settings().ShowInOrder = true;
        // Several cycles, because a space gained or lost per round trip would add up.
        for (int cycle = 0; cycle < 3; ++cycle) {
            WriteSettings(t.program());
            settings() = Settings{};
            ReadSettings(t.program());
        }
        EXPECT_EQ(settings().ReservedFlag, reserved);
        EXPECT_EQ(settings().DefaultSoundDir, QString());
        EXPECT_EQ(settings().ColourDisplay, QStringLiteral("  BPP "));
    }
}

TEST_F(SettingsFileTest, BadOrMissingLinesTakeTheirFirstRunValues) {
    // Lines 1-12 only, several of them unreadable.
    t.WriteHomeFile(files::Settings, CrLfLines({"2.5", "many", "maybe", "0", "-1", " true ",
                                                "FALSE", "1e12", "/snd", "/ico", "7", "640px"}));
    ReadSettings(t.program());
    const Positions& positions = t.program().positions();
    EXPECT_EQ(positions.CurrentFolder, 2) << "2.5 rounds half to even";
    EXPECT_EQ(positions.CurrentPicture, 0) << "not a number: the default";
    EXPECT_TRUE(settings().PlaySounds) << "not a flag: the default";
    EXPECT_FALSE(settings().ConfirmDelete);
    EXPECT_TRUE(settings().ReservedFlag);
    EXPECT_TRUE(settings().ChangeOnStartup);
    EXPECT_FALSE(settings().ChangeOnTimer);
    EXPECT_EQ(settings().ChangeInterval, 60) << "past 32 bits: the default";
    EXPECT_EQ(settings().DefaultSoundDir, QStringLiteral("/snd"));
    EXPECT_TRUE(settings().AutoStyle);
    EXPECT_EQ(settings().CentreX, 640) << "trailing text is ignored";
    // Lines 13-25 are missing.
    EXPECT_EQ(settings().CentreY, 100);
    EXPECT_EQ(settings().StretchY, 500);
    EXPECT_EQ(settings().ColourDisplay, QStringLiteral("NOC"));
    EXPECT_TRUE(settings().LoadThumbnails);
}

// A threshold line that is present but holds no number reads as 0, while the test above has an
// absent one as 100. Halves go to the even neighbour (99.5 to 100, 98.5 to 98), and 99999, past
// the 16-bit limit of 32767, falls back to 100.
TEST_F(SettingsFileTest, ThresholdsReadTheLeadingNumber) {
    struct Case {
        const char* line;
        qint16 value;
    };
    for (const Case c : {Case{" 120 ", 120}, Case{"abc", 0}, Case{"", 0}, Case{"99.5", 100},
                         Case{"98.5", 98}, Case{"99999", 100}, Case{"-5", -5}}) {
        t.WriteHomeFile(files::Settings, CrLfLines({"0", "0", "True", "True", "False", "True",
                                                    "False", "60", "", "", "True", c.line}));
        ReadSettings(t.program());
        EXPECT_EQ(settings().CentreX, c.value) << c.line;
    }
}

TEST_F(SettingsFileTest, ChangeIntervalRoundTripsPastSixteenBits) {
    t.prompter.ExpectMessage(NoPicturesMessage()); // once a run
    // 32768 is the first value a signed 16-bit number cannot hold, and 2147483647 the last that
    // fits in 32 bits.
    for (const qint32 minutes : {32768, 40000, 1000000, 2147483647}) {
        settings().ChangeInterval = minutes;
        WriteSettings(t.program());
        EXPECT_EQ(SettingsLines().value(7), QStringLiteral(" %1 \r").arg(minutes).toLatin1());
        settings() = Settings{};
        ReadSettings(t.program());
        EXPECT_EQ(settings().ChangeInterval, minutes);
    }
}

TEST_F(SettingsFileTest, AFileThatHoldsTheSettingsAlreadyIsNotWrittenAgain) {
    t.program().library().AppendPicture(1, Picture::FromPath("/p/a.jpg", 1));
    WriteSettings(t.program());
    const std::optional<FileStamp> written = StampOf(t.HomeFile(files::Settings));
    // Two empty stamps would compare equal, so the check after the second write needs a real one
    // here.
    ASSERT_TRUE(written);
    WriteSettings(t.program());
    EXPECT_EQ(StampOf(t.HomeFile(files::Settings)), written);
    settings().ChangeInterval = 5;
    WriteSettings(t.program());
    EXPECT_NE(StampOf(t.HomeFile(files::Settings)), written);
    EXPECT_EQ(SettingsLines().value(7), QByteArray(" 5 \r"));
}

TEST_F(SettingsFileTest, WriteFailureIsReportedAndTheNextPictureStillChosen) {
    // A directory at the file's path makes the save fail.
    ASSERT_TRUE(QDir().mkpath(t.HomeFile(files::Settings)));
    settings().ShowInOrder = true;
    t.prompter.ExpectMessageStartingWith(
        Message{QStringLiteral("Murivista could not save the file"),
                QStringLiteral("Error Saving File"), MessageIcon::Critical, MessageButtons::Ok});
    // This second message is the sign that the choice was still made after the failed save.
    t.prompter.ExpectMessage(NoPicturesMessage());
    WriteSettings(t.program());
}
