/*
 * Turns filter strings of bar-separated labels and patterns into Qt name filters, then checks how
 * WidgetPrompter's open and save boxes use them in a real QFileDialog. The box tests go through
 * `Run`, which queues a callback ahead of the prompter's blocking call; the callback works the
 * open box from inside the dialog's event loop. The outcome is an optional answer: a path with the
 * 1-based index of the chosen entry, or nothing after a cancel.
 */
#include "platform/widgets/WidgetPrompter.h"
#include "support/WidgetApplication.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QString kIconFilter = QStringLiteral("Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|");

// A filter holds the pattern as written and then its either-case form. A "(*.ICO)" in the label is
// plain text and stays beside that list.
TEST(QtFileFiltersTest, EachEntryBecomesOneQtFilterMatchingEitherCase) {
    EXPECT_EQ(QtFileFilters(kIconFilter),
              (QStringList{QStringLiteral("Icons (*.ICO) (*.ico *.[iI][cC][oO])"),
                           QStringLiteral("Bitmap (*.BMP) (*.bmp *.[bB][mM][pP])")}));
    EXPECT_EQ(QtFileFilters(QStringLiteral("Wave Files (*.WAV)|*.wav|")),
              QStringList{QStringLiteral("Wave Files (*.WAV) (*.wav *.[wW][aA][vV])")});
    // Several patterns of one entry, and an entry without its trailing bar.
    EXPECT_EQ(QtFileFilters(QStringLiteral("TIFF|*.TIF;*.TIFF|All|*.*")),
              (QStringList{QStringLiteral("TIFF (*.TIF *.[tT][iI][fF] *.TIFF *.[tT][iI][fF][fF])"),
                           QStringLiteral("All (*.*)")}));
    EXPECT_TRUE(QtFileFilters(QString()).isEmpty());
}

// Letters turn into two-letter classes, lower case first, while digits, wildcards and punctuation
// pass through: "pic_?.b1" gives "[pP][iI][cC]_?.[bB]1". In "*.[ab]x" the bracketed part is copied
// and just the x is widened.
TEST(QtFileFiltersTest, CaseInsensitivePatterns) {
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"*.JTIF", "*.[jJ][tT][iI][fF]"},     {"*.wav", "*.[wW][aA][vV]"}, {"*.*", "*.*"},
        {"pic_?.b1", "[pP][iI][cC]_?.[bB]1"}, {"*.[ab]x", "*.[ab][xX]"}, // a class is already what
                                                                         // the author meant
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaseInsensitivePattern(QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.pattern;
    }
}

TEST(QtFileFiltersTest, TranslatedPatternsFindBothCasesWhereNamesAreCaseSensitive) {
    QTemporaryDir dir;
    for (const char* name : {"a.jtif", "B.JTIF", "c.JTif", "d.jpg"}) {
        QFile file(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // QDir::CaseSensitive stops entryList from matching either case by itself, so the bracket
    // classes must find the three spellings and leave d.jpg out. The name sort minds case too,
    // which puts "B" before "a".
    const QStringList found = QDir(dir.path())
                                  .entryList({CaseInsensitivePattern(QStringLiteral("*.JTIF"))},
                                             QDir::Files | QDir::CaseSensitive, QDir::Name);
    EXPECT_EQ(found, (QStringList{QStringLiteral("B.JTIF"), QStringLiteral("a.jtif"),
                                  QStringLiteral("c.JTif")}));
}

// Drives the real file box of the prompter: `act` runs on the open box.
class FileBoxTest : public ::testing::Test {
protected:
    void SetUp() override { WidgetApplication(); }

    // Gives the first visible top-level widget of the asked type, or null. Hidden ones are passed
    // over, so a box that exists but is not shown does not count.
    template <typename Widget> static Widget* OpenWidget() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<Widget*>(widget);
            if (found && found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }

    // The box calls block until the dialog closes, so the zero timer is queued first and fires
    // once the dialog's event loop runs. `act` has to accept or reject the box, or the call does
    // not return.
    std::optional<FileDialogAnswer> Run(const FileDialogRequest& request, bool save,
                                        std::function<void(QFileDialog&)> act) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QFileDialog* box = OpenWidget<QFileDialog>();
            if (!box) {
                ADD_FAILURE() << "no file box was shown";
                QApplication::activeModalWidget()->close();
                return;
            }
            acted = true;
            act(*box);
        });
        WidgetPrompter prompter;
        std::optional<FileDialogAnswer> answer =
            save ? prompter.SaveFileBox(request) : prompter.OpenFileBox(request);
        EXPECT_TRUE(acted);
        return answer;
    }

    QString File(const char* name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
};

TEST_F(FileBoxTest, OpensWithTheRequestedEntryAndReportsTheChosenOne) {
    const QStringList filters = QtFileFilters(kIconFilter);
    FileDialogRequest request{QStringLiteral("Save As"), kIconFilter, dir.path(), QString()};
    // Entries count from 1, so 2 opens on the bitmap entry, and choosing filters[0] below is
    // reported as 1.
    request.filterIndex = 2;
    const auto answer = Run(request, true, [&](QFileDialog& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Save As"));
        // The box reports the label without its pattern list, though selecting an entry below
        // takes the full filter string.
        EXPECT_EQ(box.selectedNameFilter(), QStringLiteral("Bitmap (*.BMP)"));
        EXPECT_EQ(box.directory().absolutePath(), QDir(dir.path()).absolutePath());
        box.selectNameFilter(filters[0]);
        box.selectFile(File("picture"));
        // QFileDialog declares accept() protected; through QDialog it is public, and the virtual
        // call still runs the file box's own version.
        static_cast<QDialog&>(box).accept();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->path, File("picture"));
    EXPECT_EQ(answer->filterIndex, 1);
}

// A name offered again (after the program refused it) keeps its own
// extension as typed, and choosing another filter puts that filter's plain
// extension in, never a pattern.
TEST_F(FileBoxTest, TheSaveBoxOffersTheNameAsTyped) {
    const QString filter = QStringLiteral("JFIF (*.JPG)|*.jpg|PNG (*.PNG)|*.png|");
    FileDialogRequest request{QStringLiteral("Save As"), filter, dir.path(), File("sun.set.JPG")};
    request.filterIndex = 1;
    const auto answer = Run(request, true, [&](QFileDialog& box) {
        auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("sun.set.JPG"));
        box.selectNameFilter(QtFileFilters(filter)[1]);
        // Just the last suffix gives way: "sun.set.JPG" becomes "sun.set.png", and ".set" stays
        // part of the name.
        EXPECT_EQ(name->text(), QStringLiteral("sun.set.png"));
        static_cast<QDialog&>(box).accept();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->path, File("sun.set.png"));
    EXPECT_EQ(answer->filterIndex, 2);
}

TEST_F(FileBoxTest, CancelAnswersNothing) {
    const auto answer = Run({QStringLiteral("Open"), kIconFilter, dir.path(), QString()}, false,
                            [](QFileDialog& box) { box.reject(); });
    EXPECT_FALSE(answer);
}

TEST_F(FileBoxTest, TheBoxAsksAboutAnExistingFileOnlyWhenAllowedTo) {
    {
        QFile existing(File("old.ico"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    for (const bool confirm : {true, false}) {
        FileDialogRequest request{QStringLiteral("Save As"), kIconFilter, dir.path(), QString()};
        request.confirmOverwrite = confirm;
        bool asked = false;
        const auto answer = Run(request, true, [&](QFileDialog& box) {
            // Tied to the box, so that it cannot fire once the box is gone.
            QTimer::singleShot(0, &box, [&] {
                // accept() below blocks while the overwrite question is open, so this is queued
                // before it and answers Yes from the question's own event loop. With `confirm` off
                // there is no question to find and `asked` stays false.
                if (auto* question = OpenWidget<QMessageBox>()) {
                    asked = true;
                    question->button(QMessageBox::Yes)->click();
                }
            });
            box.selectFile(File("old.ico"));
            static_cast<QDialog&>(box).accept();
        });
        EXPECT_EQ(asked, confirm);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->path, File("old.ico"));
    }
}

} // namespace
} // namespace murivista::test
