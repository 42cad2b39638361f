#pragma once

#include "platform/AtomicFile.h"
#include "support/ScriptedPrompter.h"

#include <QString>
#include <QStringList>

namespace murivista::test {

// Makes one step of every save fail while it lives; the other steps are the
// system's own.
class SaveFault final : public SystemSaveCalls {
public:
    enum class Step { Create, Write, Sync, Size, Close, Rename, SyncDirectory };

    // A failing Write first lets `bytesFirst` bytes through, as a disk that
    // fills up does; a failing Size reports one byte less than was written.
    SaveFault(Step step, int error, qint64 bytesFirst = 0);

    int Create(const QByteArray& path, int mode) override;
    qint64 Write(int fd, const char* data, qint64 size) override;
    int Sync(int fd) override;
    qint64 Size(int fd) override;
    int Close(int fd) override;
    int Rename(const QByteArray& from, const QByteArray& to) override;
    int SyncDirectory(const QByteArray& path) override;

private:
    bool Fails(Step step) const { return step == step_; }
    int Fail();

    Step step_;
    int error_;
    qint64 bytesLeft_;
    ScopedSaveCalls scope_;
};

// The message of a save that failed for the system's `error`.
void ExpectSaveFailure(ScriptedPrompter& prompter, const QString& path, int error);

// Files in `directory` that a save left behind.
QStringList SaveTemporariesIn(const QString& directory);

} // namespace murivista::test
