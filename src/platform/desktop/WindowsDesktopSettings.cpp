/*
 * Passes both calls on to Windows: strings go into the registry, and the wallpaper action goes to
 * SystemParametersInfoW. QString and the wide Windows functions both use UTF-16, which is why the
 * utf16() pointers can be cast as they are. A registry write that fails is not reported to the
 * caller.
 */
#include "platform/desktop/WindowsDesktopSettings.h"

#include <QDir>
#include <string>
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h maps the name to SystemParametersInfoA or W.
#undef SystemParametersInfo

namespace murivista {
namespace {

HKEY RootKey(const QString& root) {
    if (root.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0) {
        return HKEY_CURRENT_USER;
    }
    if (root.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0) {
        return HKEY_LOCAL_MACHINE;
    }
    // Any other root makes SetRegistryString return without writing.
    return nullptr;
}

} // namespace

void WindowsDesktopSettings::SetRegistryString(const QString& root, const QString& subkey,
                                               const QString& valueName, const QString& text) {
    const HKEY rootKey = RootKey(root);
    HKEY key = nullptr;
    // Opens the key when it exists and creates it otherwise.
    if (rootKey == nullptr ||
        RegCreateKeyW(rootKey, reinterpret_cast<LPCWSTR>(subkey.utf16()), &key) != ERROR_SUCCESS) {
        return;
    }
    // The data size counts the terminating NUL.
    const auto bytes = DWORD((text.size() + 1) * sizeof(wchar_t));
    // The text "1" is passed as 4 bytes, two for the character and two for the NUL.
    RegSetValueExW(key, reinterpret_cast<LPCWSTR>(valueName.utf16()), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(text.utf16()), bytes);
    RegCloseKey(key);
}

int WindowsDesktopSettings::SystemParametersInfo(int action, int parameter, const QString& path,
                                                 int flags) {
    // A named, non-const string, because the call takes a writable pointer that must stay valid
    // until it returns.
    std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    return SystemParametersInfoW(UINT(action), UINT(parameter), file.data(), UINT(flags)) ? 1 : 0;
}

} // namespace murivista
