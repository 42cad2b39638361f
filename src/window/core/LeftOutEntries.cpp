/*
 * Collects passed-over paths by reason and turns them into a single message, with a count and one
 * example path for each reason that occurred.
 */
#include "window/core/LeftOutEntries.h"

#include "library/LibraryText.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

namespace murivista {

namespace {

QString Describe(LeftOutEntries::Reason reason) {
    switch (reason) {
    case LeftOutEntries::Reason::UnreadableDirectory:
        return QCoreApplication::translate("LeftOutEntries", "Directories that cannot be read");
    case LeftOutEntries::Reason::UnreadableFile:
        return QCoreApplication::translate("LeftOutEntries", "Files that cannot be read");
    case LeftOutEntries::Reason::NotAFile:
        return QCoreApplication::translate("LeftOutEntries", "FIFOs, devices and sockets");
    case LeftOutEntries::Reason::BlankAtEnds:
        return QCoreApplication::translate("LeftOutEntries",
                                           "Files whose names begin or end with a blank");
    }
    // Reached only by a value outside the enumeration; leaving out a default case lets the
    // compiler warn when a new reason has no text.
    return {};
}

} // namespace

void LeftOutEntries::Note(Reason reason, const QString& path) {
    // The reason's numeric value is the index, so the enumerators must run from 0 without gaps and
    // the array must grow with them.
    paths_[static_cast<std::size_t>(reason)].append(path);
}

bool LeftOutEntries::IsEmpty() const {
    for (const QStringList& paths : paths_) {
        if (!paths.isEmpty()) {
            return false;
        }
    }
    return true;
}

QString LeftOutEntries::Text() const {
    QStringList lines;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const QStringList& paths = paths_[i];
        if (!paths.isEmpty()) {
            // Three unreadable directories starting with /a/b give "Directories that cannot be
            // read: 3 (the first: /a/b)". The path is filled in last, because a later arg call
            // would replace a "%1" or "%2" occurring in a file name.
            lines.append(QCoreApplication::translate("LeftOutEntries", "%1: %2 (the first: %3)")
                             .arg(Describe(static_cast<Reason>(i)))
                             .arg(paths.size())
                             .arg(PrintableText(paths.first())));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportLeftOut(Prompter& prompter, const LeftOutEntries& leftOut) {
    // A drop that left nothing out shows no box.
    if (leftOut.IsEmpty()) {
        return;
    }
    ShowMessage(prompter,
                QCoreApplication::translate("LeftOutEntries",
                                            "Some entries were not added to the database:\n") +
                    leftOut.Text(),
                QCoreApplication::translate("LeftOutEntries", "Entries Left Out"),
                MessageIcon::Information);
}

} // namespace murivista
