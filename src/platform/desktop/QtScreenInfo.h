#pragma once

#include "platform/DesktopSettings.h"

namespace murivista {

// The primary screen of the running QGuiApplication, in device pixels
// (what a wallpaper covers on a scaled display). Empty without a screen.
class QtScreenInfo final : public ScreenInfo {
public:
    QSize PrimaryScreenSize() const override;
    QVector<QRect> Monitors() const override;
};

} // namespace murivista
