#pragma once

#include <QIcon>
#include <QImage>
#include <QVector>

namespace murivista {

// The tree's image list: entry 1 OFS.DAT, entry 2 CFS.DAT, then the
// thumbnails. Entries are 1-based; an index outside the list (0 for a
// picture whose thumbnail was not loaded) stands for NIF.DAT, so a node
// never shows a picture that is not its own.
class TreeImageList {
public:
    explicit TreeImageList(QImage noThumbnail);

    void Clear();
    // Appends a picture and returns its index, the new count. NIF.DAT
    // appended in place of a missing thumbnail is known as such.
    qint16 Add(const QImage& picture);
    qint16 Count() const { return static_cast<qint16>(images_.size()); }
    QImage Image(int index) const;
    QIcon Icon(int index) const;
    // Whether entry `index` shows NIF.DAT (an index outside the list does).
    bool ShowsNoThumbnail(int index) const;
    // Counts the clearings, so that work begun on a list that was cleared
    // since can tell its entries are gone.
    quint64 Generation() const { return generation_; }
    // Gives entry `index` a sharper picture for screens of `ratio` device
    // pixels per point; Image stays the stored thumbnail.
    void SetSharp(int index, const QImage& sharp, qreal ratio);
    // The same for NIF.DAT, wherever it shows, now and in entries to come.
    void SetSharpNoThumbnail(const QImage& sharp, qreal ratio);

private:
    bool Holds(int index) const { return index >= 1 && index <= images_.size(); }

    QVector<QImage> images_;
    QVector<QIcon> icons_;
    QVector<bool> noThumbnail_;
    QImage noThumbnailImage_;
    QIcon noThumbnailIcon_;
    quint64 generation_ = 0;
};

} // namespace murivista
