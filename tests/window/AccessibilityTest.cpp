#include "dialogs/About.h"
#include "dialogs/GetDir.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/Options.h"
#include "platform/widgets/ComboBoxAccessible.h"
#include "window/MultiSelect.h"
#include "window/Properties.h"
#include "window/ViewAVI.h"
#include "window/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace murivista::test {
namespace {

// The value a control shows, which its name must not merely repeat.
QString ValueOf(const QWidget& control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        return combo->currentText();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(&control)) {
        return line->text();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) {
        return spin->text();
    }
    return {};
}

bool HasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every control of `form` a user can reach by keyboard that a screen reader
// could not announce by a name of its own, with what it would announce.
QStringList UnnamedControls(QWidget& form) {
    QStringList unnamed;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QString id = control->objectName();
        // A label's name is the text it shows.
        if (id.isEmpty() || id.startsWith(QLatin1String("qt_")) ||
            control->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel*>(control)) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        const QString value = ValueOf(*control);
        if (!HasLetter(name) || (!value.isEmpty() && name == value)) {
            unnamed << QStringLiteral("%1 (\"%2\")").arg(id, name);
        }
    }
    return unnamed;
}

// Every combo box of `form` with a label that a screen reader is not told
// the label's caption as its name, with the name it is told.
QStringList ComboBoxesNotNamedByTheirLabels(QWidget& form) {
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    QStringList misnamed;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        auto* box = qobject_cast<QComboBox*>(label->buddy());
        if (box == nullptr) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        const QString caption = QString(label->text()).replace(mnemonic, QStringLiteral("\\1"));
        if (name != caption) {
            misnamed << QStringLiteral("%1 (\"%2\", labelled \"%3\")")
                            .arg(box->objectName(), name, caption);
        }
    }
    return misnamed;
}

// The page of a dialog a control is on: the control's ancestor shown by a
// stack of pages, or the dialog itself for what every page shows.
const QWidget* PageOf(const QWidget& control, const QWidget& dialog) {
    for (const QWidget* widget = &control; widget != &dialog; widget = widget->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(widget->parentWidget())) {
            return widget;
        }
    }
    return &dialog;
}

struct Captioned {
    QString caption;
    const QWidget* page;
};

// Every caption of `dialog` the keyboard should reach by a letter: buttons
// and tabs with words, and labels of a field.
QVector<Captioned> KeyboardCaptions(QWidget& dialog) {
    QVector<Captioned> captions;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        const QWidget* page = PageOf(*control, dialog);
        if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (HasLetter(button->text())) {
                captions.append({button->text(), page});
            }
        } else if (const auto* label = qobject_cast<QLabel*>(control)) {
            if (label->buddy() != nullptr) {
                captions.append({label->text(), page});
            }
        } else if (const auto* tabs = qobject_cast<QTabBar*>(control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                captions.append({tabs->tabText(i), page});
            }
        }
    }
    return captions;
}

// The captions without a mnemonic, and those whose mnemonic another caption
// shown with them has too.
QStringList MissingOrSharedMnemonics(QWidget& dialog) {
    const QVector<Captioned> captions = KeyboardCaptions(dialog);
    QStringList wrong;
    for (const Captioned& one : captions) {
        const QKeySequence key = QKeySequence::mnemonic(one.caption);
        if (key.isEmpty()) {
            wrong << one.caption;
            continue;
        }
        for (const Captioned& other : captions) {
            const bool together =
                one.page == other.page || one.page == &dialog || other.page == &dialog;
            if (&other != &one && together && QKeySequence::mnemonic(other.caption) == key) {
                wrong << one.caption + QStringLiteral(" shares its key with ") + other.caption;
            }
        }
    }
    return wrong;
}

class AccessibilityTest : public WindowFixture {
protected:
    void SetUp() override {
        // As the program does once its application is made.
        InstallComboBoxAccessibility();
        PrepareHome({{QStringLiteral("Nature"), {{QStringLiteral("lake.png"), Qt::blue}}}});
    }
};

TEST_F(AccessibilityTest, EveryControlOfTheLibraryWindowHasAName) {
    Frmmain& window = Open();
    window.show();
    EXPECT_EQ(UnnamedControls(window), QStringList());
    EXPECT_EQ(ComboBoxesNotNamedByTheirLabels(window), QStringList());
}

TEST_F(AccessibilityTest, EveryControlOfEveryDialogHasAName) {
    struct Form {
        const char* title;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Form forms[] = {
        {"options", [&] { return std::make_unique<Options>(program(), nullptr); }},
        {"directory picker", [] { return std::make_unique<GetDir>(); }},
        {"about", [&] { return std::make_unique<frmAbout>(program()); }},
        {"help", [] { return std::make_unique<HelpWindow>(); }},
        {"generic change",
         [&] { return std::make_unique<MultiSelect>(program(), MultiSelectHost{}); }},
        {"properties", [&] { return std::make_unique<Properties>(program()); }},
        {"frame picker", [&] { return std::make_unique<ViewAVI>(program(), FramePickerHost{}); }},
    };
    for (const Form& form : forms) {
        const std::unique_ptr<QWidget> dialog = form.make();
        EXPECT_EQ(UnnamedControls(*dialog), QStringList()) << form.title;
        EXPECT_EQ(ComboBoxesNotNamedByTheirLabels(*dialog), QStringList()) << form.title;
        EXPECT_EQ(MissingOrSharedMnemonics(*dialog), QStringList()) << form.title;
    }
}

} // namespace
} // namespace murivista::test
