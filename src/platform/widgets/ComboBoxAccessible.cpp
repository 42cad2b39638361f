/*
 * Gives screen readers a fuller view of combo boxes than a plain widget has. Once the factory is
 * installed, Qt calls it when it needs an interface for an object, and combo boxes get one that
 * reports a name, the shown item, the popup's state and the parts inside. Nothing is stored: each
 * answer is read from the live box, and once that is gone the answers fall back to empty or null
 * ones.
 */
#include "platform/widgets/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace murivista {
namespace {

// A caption as it reads: "&&" is a '&', any other '&' marks the mnemonic.
QString WithoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The increment steps over the '&' to the character after it, which is then added whatever
        // it is: "R&&D &list" becomes "R&D list". A lone '&' at the end has nothing after it and
        // is dropped.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) {
            break;
        }
        plain += caption[i];
    }
    return plain;
}

// A name set on the box itself wins; otherwise the label whose buddy is the box gives it, and with
// neither the name is empty.
QString ComboBoxName(const QComboBox& box) {
    if (!box.accessibleName().isEmpty()) {
        return box.accessibleName();
    }
    // The label may sit in another container of the window than the box.
    for (const QLabel* label : box.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &box) {
            return WithoutMnemonic(label->text());
        }
    }
    return {};
}

// Qt's own combo box interface, but named like every other control and
// with its shown item as a read-only text, which is where screen readers on
// Linux read a combo box's value.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // The cast matters: the text interface is a second base at its own address, and a void
            // pointer carries no type by which the caller could adjust it.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (box() == nullptr) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name:
            return ComboBoxName(*box());
        case QAccessible::Value:
            return Shown();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (box() != nullptr) {
            state.expandable = true;
            // The popup's view is visible just while the list is dropped down.
            state.expanded = box()->view()->isVisible();
            state.editable = box()->isEditable();
        }
        return state;
    }

    // The list that drops down, and an editable box's line.
    int childCount() const override { return box() == nullptr ? 0 : (box()->isEditable() ? 2 : 1); }
    QAccessibleInterface* child(int index) const override {
        QObject* part = nullptr;
        if (box() != nullptr && index == 0) {
            part = box()->view();
        } else if (box() != nullptr && index == 1) {
            // Null unless the box is editable, so index 1 then gives no child, in step with
            // childCount.
            part = box()->lineEdit();
        }
        return part != nullptr ? QAccessible::queryAccessibleInterface(part) : nullptr;
    }
    // The inverse of child(): 0 for the list, 1 for the line, -1 for anything else. The numbers in
    // both must stay the same.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (box() == nullptr || child == nullptr || child->object() == nullptr) {
            return -1;
        }
        if (child->object() == box()->view()) {
            return 0;
        }
        return child->object() == box()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* line = box() != nullptr ? box()->lineEdit() : nullptr;
        // The point comes in screen coordinates, so the line's rectangle is moved there before the
        // test.
        const bool onLine =
            line != nullptr && QRect(line->mapToGlobal(QPoint(0, 0)), line->size()).contains(x, y);
        return onLine ? child(1) : nullptr;
    }
    // The line of an editable box has the keyboard, though the box has the focus.
    QAccessibleInterface* focusChild() const override { return child(1); }

    QStringList actionNames() const override {
        // The box's own actions come first, followed by those of a plain widget, which doAction
        // passes on to the base class.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        QComboBox* shown = box();
        if (action != showMenuAction() && action != pressAction()) {
            // Both of the box's own actions toggle the list: they close it when it is open and
            // open it otherwise.
            QAccessibleWidget::doAction(action);
        } else if (shown != nullptr && shown->view()->isVisible()) {
            shown->hidePopup();
        } else if (shown != nullptr) {
            shown->showPopup();
        }
    }

    // The shown item, read only.
    QString text(int startOffset, int endOffset) const override {
        const QString shown = Shown();
        // A negative end means up to the end of the text. With "Centre", 1 and 4 give "ent", 1 and
        // -1 give "entre"; an end before the start gives an empty text.
        const int end = endOffset < 0 ? int(shown.size()) : endOffset;
        return shown.mid(startOffset, qMax(0, end - startOffset));
    }
    int characterCount() const override { return int(Shown().size()); }
    // Nothing can be selected in the shown item, so the range is reported as empty, in line with
    // selectionCount.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is one run without attributes, so a reader going from run to run is done
    // after the first.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // None once the box is being destroyed.
    QComboBox* box() const { return qobject_cast<QComboBox*>(object()); }
    QString Shown() const { return box() != nullptr ? box()->currentText() : QString(); }
};

// Null for other objects lets Qt go on to its other factories. Qt takes ownership of the interface
// returned.
QAccessibleInterface* ComboBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    return box != nullptr ? new ComboBoxAccessible(box) : nullptr;
}

} // namespace

void InstallComboBoxAccessibility() {
    // Qt keeps an interface once it is made, so this must run before a combo box is first asked
    // for its own.
    QAccessible::installFactory(ComboBoxFactory);
}

} // namespace murivista
