#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace murivista {

class HomeDirectory;

// The thumbnail directory's names for a run of additions, listed once: each
// new thumbnail would otherwise list the whole directory to look for a name
// differing in case only. Gives the paths ThumbnailFilePath gives, as long
// as this program is the only one writing there meanwhile.
class ThumbnailNames {
public:
    explicit ThumbnailNames(const HomeDirectory& home);

    // Where the thumbnail file `thumbFile` is, or goes.
    QString PathOf(const QString& thumbFile) const;
    // A file has been put at `path` (one PathOf gave).
    void Placed(const QString& path);

private:
    QString directory_;
    QSet<QString> names_;
    // Names by their case-folded form, in the order a listing sorts them.
    QHash<QString, QStringList> folded_;
};

} // namespace murivista
