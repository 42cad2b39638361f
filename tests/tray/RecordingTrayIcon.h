/*
 * Test doubles for the tray icon and the library window. They count the calls made on them, keep
 * the last arguments and answer from public fields, which a test sets beforehand and reads
 * afterwards.
 */
#pragma once

#include "tray/LibraryWindowHost.h"
#include "tray/TrayIcon.h"

#include <QIcon>
#include <QMenu>
#include <QStringList>

namespace murivista::test {

class RecordingTrayIcon final : public TrayIcon {
public:
    bool IsAvailable() override { return available; }
    void Add(const QIcon& picture, const QString& text, QMenu& shownMenu,
             Callback reported) override {
        ++adds;
        icon = picture;
        tip = text;
        // Only the address is kept, so the menu has to live as long as a test uses this pointer.
        menu = &shownMenu;
        callback = std::move(reported);
    }
    void Remove() override { ++removes; }
    void PopUpMenu(QMenu&) override { ++popUps; }
    void OfferMenu(bool offered) override { menuOffered = offered; }

    bool available = true;
    int adds = 0;
    int removes = 0;
    int popUps = 0;
    bool menuOffered = true;
    QIcon icon;
    QString tip;
    QMenu* menu = nullptr;
    Callback callback;
};

class RecordingLibraryWindow final : public LibraryWindowHost {
public:
    void Open() override {
        ++opens;
        open = true;
    }
    bool IsOpen() const override { return open; }
    bool Close() override {
        ++closes;
        // A refused close is still counted and leaves the window open.
        if (refuseClose) {
            return false;
        }
        open = false;
        return true;
    }

    bool open = false;
    bool refuseClose = false;
    int opens = 0;
    int closes = 0;
};

} // namespace murivista::test
