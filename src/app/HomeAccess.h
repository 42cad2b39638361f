#pragma once

#include "platform/Prompter.h"
#include "tray/SingleInstance.h"

namespace murivista {

// Creates the home when it is missing and claims it for this start. When
// the home cannot be used, the user is told what failed and in which
// directory, in a message box (a start from the desktop's menu has no
// terminal) and on stderr, and the answer is Claim::Failed.
SingleInstance::Claim ClaimHomeOrExplain(const QString& homePath, SingleInstance& instance,
                                         Prompter& prompter);

} // namespace murivista
