/*
 * Tests the modal directory picker through GetDirectory, the call that opens it and returns the
 * chosen path. As that call blocks until the form closes, each test hands Run a function that acts
 * on the open form and must end with Ok or Cancel. The fixture builds a small tree holding a/b and
 * c, and the tests compare the returned path, the path box and the directory list with it. The
 * rules for typed and for starting directories are also checked directly, without a form.
 */
#include "dialogs/GetDir.h"
#include "platform/FileSystem.h"
#include "support/ScopedVariable.h"
#include "support/WidgetApplication.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

class GetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        WidgetApplication();
        ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("a/b")));
        ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("c")));
    }

    QString Dir(const char* relative) const { return QDir(tree.path()).filePath(relative); }

    // Runs the real modal picker; `act` works on the open form.
    static QString Run(const QString& start, std::function<void(GetDir&)> act) {
        bool acted = false;
        // The timer must be set before GetDirectory is called. It fires once the picker's own
        // event loop runs, and the references it captures stay valid because Run is still waiting
        // in that call.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<GetDir*>(widget);
                if (form && form->isVisible()) {
                    acted = true;
                    act(*form);
                    return;
                }
            }
            ADD_FAILURE() << "the picker was not shown";
            // Without this the blocked call would go on waiting, and the test would hang instead
            // of failing.
            QApplication::activeModalWidget()->close();
        });
        const QString result = GetDirectory(start);
        // Catches a picker that returned without ever being shown, in which case none of the
        // checks in `act` would have run.
        EXPECT_TRUE(acted);
        return result;
    }

    static QLineEdit* Text1(GetDir& form) {
        return form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    }

    static void Type(GetDir& form, const QString& text) {
        Text1(form)->setText(text);
        // setText alone does not count as leaving the box. The event is sent by hand, so the check
        // on losing the focus runs even where the window never gets the real focus.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(Text1(form), &focusOut);
    }

    static void Ok(GetDir& form) { form.Command1_Click(); }
    static void Cancel(GetDir& form) { form.Command2_Click(); }

    QTemporaryDir tree;
    // A picker that starts at the user's home lists this one.
    QTemporaryDir userHome;
    // Must stay below userHome: members are initialized in the order of their declaration, and
    // this one reads its path.
    ScopedVariable homeVariable{"HOME", QFile::encodeName(userHome.path())};
};

TEST_F(GetDirTest, CancelReturnsAUsableStartAndOtherwiseNothing) {
    EXPECT_EQ(Run(Dir("a"), Cancel), Dir("a"));
    EXPECT_EQ(Run(QString(), Cancel), QString());
    // A start that does not exist is not handed back; Cancel then gives an empty string, as it
    // does for no start at all.
    EXPECT_EQ(Run(Dir("missing"), Cancel), QString());
    // A start spelled another way is given back as it was spelled.
    const QString roundabout = Dir("a/../a");
    EXPECT_EQ(Run(roundabout, Cancel), roundabout);
    // Even after the user browsed elsewhere, Cancel gives back the start.
    EXPECT_EQ(Run(Dir("a"),
                  [&](GetDir& form) {
                      form.SetDir1Path(Dir("c"));
                      Cancel(form);
                  }),
              Dir("a"));
}

TEST_F(GetDirTest, ListsStartAtTheStartOrTheirInitialDirectory) {
    Run(Dir("a/b"), [&](GetDir& form) {
        EXPECT_EQ(Text1(form)->text(), Dir("a/b"));
        EXPECT_EQ(form.Dir1Path(), Dir("a/b"));
        auto* drives = form.findChild<QComboBox*>(QStringLiteral("Drive1"));
        // Where the system lists no volume for the path (a chroot), its drive is the root.
        const QStorageInfo volume(Dir("a/b"));
        EXPECT_EQ(drives->currentData().toString(),
                  volume.isValid() ? volume.rootPath() : QDir::rootPath());
        EXPECT_NE(drives->findData(QDir::rootPath()), -1) << "the root volume is a drive";
        Cancel(form);
    });
    Run(Dir("missing"), [&](GetDir& form) {
        // The missing start is replaced in the lists, although Cancel does not return the
        // replacement.
        EXPECT_EQ(Text1(form)->text(), DefaultStartDirectory());
        Cancel(form);
    });
}

TEST_F(GetDirTest, OkReturnsATypedDirectoryExactlyAsTyped) {
    // The extra "/./" makes the typed text differ from the plain path of the same directory, so
    // any tidying of the result would show.
    const QString typed = tree.path() + QStringLiteral("/a/./b");
    EXPECT_EQ(Run(Dir("c"),
                  [&](GetDir& form) {
                      Text1(form)->setText(typed);
                      Ok(form);
                  }),
              typed);
    // Checked when the box loses the focus too: the list follows.
    Run(Dir("c"), [&](GetDir& form) {
        Type(form, typed);
        EXPECT_EQ(Text1(form)->text(), typed);
        EXPECT_EQ(form.Dir1Path(), Dir("a/b"));
        Cancel(form);
    });
}

// Enter in the path box presses Ok, also after the focus has passed over Cancel.
TEST_F(GetDirTest, EnterInThePathBoxPressesOk) {
    // Qt can make the push button that has the focus the default one of a dialog, and Enter would
    // then press Cancel. The start is c and the typed path is a, so the result tells which button
    // was pressed.
    for (const bool passCancel : {false, true}) {
        EXPECT_EQ(Run(Dir("c"),
                      [&](GetDir& form) {
                          // Focus changes and key presses reach the path box as for a user only
                          // while the window is active.
                          form.activateWindow();
                          EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
                          if (passCancel) {
                              form.findChild<QPushButton*>(QStringLiteral("Command2"))
                                  ->setFocus(Qt::TabFocusReason);
                          }
                          Text1(form)->setFocus(Qt::TabFocusReason);
                          Text1(form)->setText(Dir("a"));
                          QTest::keyClick(Text1(form), Qt::Key_Return);
                          // If Enter did not close the form, Cancel does, so the test fails on the
                          // returned path and does not hang.
                          if (form.isVisible()) {
                              Cancel(form);
                          }
                      })
                      .toStdString(),
                  Dir("a").toStdString())
            << passCancel;
    }
}

TEST_F(GetDirTest, RefusedTypedPathsRevertToTheBrowsedDirectory) {
    const QString refused[] = {
        Dir("a") + QStringLiteral("/"), // ends with a separator
        QDir::rootPath(),               // a drive root ends with one too
        Dir("missing"),
        QStringLiteral("a"), // relative
        QString(),
    };
    for (const QString& typed : refused) {
        EXPECT_EQ(Run(Dir("c"),
                      [&](GetDir& form) {
                          Type(form, typed);
                          EXPECT_EQ(Text1(form)->text(), Dir("c")) << typed.toStdString();
                          // The text was just reverted, so it is typed again. This time the focus
                          // does not leave the box and the check has to come from Ok, which
                          // returns the browsed directory.
                          Text1(form)->setText(typed);
                          Ok(form);
                      }),
                  Dir("c"))
            << typed.toStdString();
    }
}

TEST_F(GetDirTest, OkReturnsTheDirectoryChosenInTheList) {
    EXPECT_EQ(Run(Dir("a"),
                  [&](GetDir& form) {
                      auto* view = form.findChild<QTreeView*>(QStringLiteral("Dir1"));
                      auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
                      auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
                      // The view shows a proxy model, so an index of the file system model has to
                      // be translated before the view can select it.
                      view->setCurrentIndex(proxy->mapFromSource(files->index(Dir("a/b"))));
                      EXPECT_EQ(Text1(form)->text(), Dir("a/b"));
                      Ok(form);
                  }),
              Dir("a/b"));
}

TEST(TypedDirectoryRuleTest, NeedsAnExistingAbsoluteDirectoryWithoutTrailingSeparator) {
    QTemporaryDir tree;
    const QString file = QDir(tree.path()).filePath(QStringLiteral("f.txt"));
    // Leaves an empty file behind; the temporary QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(AcceptsTypedDirectory(tree.path()));
    EXPECT_FALSE(AcceptsTypedDirectory(tree.path() + QStringLiteral("/")));
    EXPECT_FALSE(AcceptsTypedDirectory(file));
    EXPECT_FALSE(AcceptsTypedDirectory(QStringLiteral(".")));
    // The rules differ here: a trailing separator is refused in a typed path but accepted in a
    // start.
    EXPECT_TRUE(IsUsableStartDirectory(tree.path() + QStringLiteral("/")));
    EXPECT_FALSE(IsUsableStartDirectory(file));
    EXPECT_FALSE(IsUsableStartDirectory(QString()));
}

} // namespace
} // namespace murivista::test
