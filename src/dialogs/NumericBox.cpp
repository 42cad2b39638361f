/*
 * Passes typed and pasted characters through FilterNumericKey before they reach the text. Paste
 * and printable keys end in TypeText, other keys in QLineEdit. TypeText gives the filter the text,
 * selection, cursor and a freshly asked limit, and writes back the text and cursor it returns.
 */
#include "dialogs/NumericBox.h"

#include "dialogs/User.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace murivista {

namespace {

// A key that types a character, as opposed to editing keys, navigation and
// shortcuts (which the box handles as usual).
bool TypesCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    // Backspace and Enter carry a control character as their text, so a test for empty text alone
    // would take them for typing.
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return false;
    }
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

NumericBox::NumericBox(std::function<qint64()> limit, QWidget* parent)
    : QLineEdit(parent), limit_(std::move(limit)) {
    // Drops and input methods insert text without passing through keyPressEvent, and so would miss
    // the filter.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void NumericBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        event->accept();
        return;
    }
    if (TypesCharacter(event)) {
        TypeText(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // Cuts the menu entry off from QLineEdit's own paste, which would otherwise insert the
            // unfiltered text too.
            action->disconnect();
            connect(action, &QAction::triggered, this, &NumericBox::PasteFiltered);
        }
    }
    menu->popup(event->globalPos());
}

void NumericBox::TypeText(const QString& typed) {
    // selectionStart() is -1 without a selection, so the cursor stands in.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const NumericEdit edit =
        FilterNumericKey(text(), start, selectionLength(), cursorPosition(), typed, limit_());
    setText(edit.text);
    // Must follow setText, which moves the cursor to the end.
    setCursorPosition(edit.cursor);
}

void NumericBox::PasteFiltered() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty()) {
        TypeText(pasted);
    }
}

} // namespace murivista
