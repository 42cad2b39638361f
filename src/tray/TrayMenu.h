#pragma once

#include "platform/CommandEntry.h"

#include <QMenu>
#include <QProxyStyle>
#include <memory>
#include <vector>

class QAction;

namespace murivista {

// Lets the menu draw its pictures as large as the largest of them, so the
// previews show at their own pixel size.
class PreviewMenuStyle final : public QProxyStyle {
public:
    void SetIconExtent(int extent) { iconExtent_ = extent; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

private:
    int iconExtent_ = 0;
};

// The commands of the icon's menu.
enum class TrayCommand { WallpaperSettings, Options, ChangeTo, Pause, Exit, Count };

// The icon's popup menu, mnuSystemTray, with its items in order.
class TrayMenu {
public:
    // `commands` has one item for each command, with its handler.
    explicit TrayMenu(const std::vector<CommandEntry<TrayCommand>>& commands);

    QMenu& Menu() { return *mnuSystemTray; }
    // Device pixels per point of the screen the menu shows on.
    qreal PixelRatio() const { return mnuSystemTray->devicePixelRatioF(); }

    // Shows or hides the headings and previews; the change command reads
    // "&Change To" with them and "&Next Wallpaper" without.
    void ShowPreviews(bool show);
    // Turns the two preview items into pictures (disabled, but not greyed).
    void SetPreviews(const QPixmap& current, const QPixmap& next);
    // On a screen of more than one device pixel per point, draws the
    // previews anew from the pictures themselves once they are made; an
    // empty path keeps its preview as it is.
    void SharpenPreviews(const QString& currentPicture, const QString& nextPicture);
    // While the library window is open the menu does nothing.
    void SetCommandsEnabled(bool enabled, bool libraryWindowAvailable);
    // Checks "&Pause Changes" while the timed changes are paused.
    void SetPaused(bool paused);

private:
    QAction* WSetup = nullptr;
    QAction* mnuOptions2 = nullptr;
    QAction* None2 = nullptr;
    QAction* None3 = nullptr;
    QAction* CurPic1 = nullptr;
    QAction* None = nullptr;
    QAction* None5 = nullptr;
    QAction* NextPic1 = nullptr;
    QAction* mnuChangeTo = nullptr;
    QAction* mnuPause = nullptr;
    QAction* None4 = nullptr;
    QAction* mnuExit = nullptr;
    QString changeToCaption_;
    std::unique_ptr<PreviewMenuStyle> style_; // outlives the menu that uses it
    std::unique_ptr<QMenu> mnuSystemTray;
    quint64 previewGeneration_ = 0; // counts SetPreviews, to drop late pictures
};

} // namespace murivista
