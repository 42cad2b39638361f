#pragma once

#include "platform/DesktopSettings.h"

namespace murivista {

// The real thing on Windows: the current user's registry and
// SystemParametersInfoW.
class WindowsDesktopSettings final : public DesktopSettings {
public:
    void SetRegistryString(const QString& root, const QString& subkey, const QString& valueName,
                           const QString& text) override;
    int SystemParametersInfo(int action, int parameter, const QString& path, int flags) override;
};

} // namespace murivista
