/*
 * Checks what assistive technology is told about a QComboBox once InstallComboBoxAccessibility has
 * run: its name, value, text, children, state and action. A test builds a Form, gets the box's
 * interface through AccessibleOf, changes the box and asks the same interface again, so the
 * answers must follow the live widget. The fixture creates the application before installing the
 * accessibility support, once for the whole suite.
 */
#include "platform/widgets/ComboBoxAccessible.h"
#include "support/Waiting.h"
#include "support/WidgetApplication.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// The order matters to the tests: Form selects index 1, and the text offsets 9 and 10 below belong
// to "Stretched To Fit".
const QStringList kStyles = {QStringLiteral("Centred On Screen"), QStringLiteral("Tiled On Screen"),
                             QStringLiteral("Stretched To Fit")};

// Qt keeps the interface in its own cache, so the caller does not delete it, and must not use it
// after the box is gone. The check is an EXPECT because ASSERT cannot be used in a function that
// returns a value.
QAccessibleInterface& AccessibleOf(QComboBox& box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    EXPECT_NE(accessible, nullptr);
    return *accessible;
}

QString ShownText(QAccessibleInterface& accessible) {
    QAccessibleTextInterface* text = accessible.textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// A window with a style box, and a label for it either beside it or in a
// container of its own.
struct Form {
    // Declared first, since the initialisers of the widgets below take it as parent. It is also
    // the owner that deletes them, so the raw pointers need no clean-up.
    QWidget window;
    QWidget* side = new QWidget(&window);
    QComboBox* box = new QComboBox(&window);
    QLabel* label = nullptr;

    Form(const char* caption, bool labelBeside) {
        box->addItems(kStyles);
        box->setCurrentIndex(1);
        if (caption != nullptr) {
            // With labelBeside false the label's parent is `side`, so it is no sibling of the box
            // and a search among the box's siblings would miss it.
            label = new QLabel(QString::fromUtf8(caption), labelBeside ? &window : side);
            // The buddy link ties the label to the box in both layouts, and it makes the '&' in
            // the caption mark a shortcut.
            label->setBuddy(box);
        }
    }
};

class ComboBoxAccessibleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WidgetApplication();
        InstallComboBoxAccessibility();
    }
};

TEST_F(ComboBoxAccessibleTest, ABoxIsNamedByItsLabelOrItsOwnNameAndNeverByItsItem) {
    struct Case {
        const char* what;
        const char* caption;
        bool labelBeside;
        const char* accessibleName;
        QString name;
    };
    // A single '&' marks a shortcut and is dropped from the name, while "&&" stands for a real
    // one: "Sounds && &Styles" is read as "Sounds & Styles". Without a label or a name the result
    // must be empty, not the current item.
    const Case cases[] = {
        {"its label", "&Wallpaper Style", true, nullptr, QStringLiteral("Wallpaper Style")},
        {"a label with a '&' of its own", "Sounds && &Styles", true, nullptr,
         QStringLiteral("Sounds & Styles")},
        {"a label in another container", "&Drive", false, nullptr, QStringLiteral("Drive")},
        {"its own name before its label", "&Drive", true, "Drives of this computer",
         QStringLiteral("Drives of this computer")},
        {"no label, no name", nullptr, true, nullptr, QString()},
    };
    for (const Case& one : cases) {
        Form form(one.caption, one.labelBeside);
        if (one.accessibleName != nullptr) {
            form.box->setAccessibleName(QString::fromUtf8(one.accessibleName));
        }
        QAccessibleInterface& accessible = AccessibleOf(*form.box);
        EXPECT_EQ(accessible.text(QAccessible::Name), one.name) << one.what;
        // The current item must turn up here, as the value, which shows that an empty name is not
        // due to an empty box.
        EXPECT_EQ(accessible.text(QAccessible::Value), kStyles[1]) << one.what;
        EXPECT_EQ(accessible.role(), QAccessible::ComboBox) << one.what;
    }
}

TEST_F(ComboBoxAccessibleTest, ItsValueAndTextFollowTheShownItem) {
    Form form("&Wallpaper Style", true);
    QAccessibleInterface& accessible = AccessibleOf(*form.box);
    EXPECT_EQ(ShownText(accessible), kStyles[1]);
    form.box->setCurrentIndex(2);
    EXPECT_EQ(accessible.text(QAccessible::Value), kStyles[2]);
    EXPECT_EQ(ShownText(accessible), kStyles[2]);
    ASSERT_NE(accessible.textInterface(), nullptr);
    EXPECT_EQ(accessible.textInterface()->text(0, 9), QStringLiteral("Stretched"));
    // The end offset is exclusive, and -1 means up to the end: 0 to 9 gives "Stretched", and 10
    // onwards skips the space and gives "To Fit".
    EXPECT_EQ(accessible.textInterface()->text(10, -1), QStringLiteral("To Fit"));
    // Index -1 selects no item: value and text become empty, but the text interface stays and the
    // name is unaffected.
    form.box->setCurrentIndex(-1);
    EXPECT_EQ(accessible.text(QAccessible::Value), QString());
    EXPECT_EQ(accessible.textInterface()->characterCount(), 0);
    EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Wallpaper Style"));
}

TEST_F(ComboBoxAccessibleTest, ItsListIsItsChildAndItsActionOpensAndClosesIt) {
    Form form("&Wallpaper Style", true);
    form.window.show();
    QAccessibleInterface& accessible = AccessibleOf(*form.box);
    ASSERT_EQ(accessible.childCount(), 1);
    QAccessibleInterface* list = accessible.child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->object(), form.box->view());
    // indexOfChild must undo child: the interface handed out for index 0 is found at 0 again.
    EXPECT_EQ(accessible.indexOfChild(list), 0);

    QAccessibleActionInterface* actions = accessible.actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_FALSE(accessible.state().expanded);
    actions->doAction(actions->actionNames().first());
    // The state is awaited while events are processed, as the list need not be open when doAction
    // returns. The same first action then closes it again.
    EXPECT_TRUE(PumpUntil([&] { return accessible.state().expanded; })) << "the list did not open";
    actions->doAction(actions->actionNames().first());
    EXPECT_TRUE(PumpUntil([&] { return !accessible.state().expanded; }))
        << "the list did not close";
}

TEST_F(ComboBoxAccessibleTest, AnEditableBoxHasItsLineAsChildAndTellsWhatIsTyped) {
    Form form("&Folder", true);
    // Must come first: a box that is not editable has no line edit, and lineEdit() would return
    // null.
    form.box->setEditable(true);
    form.box->lineEdit()->setText(QStringLiteral("Holidays"));
    QAccessibleInterface& accessible = AccessibleOf(*form.box);
    EXPECT_EQ(accessible.text(QAccessible::Name), QStringLiteral("Folder"));
    // "Holidays" is none of the items, so the value has to come from the typed line and not from
    // the selected item.
    EXPECT_EQ(accessible.text(QAccessible::Value), QStringLiteral("Holidays"));
    EXPECT_TRUE(accessible.state().editable);
    // The list keeps index 0 as in a plain box, and the line edit follows at index 1.
    ASSERT_EQ(accessible.childCount(), 2);
    ASSERT_NE(accessible.child(1), nullptr);
    EXPECT_EQ(accessible.child(1)->object(), form.box->lineEdit());
    EXPECT_EQ(accessible.indexOfChild(accessible.child(1)), 1);
    // The line is given as the focus child even though this test never shows the window.
    ASSERT_NE(accessible.focusChild(), nullptr);
    EXPECT_EQ(accessible.focusChild()->object(), form.box->lineEdit());
}

} // namespace
} // namespace murivista::test
