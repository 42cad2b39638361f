#pragma once

#include <QLineEdit>
#include <functional>

namespace murivista {

// A text box that takes digits only, up to a limit asked for at each key
// press (the screen size may change while the dialog is open). Typing and
// pasting go through the same filter; editing keys work as usual.
class NumericBox final : public QLineEdit {
    Q_OBJECT
public:
    NumericBox(std::function<qint64()> limit, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void TypeText(const QString& typed);
    void PasteFiltered();

    std::function<qint64()> limit_;
};

} // namespace murivista
