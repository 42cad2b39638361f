/*
 * A SaveFault stands in for the system's file calls and makes one chosen step fail, while the
 * other steps go through to the real calls. The two helpers at the end tell a test which message
 * the user should see and which temporary files remain.
 */
#include "support/SaveFaults.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace murivista::test {

SaveFault::SaveFault(Step step, int error, qint64 bytesFirst)
    : step_(step), error_(error), bytesLeft_(bytesFirst), scope_(*this) {}

// Reports failure as a system call does, with the reason in errno and -1 as the result.
int SaveFault::Fail() {
    errno = error_;
    return -1;
}

int SaveFault::Create(const QByteArray& path, int mode) {
    return Fails(Step::Create) ? Fail() : SystemSaveCalls::Create(path, mode);
}

qint64 SaveFault::Write(int fd, const char* data, qint64 size) {
    if (!Fails(Step::Write)) {
        return SystemSaveCalls::Write(fd, data, size);
    }
    // With 10 bytes allowed, a write of 8 passes, the next of 8 stores only 2, and the one after
    // fails.
    if (bytesLeft_ <= 0) {
        return Fail();
    }
    const qint64 written = SystemSaveCalls::Write(fd, data, qMin(size, bytesLeft_));
    // A real failure returns -1, which must not add to the allowance.
    bytesLeft_ -= qMax<qint64>(written, 0);
    return written;
}

int SaveFault::Sync(int fd) {
    return Fails(Step::Sync) ? Fail() : SystemSaveCalls::Sync(fd);
}

qint64 SaveFault::Size(int fd) {
    const qint64 size = SystemSaveCalls::Size(fd);
    // One byte short and without an error, as if data had been lost.
    return Fails(Step::Size) ? size - 1 : size;
}

int SaveFault::Close(int fd) {
    // Closes the descriptor even when failure is reported, so none leaks.
    const int result = SystemSaveCalls::Close(fd);
    return Fails(Step::Close) ? Fail() : result;
}

int SaveFault::Rename(const QByteArray& from, const QByteArray& to) {
    return Fails(Step::Rename) ? Fail() : SystemSaveCalls::Rename(from, to);
}

int SaveFault::SyncDirectory(const QByteArray& path) {
    return Fails(Step::SyncDirectory) ? Fail() : SystemSaveCalls::SyncDirectory(path);
}

void ExpectSaveFailure(ScriptedPrompter& prompter, const QString& path, int error) {
    prompter.ExpectMessage(Message{QStringLiteral("Murivista could not save the file \"%1\": %2")
                                       .arg(path, QString::fromLocal8Bit(std::strerror(error))),
                                   QStringLiteral("Error Saving File"), MessageIcon::Critical,
                                   MessageButtons::Ok});
}

QStringList SaveTemporariesIn(const QString& directory) {
    QStringList left;
    // Hidden names are listed too, in case a temporary has one.
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        if (SavedFileOfTemporary(name)) {
            left.append(name);
        }
    }
    return left;
}

} // namespace murivista::test
