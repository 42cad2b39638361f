/*
 * Supplies the Linux candidates in order of preference, with the arguments that some of them need
 * to open at their system page.
 */
#include "dialogs/SystemInformation.h"

namespace murivista {

const std::vector<ProgramLaunch>& SystemInformationPrograms() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<ProgramLaunch> programs = {
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("cpu-x"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("info")}},
        {QStringLiteral("mate-system-monitor"), {QStringLiteral("--show-system-tab")}},
        {QStringLiteral("xfce4-about"), {}},
    };
    return programs;
}

} // namespace murivista
