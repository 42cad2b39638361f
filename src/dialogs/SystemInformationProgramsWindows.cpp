/*
 * Supplies the Windows candidate list: a single program, started without arguments.
 */
#include "dialogs/SystemInformation.h"

namespace murivista {

const std::vector<ProgramLaunch>& SystemInformationPrograms() {
    static const std::vector<ProgramLaunch> programs = {
        {QStringLiteral("msinfo32.exe"), {}},
    };
    return programs;
}

} // namespace murivista
