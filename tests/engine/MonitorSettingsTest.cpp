/*
 * Checks that monitor settings survive being written and read back, and that the reader copes with
 * text it cannot use. Both directions go through the home folder of the test program; the
 * tolerance cases put raw text into the file instead of calling the writer.
 */
#include "engine/MonitorSettings.h"
#include "engine/ProgramFiles.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace murivista;
using namespace murivista::test;

namespace {

class MonitorSettingsTest : public ::testing::Test {
protected:
    MonitorSettings Read() { return ReadMonitorSettings(t.program().Home()); }

    TestProgram t;
};

} // namespace

TEST_F(MonitorSettingsTest, AHomeWithoutTheFileHasOnePictureOnEveryMonitor) {
    EXPECT_EQ(Read(), MonitorSettings{});
    EXPECT_EQ(MonitorSettings{}.Mode, MonitorMode::SamePicture);
    EXPECT_FALSE(MonitorSettings{}.MatchShape);
}

TEST_F(MonitorSettingsTest, EverySettingReadsBackAsWritten) {
    for (const MonitorMode mode :
         {MonitorMode::SamePicture, MonitorMode::OwnPicture, MonitorMode::Span}) {
        for (const bool match : {false, true}) {
            const MonitorSettings written{mode, match};
            ASSERT_TRUE(WriteMonitorSettings(t.program().Home(), written).ok);
            EXPECT_EQ(Read(), written) << int(mode) << match;
        }
    }
    // The loops end with Span and matching on, so the file holds that pair; this fixes its exact
    // text, CR LF included.
    EXPECT_EQ(t.ReadHomeFile(files::MonitorSettings),
              QByteArray("Mode = Span\r\nMatchShape = True\r\n"));
}

TEST_F(MonitorSettingsTest, ReadsTolerantlyAndKeepsDefaultsForWhatItCannotRead) {
    struct Case {
        QByteArray text;
        MonitorSettings expected;
    };
    // Case and surrounding blanks do not matter, an unusable line leaves the default, and the
    // later of two Mode lines wins. The text with a zero byte needs its length, 22, or it would
    // end there.
    const Case cases[] = {
        {"mode=span\nmatchshape=true\n", {MonitorMode::Span, true}},
        {"  MatchShape =  True  \r\n\r\n Mode = OWN \r\n", {MonitorMode::OwnPicture, true}},
        {"Mode = Sideways\nMatchShape = perhaps\n", {}},
        {"Colour = Blue\nMode Own\n= Span\n", {}},
        {"Mode = Own\nMode = Span\n", {MonitorMode::Span, false}},
        {QByteArray("\x00\xff\xfe garbage\nMode = Own", 22), {MonitorMode::OwnPicture, false}},
        {"", {}},
    };
    for (const Case& c : cases) {
        t.WriteHomeFile(files::MonitorSettings, c.text);
        EXPECT_EQ(Read(), c.expected) << c.text.toStdString();
    }
}
