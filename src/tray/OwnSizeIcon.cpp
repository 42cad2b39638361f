/*
 * Wraps a picture in an icon engine that answers requests for a pixmap with that same picture,
 * whatever size, mode or state is asked for. Only paint() scales it, to the rectangle it is given.
 */
#include "tray/OwnSizeIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace murivista {

namespace {

class OwnSizeIconEngine final : public QIconEngine {
public:
    explicit OwnSizeIconEngine(QPixmap picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, picture_);
    }
    QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return picture_; }
    QPixmap scaledPixmap(const QSize&, QIcon::Mode, QIcon::State, qreal) override {
        return picture_;
    }
    QSize actualSize(const QSize&, QIcon::Mode, QIcon::State) override {
        // In device-independent pixels: a 64 x 64 picture with a pixel ratio of 2 reports 32 x 32.
        return picture_.deviceIndependentSize().toSize();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {picture_.deviceIndependentSize().toSize()};
    }
    bool isNull() override { return picture_.isNull(); }
    QString key() const override { return QStringLiteral("murivista-own-size"); }
    QIconEngine* clone() const override { return new OwnSizeIconEngine(picture_); }

private:
    QPixmap picture_;
};

} // namespace

QIcon OwnSizeIcon(const QPixmap& picture) {
    // QIcon takes ownership of the engine and deletes it with its last copy.
    return QIcon(new OwnSizeIconEngine(picture));
}

} // namespace murivista
