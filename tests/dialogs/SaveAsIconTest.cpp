/*
 * Drives SaveAsIcon through its dialogs and then examines what reached the disk. A test first
 * queues the answers that the prompter will give, then calls SaveAsIcon, and afterwards checks the
 * returned path, the dialogs and messages recorded by the prompter, and the files in a temporary
 * directory. The written pictures are read back by the external programs identify and convert,
 * which must be installed for the first two tests. Answers have to be queued before the call that
 * uses them, in the order in which the dialogs appear.
 */
#include "dialogs/SaveAsIcon.h"
#include "support/TestProgram.h"
#include "support/WidgetApplication.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// Filter indexes count from 1 here: 1 picks the icon entry and 2 the bitmap entry.
const QString kFilter = QStringLiteral("Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|");

const Message kReplace{QStringLiteral("File already exists. Do you wish to overwrite ?"),
                       QStringLiteral("Already Exists"), MessageIcon::Question,
                       MessageButtons::YesNo};

// Each 16 by 16 quadrant has its own colour, so a file written upside down, mirrored or with red
// and blue swapped cannot pass as correct.
QImage Quadrants() {
    QImage picture(32, 32, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 16, 16, Qt::red);
    painter.fillRect(16, 0, 16, 16, Qt::green);
    painter.fillRect(0, 16, 16, 16, Qt::blue);
    painter.fillRect(16, 16, 16, 16, Qt::yellow);
    return picture;
}

// ImageMagick, which shares no code with the writers here, reads the file.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also makes waitForFinished return false, so a missing tool
    // fails here and not only one that runs longer than a minute.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class SaveAsIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        WidgetApplication();
        // The save box is expected to open in this directory; the first test compares it with the
        // recorded startDirectory.
        t.program().settings().DefaultIconDir = dir.path();
    }

    QString File(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Format, size and colour depth as ImageMagick reads them.
    static QString Identify(const QString& path) {
        return RunTool(QStringLiteral("identify"),
                       {QStringLiteral("-format"), QStringLiteral("%m %wx%h %z"), path});
    }

    // The four quadrants' colours as ImageMagick decodes the file.
    QImage DecodedByImageMagick(const QString& path) const {
        const QString png = File(QStringLiteral("decoded.png"));
        // The PNG32 prefix forces a 32-bit result whatever depth the source has, so icons and
        // bitmaps are compared in the same form.
        RunTool(QStringLiteral("convert"), {path, QStringLiteral("PNG32:") + png});
        QImage decoded(png);
        // QImage has already loaded the pixels into memory, so the file can go and leaves nothing
        // extra in the directory.
        QFile::remove(png);
        return decoded;
    }

    static void ExpectQuadrants(const QImage& decoded, const std::string& what) {
        // A wrong size ends the check at once, because the points sampled below could then lie
        // outside the picture.
        ASSERT_EQ(decoded.size(), QSize(32, 32)) << what;
        // The points lie four pixels in from the outer edges, well away from the borders between
        // quadrants at 16.
        EXPECT_EQ(decoded.pixelColor(4, 4), QColor(Qt::red)) << what;
        EXPECT_EQ(decoded.pixelColor(27, 4), QColor(Qt::green)) << what;
        EXPECT_EQ(decoded.pixelColor(4, 27), QColor(Qt::blue)) << what;
        EXPECT_EQ(decoded.pixelColor(27, 27), QColor(Qt::yellow)) << what;
    }

    // Declared before the program so that it is destroyed after it: the directory still exists
    // while the program is torn down.
    QTemporaryDir dir;
    TestProgram t;
};

TEST_F(SaveAsIconTest, WritesAnIconOrABitmapUnderTheRightExtension) {
    // A known extension in the typed name wins over the filter, in either letter case. Otherwise
    // the filter's extension is added: "other.png" with filter 1 becomes "other.png.ico", while
    // "dotted." with filter 2 becomes "dotted.bmp" without a second dot.
    const struct {
        const char* typed;
        int filterIndex;
        const char* written;
        const char* format;
    } cases[] = {
        {"plain", 1, "plain.ico", "ICO"},      {"plain2", 2, "plain2.bmp", "BMP3"},
        {"named.ico", 2, "named.ico", "ICO"}, // the name's own extension decides
        {"named.BMP", 1, "named.BMP", "BMP3"}, {"other.png", 1, "other.png.ico", "ICO"},
        {"dotted.", 2, "dotted.bmp", "BMP3"},
    };
    for (const auto& c : cases) {
        const QString typed = File(QString::fromLatin1(c.typed));
        t.prompter.ExpectSaveFile(typed, c.filterIndex);
        // No message is queued, since none of the written names exists yet and nothing has to be
        // confirmed.
        const std::optional<QString> written = SaveAsIcon(t.program(), Quadrants());
        ASSERT_TRUE(written) << c.typed;
        EXPECT_EQ(*written, File(QString::fromLatin1(c.written)));
        const QString identified = Identify(*written);
        EXPECT_TRUE(identified.startsWith(QString::fromLatin1(c.format) + QStringLiteral(" 32x32")))
            << c.typed << ": " << identified.toStdString();
        // The last field is the depth per channel, not per pixel, so 8 is the value for a
        // full-colour bitmap too.
        if (QLatin1String(c.format) == QLatin1String("BMP3")) {
            EXPECT_TRUE(identified.endsWith(QStringLiteral(" 8"))) << identified.toStdString();
        }
        ExpectQuadrants(DecodedByImageMagick(*written), c.typed);
        // When an extension was added, no file may be left under the bare typed name: "plain" must
        // not appear beside "plain.ico".
        EXPECT_FALSE(QFile::exists(typed) && typed != *written) << c.typed;
    }
    ASSERT_FALSE(t.prompter.FileDialogs().isEmpty());
    FileDialogRequest expected{QStringLiteral("Save As"), kFilter, dir.path(), QString()};
    expected.filterIndex = 1;
    // The box must not ask about overwriting itself, as it knows only the typed name; the question
    // belongs to the final name, after the extension is added.
    expected.confirmOverwrite = false;
    EXPECT_EQ(t.prompter.FileDialogs().first(), expected);
}

TEST_F(SaveAsIconTest, AsksBeforeReplacingAndNoReturnsToTheBox) {
    const QString old = File(QStringLiteral("pic.bmp"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    // No: the box again, with the name as typed; then cancelled.
    t.prompter.ExpectSaveFile(File(QStringLiteral("pic")), 2);
    // The typed "pic" does not exist, but filter 2 turns it into "pic.bmp", which does, so the
    // question is raised for the completed name.
    t.prompter.ExpectMessage(kReplace, MessageAnswer::No);
    t.prompter.ExpectSaveFile(std::nullopt);
    EXPECT_FALSE(SaveAsIcon(t.program(), Quadrants()));
    ASSERT_EQ(t.prompter.FileDialogs().size(), 2);
    const FileDialogRequest& again = t.prompter.FileDialogs()[1];
    // The second box gets the bare name without the added ".bmp"; the directory and the chosen
    // filter are handed back separately.
    EXPECT_EQ(again.fileName, QStringLiteral("pic"));
    EXPECT_EQ(again.startDirectory, dir.path());
    EXPECT_EQ(again.filterIndex, 2);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
    file.close();

    // Yes: replaced.
    t.prompter.ExpectSaveFile(File(QStringLiteral("pic")), 2);
    t.prompter.ExpectMessage(kReplace, MessageAnswer::Yes);
    EXPECT_EQ(SaveAsIcon(t.program(), Quadrants()), old);
    EXPECT_TRUE(Identify(old).startsWith(QStringLiteral("BMP3 32x32 8")));
}

TEST_F(SaveAsIconTest, CancelWritesNothing) {
    t.prompter.ExpectSaveFile(std::nullopt);
    EXPECT_FALSE(SaveAsIcon(t.program(), Quadrants()));
    // A name made only of spaces counts as a cancel and raises no message.
    t.prompter.ExpectSaveFile(QStringLiteral("  "));
    EXPECT_FALSE(SaveAsIcon(t.program(), Quadrants()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(t.prompter.Messages().isEmpty());
}

TEST_F(SaveAsIconTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    // Only the start of the text is matched, because the path follows the opening quote; the first
    // case checks that path separately.
    const Message failed{QStringLiteral("Murivista could not save the file \""),
                         QStringLiteral("Error Saving File"), MessageIcon::Critical,
                         MessageButtons::Ok};
    // The parent directories do not exist, so the file cannot be created. The message must name
    // the completed path, with ".ico" added.
    t.prompter.ExpectSaveFile(File(QStringLiteral("missing/dir/pic")));
    t.prompter.ExpectMessageStartingWith(failed);
    EXPECT_FALSE(SaveAsIcon(t.program(), Quadrants()));
    EXPECT_TRUE(
        t.prompter.Messages().last().text.contains(File(QStringLiteral("missing/dir/pic.ico"))));

    // Nothing to save: the old file stays as it was.
    const QString old = File(QStringLiteral("old.ico"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old icon");
    }
    t.prompter.ExpectSaveFile(old);
    // The user agrees to overwrite before the null image turns out to be unwritable, so the Yes
    // alone must not remove or empty the old file.
    t.prompter.ExpectMessage(kReplace, MessageAnswer::Yes);
    t.prompter.ExpectMessageStartingWith(failed);
    EXPECT_FALSE(SaveAsIcon(t.program(), QImage()));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old icon"));
}

} // namespace
} // namespace murivista::test
