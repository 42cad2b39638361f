/*
 * Builds the icon's popup menu and keeps its items up to date. The commands come in with their
 * handlers and are set between headings, separators and two preview items. The previews are filled
 * in two steps: SetPreviews puts in the ready thumbnails and sets the icon size, then
 * SharpenPreviews asks for finer pictures that arrive later. Each call of SetPreviews raises a
 * generation number, by which a picture that arrives too late is recognised and dropped, so
 * SharpenPreviews has to follow SetPreviews.
 */
#include "tray/TrayMenu.h"

#include "platform/widgets/CommandItems.h"
#include "render/SharpThumbnails.h"
#include "tray/OwnSizeIcon.h"

#include <QAction>
#include <QCoreApplication>

namespace murivista {

// Only the small icon size is changed, and it is never made smaller than the base style's. With a
// base of 16 an extent of 34 gives 34, and the initial extent of 0 leaves 16.
int PreviewMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_SmallIconSize) {
        return std::max(base, iconExtent_);
    }
    return base;
}

namespace {

QAction* AddItem(QMenu& menu, const char* name, const QString& caption, bool enabled) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
}

QAction* AddSeparator(QMenu& menu, const char* name) {
    QAction* action = menu.addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A missing command stops a debug build at the assertion. In a release build the pointer would be
// used as it is, so the list must be complete.
QAction* AddCommand(QMenu& menu, const std::vector<CommandEntry<TrayCommand>>& commands,
                    TrayCommand command) {
    const CommandEntry<TrayCommand>* entry = EntryOf(commands, command);
    Q_ASSERT(entry != nullptr);
    return AddCommandItem(menu, *entry, entry->handler);
}

// Measured in points, not device pixels: 68 by 51 pixels at a ratio of 2 give 34. An empty pixmap
// gives 0.
int Extent(const QPixmap& picture) {
    const QSize size = picture.deviceIndependentSize().toSize();
    return std::max(size.width(), size.height());
}

} // namespace

TrayMenu::TrayMenu(const std::vector<CommandEntry<TrayCommand>>& commands)
    : style_(std::make_unique<PreviewMenuStyle>()), mnuSystemTray(std::make_unique<QMenu>()) {
    // The calls below fix the order of the items on screen.
    Q_ASSERT(CarriesEveryCommand(commands));
    QMenu& menu = *mnuSystemTray;
    menu.setObjectName(QStringLiteral("mnuSystemTray"));
    menu.setTitle(QCoreApplication::translate("TrayMenu", "Menu"));
    menu.setStyle(style_.get());
    WSetup = AddCommand(menu, commands, TrayCommand::WallpaperSettings);
    mnuOptions2 = AddCommand(menu, commands, TrayCommand::Options);
    None2 = AddSeparator(menu, "None2");
    None3 =
        AddItem(menu, "None3", QCoreApplication::translate("TrayMenu", "Current Picture"), false);
    CurPic1 =
        AddItem(menu, "CurPic1", QCoreApplication::translate("TrayMenu", "Current Picture"), false);
    None = AddSeparator(menu, "None");
    None5 = AddItem(menu, "None5", QCoreApplication::translate("TrayMenu", "Next Picture"), false);
    NextPic1 =
        AddItem(menu, "NextPic1", QCoreApplication::translate("TrayMenu", "Next Picture"), true);
    mnuChangeTo = AddCommand(menu, commands, TrayCommand::ChangeTo);
    // Kept already translated, because ShowPreviews overwrites the item's text and has to put this
    // one back.
    changeToCaption_ = mnuChangeTo->text();
    mnuPause = AddCommand(menu, commands, TrayCommand::Pause);
    mnuPause->setCheckable(true);
    None4 = AddSeparator(menu, "None4");
    mnuExit = AddCommand(menu, commands, TrayCommand::Exit);
}

// None2 and None4 stay visible, so the commands remain separated when the previews are hidden.
void TrayMenu::ShowPreviews(bool show) {
    for (QAction* item : {None3, CurPic1, None, None5, NextPic1}) {
        item->setVisible(show);
    }
    mnuChangeTo->setText(show ? changeToCaption_
                              : QCoreApplication::translate("TrayMenu", "&Next Wallpaper"));
}

void TrayMenu::SetPreviews(const QPixmap& current, const QPixmap& next) {
    // Raised before the new pictures go in, so that sharp pictures still on their way for the old
    // ones no longer match.
    ++previewGeneration_;
    // One extent serves the whole menu, so the larger of the two previews decides.
    style_->SetIconExtent(std::max(Extent(current), Extent(next)));
    const std::pair<QAction*, const QPixmap*> previews[] = {{CurPic1, &current}, {NextPic1, &next}};
    for (const auto& [item, picture] : previews) {
        item->setText(QString());
        // The same picture whether the item is enabled or not: the previews
        // are disabled only so that they cannot be chosen.
        item->setIcon(OwnSizeIcon(*picture));
        item->setEnabled(false);
    }
}

void TrayMenu::SharpenPreviews(const QString& currentPicture, const QString& nextPicture) {
    const qreal ratio = PixelRatio();
    const int side = SharpThumbnailSide(ratio);
    if (side == 0) {
        return;
    }
    const std::pair<QAction*, const QString*> previews[] = {{CurPic1, &currentPicture},
                                                            {NextPic1, &nextPicture}};
    for (const auto& [item, picture] : previews) {
        if (picture->isEmpty()) {
            continue;
        }
        // Each request remembers the generation it was made for. If that was 4 and SetPreviews has
        // since made it 5, the late picture is ignored and cannot replace the newer preview.
        const quint64 generation = previewGeneration_;
        RequestSharpThumbnail(*mnuSystemTray, *picture, side,
                              [this, item = item, ratio, generation](const QImage& sharp) {
                                  if (generation == previewGeneration_) {
                                      QPixmap pixmap = QPixmap::fromImage(sharp);
                                      // Without the ratio a picture of 68 pixels would take up 68
                                      // points instead of 34 on a screen of ratio 2.
                                      pixmap.setDevicePixelRatio(ratio);
                                      item->setIcon(OwnSizeIcon(pixmap));
                                  }
                              });
    }
}

// The wallpaper settings item needs both conditions, since it is of use only where there is a
// library window to open.
void TrayMenu::SetCommandsEnabled(bool enabled, bool libraryWindowAvailable) {
    WSetup->setEnabled(enabled && libraryWindowAvailable);
    for (QAction* item : {mnuOptions2, mnuChangeTo, mnuPause, mnuExit}) {
        item->setEnabled(enabled);
    }
}

void TrayMenu::SetPaused(bool paused) {
    // A click flips the mark of a checkable item by itself. Setting it from the given state keeps
    // the mark right however the pause came about.
    mnuPause->setChecked(paused);
}

} // namespace murivista
