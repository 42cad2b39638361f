#pragma once

#include <QString>

namespace murivista::test {

// A tmpfs of a few pages mounted over a directory while this lives, so that
// a test can fill it up. Mounting needs root; WhyNot() says why it failed.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& directory, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return mounted_; }
    const QString& WhyNot() const { return whyNot_; }

    // Fills the file system so that only `spare` bytes stay free.
    void FillLeaving(qint64 spare);

    // Mounts it again read-only, as a disk the system found faulty is.
    void MakeReadOnly();

private:
    QString directory_;
    bool mounted_ = false;
    QString whyNot_;
};

} // namespace murivista::test
