/*
 * Picks a picture for each monitor by stepping the rotation as often as needed. A choice looks
 * first among the pictures passed over for earlier monitors, then steps on, and falls back to a
 * misfit or a repeat when nothing new fits. Finish must come after the last choice: it settles the
 * marks in the shown history and, in library order, may move the current position back.
 */
#include "engine/MonitorRotation.h"

#include "engine/Program.h"
#include "engine/Rotation.h"

#include <utility>

namespace murivista {
namespace {

// The rotation moved on by one: the next position becomes the current one.
class RotationSteps {
public:
    explicit RotationSteps(Program& program) : program_(program) {}

    // The first call uses the next position as it already stands; later calls choose a new one
    // first. The current position has moved on even when the result is none for want of a slot.
    std::optional<PicturePlace> Step() {
        if (!std::exchange(first_, false)) {
            ChooseNextPicture(program_);
        }
        Positions& positions = program_.positions();
        positions.CurrentFolder = positions.NextFolder;
        positions.CurrentPicture = positions.NextPicture;
        const PicturePlace place{positions.CurrentFolder, positions.CurrentPicture};
        if (!program_.library().HasPictureSlot(place.Folder, place.Picture)) {
            return std::nullopt;
        }
        // Marked while the change runs, so that a random draw passes over it.
        Mark(place, true);
        return place;
    }

    void Mark(PicturePlace place, bool shown) {
        if (program_.settings().NoRepeat) {
            program_.shownList().Mark(place.Folder, place.Picture, shown);
        }
    }

private:
    Program& program_;
    bool first_ = true;
};

class MonitorChoice {
public:
    MonitorChoice(Program& program, const PictureShapes& shapes)
        : program_(program), shapes_(shapes), steps_(program),
          // Enough for a random draw to meet every picture, repeats and all.
          mostSteps_(4 * program.library().CountPictures() + 4) {}

    // For a wide and then a tall monitor, with the rotation giving tall A and wide B, A is set
    // aside, the first monitor takes B, and the second takes A without another step.
    std::optional<PicturePlace> Take(Shape monitor) {
        std::optional<PicturePlace> choice = SetAsideFitting(monitor);
        // The limit holds for this one monitor: 10 pictures allow 44 steps. Random draws can keep
        // meeting pictures already taken, so the loop needs an end of its own.
        for (int step = 0; !choice && !exhausted_ && step < mostSteps_; ++step) {
            const std::optional<PicturePlace> next = steps_.Step();
            if (!next) {
                exhausted_ = true;
            } else if (taken_.contains(*next) || setAside_.contains(*next)) {
                // In library order a picture met again means the round is over.
                exhausted_ = program_.settings().ShowInOrder;
            } else if (Fits(*next, monitor)) {
                choice = next;
            } else {
                setAside_.append(*next);
            }
        }
        // No fitting picture turned up, so the one set aside longest is taken despite its shape.
        if (!choice && !setAside_.isEmpty()) {
            choice = setAside_.takeFirst();
        }
        if (choice) {
            ++distinct_;
        } else if (distinct_ > 0) {
            // With two different pictures taken, the third monitor gets index 2 % 2 = 0 and the
            // fourth 3 % 2 = 1.
            choice = taken_[taken_.size() % distinct_];
        }
        if (choice) {
            taken_.append(*choice);
        }
        return choice;
    }

    // The ones taken stay marked, even where the cycle ended meanwhile.
    QVector<PicturePlace> Finish() {
        if (program_.settings().ShowInOrder && exhausted_ && !setAside_.isEmpty()) {
            // The round went past pictures no monitor took: the next change
            // starts with them.
            Positions& positions = program_.positions();
            positions.CurrentFolder = setAside_.first().Folder;
            // Choosing in order adds one to the current picture, so this stops one short: picture
            // 5 is stored as 4, and picture 1 as 0.
            positions.CurrentPicture = qint16(setAside_.first().Picture - 1);
        }
        // These were marked while stepping but never shown; unmarked, they can still be drawn
        // later.
        for (const PicturePlace& place : std::as_const(setAside_)) {
            steps_.Mark(place, false);
        }
        for (const PicturePlace& place : std::as_const(taken_)) {
            steps_.Mark(place, true);
        }
        return taken_;
    }

private:
    bool Fits(PicturePlace place, Shape monitor) const {
        if (!shapes_) {
            return true;
        }
        const std::optional<Shape> shape =
            shapes_(program_.library().FolderAt(place.Folder).Pictures[place.Picture]);
        // A picture whose shape cannot be told fits either kind of monitor.
        return !shape || *shape == monitor;
    }

    std::optional<PicturePlace> SetAsideFitting(Shape monitor) {
        for (qsizetype i = 0; i < setAside_.size(); ++i) {
            if (Fits(setAside_[i], monitor)) {
                return setAside_.takeAt(i);
            }
        }
        return std::nullopt;
    }

    Program& program_;
    const PictureShapes& shapes_;
    RotationSteps steps_;
    const int mostSteps_;
    bool exhausted_ = false;
    int distinct_ = 0; // the first of taken_, all different
    QVector<PicturePlace> taken_;
    QVector<PicturePlace> setAside_;
};

} // namespace

QVector<PicturePlace> StillShown(const Library& library, const QVector<ShownOnMonitor>& shown) {
    QVector<PicturePlace> places;
    for (const ShownOnMonitor& each : shown) {
        const PicturePlace place = each.place;
        const bool same = library.HasPictureSlot(place.Folder, place.Picture) &&
                          library.FolderAt(place.Folder).Pictures[place.Picture].Path == each.path;
        // A picture that is gone still fills its entry, so the result keeps lining up with the
        // monitors.
        places.append(same ? place : PicturePlace{});
    }
    return places;
}

Shape ShapeOf(QSize size) {
    // A square counts as wide.
    return size.height() > size.width() ? Shape::Tall : Shape::Wide;
}

QVector<PicturePlace> TakeMonitorPictures(Program& program, const QVector<Shape>& monitors,
                                          const PictureShapes& shapes) {
    MonitorChoice choice(program, shapes);
    for (const Shape monitor : monitors) {
        // This happens only while nothing has been taken, since otherwise a repeat is handed out;
        // the result is then empty.
        if (!choice.Take(monitor)) {
            break;
        }
    }
    return choice.Finish();
}

} // namespace murivista
