#pragma once

#include <QObject>

class QWidget;

namespace murivista {

// The session is ending: every dialog, message box and menu of the program
// closes as its Cancel (or Esc) would, and, for as long as this object
// lives, each one that opens later closes as soon as it shows. The handlers
// waiting on them return with nothing changed, so the program can end.
class DialogDismissal final : public QObject {
public:
    DialogDismissal() = default;
    ~DialogDismissal() override;
    DialogDismissal(const DialogDismissal&) = delete;
    DialogDismissal& operator=(const DialogDismissal&) = delete;

    void Begin();
    bool Begun() const { return begun_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool begun_ = false;
};

// Closes `window` as its Cancel would when it is a dialog, a message box or a
// menu; leaves any other window alone.
void Dismiss(QWidget& window);

} // namespace murivista
