#pragma once

#include <QObject>
#include <memory>

namespace murivista {

// The classic notification area: the XEmbed system tray of X11 desktops,
// found as the owner of the screen's _NET_SYSTEM_TRAY_S<n> selection, or
// the taskbar's notification area on Windows.
class ClassicTray final : public QObject {
    Q_OBJECT
public:
    ClassicTray();
    ~ClassicTray() override;

    bool Present() const;

Q_SIGNALS:
    // A tray started, or the one there went away.
    void Changed();

private:
    struct Selection;
    std::unique_ptr<Selection> selection_;
};

} // namespace murivista
