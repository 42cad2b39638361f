#pragma once

#include <QString>
#include <optional>

namespace murivista {

// What a directory import asks of the machine's mounted volumes; a test
// hands one over a tree of its own.
class Volumes {
public:
    virtual ~Volumes() = default;
    // The mount point of the root file system: "/" on the machine.
    virtual QString SystemRoot() const = 0;
    // A volume is mounted at `path` (a cleaned path).
    virtual bool IsVolumeRoot(const QString& path) const = 0;
    // The file system `path` itself lives on; empty when it cannot be
    // examined.
    virtual std::optional<quint64> DeviceOf(const QString& path) const = 0;
};

// The volumes of the machine the program runs on.
class SystemVolumes final : public Volumes {
public:
    QString SystemRoot() const override;
    bool IsVolumeRoot(const QString& path) const override;
    std::optional<quint64> DeviceOf(const QString& path) const override;
};

} // namespace murivista
