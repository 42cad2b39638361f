/*
 * Draws the folder and no-thumbnail pictures from vector shapes, at whatever pixel size a screen
 * needs, and decides when to use the drawing instead of the stored picture. FixedPictureAt() gets
 * the side to draw at; SharpFixedPicture() declines when the home has its own picture;
 * DrawnFixedPicture() scales the painter once, so that the shapes below can keep to grid units.
 * Shapes are painted from back to front, so the order of the calls is what hides one part behind
 * another.
 */
#include "render/FixedPictureDrawing.h"

#include "render/SharpThumbnails.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace murivista {

namespace {

// Drawn on the 32 x 32 grid of the shipped pictures: a line of width 1 at
// x + 0.5 covers pixel column x there, and is as crisp at any scale.
constexpr qreal kGrid = 32;

const QColor kFolderLine(0x7a, 0x5a, 0x00);
const QColor kFolderShadow(0x7a, 0x5a, 0x00, 0x1f);
const QColor kFrontLight(0xee, 0xc8, 0x54);
const QColor kFront(0xf6, 0xcf, 0x5a);

void Fill(QPainter& painter, const QPainterPath& shape, const QColor& colour) {
    painter.fillPath(shape, colour);
}

// The width is in grid units and grows with the painter's scale: 1 is two pixels at a side of 64.
// Flat caps end a line exactly at its last point, where Qt's default square cap would run half a
// width past it, and mitred joins keep the corners sharp.
void Line(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal width = 1) {
    painter.strokePath(shape, QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    // Closing gives the first corner a proper join when the outline is stroked. Polyline() leaves
    // its path open, so that no line is drawn from the last point back to the first.
    path.closeSubpath();
    return path;
}

QPainterPath Rectangle(qreal left, qreal top, qreal right, qreal bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath Polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

// The folder's back with its tab, reaching down to `bottom` and right to
// `right`, in the colours of its light edge, face and fold.
void DrawBack(QPainter& painter, qreal right, qreal bottom, const QColor& light, const QColor& face,
              const QColor& fold) {
    const QPainterPath back = Polygon(
        {{2.5, 7.5}, {12.5, 7.5}, {15.5, 10.5}, {right, 10.5}, {right, bottom}, {2.5, bottom}});
    Fill(painter, back, face);
    Line(painter, Polyline({{3.5, bottom}, {3.5, 8.5}, {12, 8.5}}), light);
    Line(painter, Polyline({{15, 11.5}, {right - 0.5, 11.5}}), light);
    Line(painter, Polyline({{12.5, 8.5}, {14.5, 10.5}}), fold);
    // The outline comes last, over the ends of the light lines and the fold.
    Line(painter, back, kFolderLine);
}

void DrawClosedFolder(QPainter& painter) {
    // The outline at 29.5 fills column 29, so the shadow starts at 30; below, the line at 28.5
    // fills row 28 and the shadow starts at 29. The two strips meet without overlapping, as the
    // translucent colour would show darker where it was laid twice.
    Fill(painter, Rectangle(30, 10, 31, 29), kFolderShadow);
    Fill(painter, Rectangle(2, 29, 30, 30), kFolderShadow);
    // The back stops at 12.5, the top edge of the front, so that both outlines fall on the same
    // row.
    DrawBack(painter, 29.5, 12.5, QColor(0xe1, 0xb2, 0x35), QColor(0xe8, 0xb8, 0x38),
             QColor(0xc8, 0x9c, 0x27));
    const QPainterPath front = Rectangle(2.5, 12.5, 29.5, 28.5);
    Fill(painter, front, kFront);
    Line(painter, Rectangle(3.5, 13.5, 28.5, 27.5), kFrontLight);
    Line(painter, front, kFolderLine);
}

void DrawOpenFolder(QPainter& painter) {
    const QPainterPath front = Polygon({{6.5, 15.5}, {31, 15.5}, {27, 27.5}, {2.5, 27.5}});
    Fill(painter, Rectangle(28, 10, 29, 16), kFolderShadow);
    // Only the sliver by which a copy moved one unit right and down sticks out from the front.
    Fill(painter, front.translated(1, 1).subtracted(front), kFolderShadow);
    DrawBack(painter, 27.5, 27.5, QColor(0xd3, 0xa3, 0x29), QColor(0xd9, 0xa8, 0x2c),
             QColor(0xbd, 0x91, 0x1f));
    // The sheet inside, above the front.
    const QPainterPath sheet = Rectangle(5.5, 12.5, 25.5, 20);
    Fill(painter, sheet, QColor(0xff, 0xf4, 0xd0));
    Line(painter, Polyline({{6.5, 20}, {6.5, 13.5}, {24.5, 13.5}, {24.5, 20}}),
         QColor(0xf7, 0xea, 0xc3));
    Line(painter, sheet, kFolderLine);
    // Painted over the sheet, the front hides its lower part with the bottom line at 20, leaving
    // mainly the strip between 12.5 and 15.5 in sight.
    Fill(painter, front, kFront);
    // Ends just inside the slanted sides, which stand at about 6.2 and 30.7 at this height.
    Line(painter, Polyline({{7.2, 16.5}, {30.4, 16.5}}), kFrontLight);
    Line(painter, front, kFolderLine);
}

void DrawNoThumbnail(QPainter& painter) {
    const QColor frame(0x60, 0x60, 0x60);
    const QColor shadow(0x60, 0x60, 0x60, 0x10);
    Fill(painter, Rectangle(29, 3, 30, 29), shadow);
    Fill(painter, Rectangle(3, 29, 29, 30), shadow);
    const QPainterPath card = Rectangle(3.5, 3.5, 28.5, 28.5);
    Fill(painter, card, Qt::white);
    Line(painter, Rectangle(4.5, 4.5, 27.5, 27.5), QColor(0xf5, 0xf5, 0xf5));
    Line(painter, card, frame);
    const QColor cross(0xc0, 0x20, 0x20);
    Line(painter, Polyline({{9.5, 9.5}, {22.5, 22.5}}), cross, 3.5);
    Line(painter, Polyline({{22.5, 9.5}, {9.5, 22.5}}), cross, 3.5);
}

} // namespace

QImage DrawnFixedPicture(FixedPicture which, int side) {
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the ground must be cleared before translucent shapes
    // are blended onto it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // At a side of 64 the scale is 2, and grid column 3 becomes pixel columns 6 and 7.
    painter.scale(side / kGrid, side / kGrid);
    switch (which) {
    case FixedPicture::OpenFolder:
        DrawOpenFolder(painter);
        break;
    case FixedPicture::ClosedFolder:
        DrawClosedFolder(painter);
        break;
    case FixedPicture::NoThumbnail:
        DrawNoThumbnail(painter);
        break;
    }
    return picture;
}

QImage SharpFixedPicture(const HomeDirectory& home, FixedPicture which, int side) {
    // The shipped pictures are resources; a home's own is a file.
    const bool shipped = FixedPicturePath(home, which).startsWith(QLatin1Char(':'));
    return shipped ? DrawnFixedPicture(which, side) : QImage();
}

QImage FixedPictureAt(const HomeDirectory& home, FixedPicture which, qreal ratio) {
    const int side = SharpThumbnailSide(ratio);
    // A side of 0 asks for no drawing; the null image then leads to the stored picture, just as a
    // home's own picture does.
    QImage sharp = side == 0 ? QImage() : SharpFixedPicture(home, which, side);
    if (sharp.isNull()) {
        return FixedPictureImage(home, which);
    }
    // Set after the drawing, which counts in pixels. With a ratio of 2, an image 64 pixels wide is
    // laid out 32 points wide.
    sharp.setDevicePixelRatio(ratio);
    return sharp;
}

} // namespace murivista
