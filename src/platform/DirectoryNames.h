#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace murivista {

// The names in one directory, found without regard to case. The directory
// is listed once and the listing kept while its modification time stays as
// it was; files this program adds or removes there are noted as it goes, so
// a run of lookups and writes costs one listing rather than one per lookup.
class DirectoryNames {
public:
    // `name` inside `directory` as FindCaseInsensitive spells it: the exact
    // name when it exists, else an entry differing only in case, else the
    // name as given.
    QString Find(const QString& directory, const QString& name);

    // This program has just written or deleted `name` in `directory`.
    void Added(const QString& directory, const QString& name);
    void Removed(const QString& directory, const QString& name);

    // Until as many Release calls, the listing of `directory` is trusted as
    // it stands and the directory's time left unasked: a run of additions
    // changes that time with every temporary it writes there, and would
    // otherwise list the directory again for each new name. Once the run is
    // over, a changed time lists it afresh, so what another program wrote
    // meanwhile is found then.
    void Hold(const QString& directory);
    void Release();

private:
    bool IsHeld(const QString& directory) const;
    bool IsCurrent(const QString& directory) const;
    void Relist(const QString& directory);
    void KeepStamp(const QString& directory);

    QString directory_;
    std::filesystem::file_time_type stamp_{};
    QString held_;
    int holds_ = 0;
    // Entries by their case-folded name, in listing order.
    QHash<QString, QStringList> entries_;
};

} // namespace murivista
