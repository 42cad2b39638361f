/*
 * Makes sure the home directory exists and then claims it for this start. A failure of either step
 * is written to stderr, shown in a message box and returned as Claim::Failed. Other claims go back
 * to the caller without a message, so the caller has to act on them.
 */
#include "app/HomeAccess.h"

#include "platform/HomeDirectory.h"

#include <QCoreApplication>
#include <cstdio>

namespace murivista {

namespace {

SingleInstance::Claim Explain(const QString& homePath, const QString& failure, Prompter& prompter) {
    std::fprintf(stderr, "murivista: cannot use the directory %s: %s\n", qPrintable(homePath),
                 qPrintable(failure));
    // The two-argument arg() fills both places in one pass. Chained calls would put the failure
    // into a home path that itself contains "%2".
    ShowMessage(prompter,
                QCoreApplication::translate(
                    "HomeAccess", "Murivista cannot keep its files in the directory \"%1\": %2.\n\n"
                                  "Start it with --home DIR, or set MURIVISTA_HOME, to use a "
                                  "directory you may write to.")
                    .arg(homePath, failure),
                QStringLiteral("Murivista"), MessageIcon::Critical);
    return SingleInstance::Claim::Failed;
}

// The lock lives in the runtime directory, which the home option does not
// change.
SingleInstance::Claim ExplainLock(const QString& failure, Prompter& prompter) {
    std::fprintf(stderr, "murivista: cannot start: %s\n", qPrintable(failure));
    ShowMessage(prompter,
                QCoreApplication::translate(
                    "HomeAccess",
                    "Murivista cannot start: %1.\n\nSet XDG_RUNTIME_DIR to a directory "
                    "of your own that no other user may enter.")
                    .arg(failure),
                QStringLiteral("Murivista"), MessageIcon::Critical);
    return SingleInstance::Claim::Failed;
}

} // namespace

SingleInstance::Claim ClaimHomeOrExplain(const QString& homePath, SingleInstance& instance,
                                         Prompter& prompter) {
    // When this fails the instance is not asked at all, so its ErrorText() has nothing to tell and
    // the reason is given here.
    if (!EnsureDirectoryExists(homePath)) {
        return Explain(
            homePath,
            QCoreApplication::translate("HomeAccess", "the directory could not be created"),
            prompter);
    }
    const SingleInstance::Claim claim = instance.ClaimHome();
    if (claim == SingleInstance::Claim::Failed) {
        // ErrorText() is read right after the failed claim, while it still describes that claim.
        return ExplainLock(instance.ErrorText(), prompter);
    }
    return claim;
}

} // namespace murivista
