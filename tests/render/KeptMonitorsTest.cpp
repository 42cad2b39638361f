/*
 * Plays successive runs of the program in one home directory to check that pictures made ahead for
 * the monitors outlive the run that made them. The ending run writes a numbered bitmap and note
 * for each order; a new preparer takes these up and hands a picture out just for an order that
 * still matches. A rewritten source picture, altered bitmap bytes, a link or a FIFO has to count
 * as a mismatch. The files must be gone once a run discards them or ends without keeping them.
 */
#include "engine/ProgramFiles.h"
#include "imaging/ImagingTestSupport.h"
#include "render/MonitorPreparer.h"
#include "render/MonitorWallpapers.h"
#include "render/PicturesToPrepare.h"
#include "render/WallpaperPreparer.h"
#include "support/SaveFaults.h"
#include "support/TestProgram.h"
#include "support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace murivista::test {
namespace {

constexpr qint16 kTiled = 1;
constexpr qint16 kStretched = 2;
constexpr qint16 kScaled = 3;

class KeptMonitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        orders = {{WritePicture(t, QStringLiteral("red.png"), QSize(60, 40), Qt::red), kStretched,
                   1, QSize(300, 500)},
                  {WritePicture(t, QStringLiteral("green.png"), QSize(40, 60), Qt::green), kScaled,
                   1, QSize(400, 250)},
                  {WritePicture(t, QStringLiteral("blue.png"), QSize(30, 20), Qt::blue), kTiled, 1,
                   QSize(640, 480)}};
    }

    // The kept names are built on this one: murivista.next.bmp leads to
    // murivista.next.monitor1.bmp and murivista.next.monitor1.txt, counted from 1.
    QString Prepared() const { return t.HomeFile(QStringLiteral("murivista.next.bmp")); }
    // The kept monitors' files in the home, by name.
    QStringList KeptFiles() const {
        // QDir::System brings in what QDir::Files leaves out, such as the FIFO a case plants or a
        // dangling link, so leftovers of that kind show up too.
        return QDir(t.HomePath())
            .entryList({QStringLiteral("murivista.next.monitor*")}, QDir::Files | QDir::System,
                       QDir::Name);
    }
    // A run that makes `made` ahead and ends.
    void EndRunWith(const QVector<WallpaperOrder>& made) {
        // Taking up comes before preparing, as at a real start, so what the run before kept is
        // replaced and not left beside the new files. Keeping waits for AllMade, which holds
        // without any making when there are no orders.
        MonitorPreparer lastRun;
        lastRun.TakeUpKept(Prepared());
        lastRun.Prepare(made);
        ASSERT_TRUE(WaitUntil([&] { return lastRun.AllMade(); })) << "nothing was made";
        lastRun.KeepForNextStart(Prepared());
    }

    TestProgram t;
    QVector<WallpaperOrder> orders;
    QTemporaryDir elsewhere;
};

TEST_F(KeptMonitorsTest, TheNextRunTakesEachKeptMonitorWhileItsPictureAndSizeStillMatch) {
    const QString kept1 = t.HomeFile(QStringLiteral("murivista.next.monitor1.bmp"));
    const struct {
        const char* what;
        // Runs after the first run has ended and before the next begins. It may change the orders
        // about to be asked for, or the files on disk.
        std::function<void(QVector<WallpaperOrder>&)> betweenTheRuns;
        // Indexed like the changed list: used[i] tells whether asked[i] is served from what was
        // kept, so the swapped case expects true throughout.
        QVector<bool> used;
    } cases[] = {
        {"nothing changed", [](QVector<WallpaperOrder>&) {}, {true, true, true}},
        {"asked for in another order of monitors",
         [](QVector<WallpaperOrder>& o) { std::swap(o[0], o[2]); },
         {true, true, true}},
        {"the second asked for at another size",
         [](QVector<WallpaperOrder>& o) { o[1].screen = QSize(250, 400); },
         {true, false, true}},
        {"the first asked for in another style",
         [](QVector<WallpaperOrder>& o) { o[0].style = 0; },
         {false, true, true}},
        {"the third asked for at another frame",
         [](QVector<WallpaperOrder>& o) { o[2].page = 2; },
         {true, true, false}},
        {"the second's picture written again",
         [](QVector<WallpaperOrder>& o) { Touch(o[1].path); },
         {true, false, true}},
        {"the first's kept bitmap damaged",
         [&](QVector<WallpaperOrder>&) {
             t.WriteHomeFile(QStringLiteral("murivista.next.monitor1.bmp"), "BM junk");
         },
         {false, true, true}},
        {"other pixels of the same size in the first's kept bitmap",
         [&](QVector<WallpaperOrder>&) {
             QFile file(kept1);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray bytes = file.readAll();
             // Overwrites bytes 64 to 127 and keeps the length, so the file's size and its start
             // look right; it takes a check of the content to refuse it.
             bytes.replace(64, 64, QByteArray(64, '\x7f'));
             ASSERT_TRUE(file.seek(0));
             ASSERT_EQ(file.write(bytes), bytes.size());
         },
         {false, true, true}},
        {"the first's kept bitmap a link to a copy outside the home",
         [&](QVector<WallpaperOrder>&) {
             const QString outside = elsewhere.filePath(QStringLiteral("copy.bmp"));
             // QFile::rename does not overwrite, so the target name has to be free. The link made
             // next leads to the very bytes that were kept: it is refused for being a link, not
             // for its content.
             QFile::remove(outside);
             ASSERT_TRUE(QFile::rename(kept1, outside));
             ASSERT_TRUE(QFile::link(outside, kept1));
         },
         {false, true, true}},
        {"a FIFO in the first's note's place",
         [&](QVector<WallpaperOrder>&) {
             const QString note = t.HomeFile(QStringLiteral("murivista.next.monitor1.txt"));
             QFile::remove(note);
             // Opening a FIFO for reading normally waits until somebody opens it for writing, so a
             // next run that opened the note plainly would hang here.
             ASSERT_EQ(::mkfifo(QFile::encodeName(note).constData(), 0600), 0);
         },
         {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const WallpaperOrder& order : orders) {
            Touch(order.path); // a fresh stamp for each case
        }
        EndRunWith(orders);
        // Three monitors, with a bitmap and a note each.
        ASSERT_EQ(KeptFiles().size(), 6);
        QVector<WallpaperOrder> asked = orders;
        c.betweenTheRuns(asked);

        MonitorPreparer nextRun;
        nextRun.TakeUpKept(Prepared());
        EXPECT_TRUE(nextRun.AllMade()) << "nothing left to make";
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const std::optional<QImage> taken = nextRun.Take(asked[i]);
            EXPECT_EQ(taken.has_value(), c.used[i]) << "monitor " << i;
            if (taken) {
                const QImage made = MakeMonitorWallpaper(asked[i]);
                ASSERT_EQ(taken->size(), made.size());
                for (const QPoint point : {QPoint(1, 1), made.rect().center()}) {
                    EXPECT_EQ(taken->pixelColor(point), made.pixelColor(point));
                }
            }
        }
        nextRun.Discard();
        EXPECT_TRUE(KeptFiles().isEmpty()) << KeptFiles().join(u' ').toStdString();
        // A failed EXPECT lets the loop go on, so a bitmap or link still under this name is
        // cleared before the next case.
        QFile::remove(kept1);
    }
}

TEST_F(KeptMonitorsTest, EachEndOfARunKeepsOnlyWhatItMadeUnderTheSameNames) {
    const QString stray = t.WriteHomeFile(QStringLiteral("murivista.next.monitor7.bmp"), "BM");
    EndRunWith(orders);
    EXPECT_EQ(KeptFiles(),
              (QStringList{"murivista.next.monitor1.bmp", "murivista.next.monitor1.txt",
                           "murivista.next.monitor2.bmp", "murivista.next.monitor2.txt",
                           "murivista.next.monitor3.bmp", "murivista.next.monitor3.txt"}));
    // The next run is on one monitor fewer and asks for the third first.
    EndRunWith({orders[2], orders[0]});
    // Numbers go by the current list: two orders use 1 and 2, and the files the longer run left
    // under 3 must go. The stray 7, which had no note, went when the first run ended.
    EXPECT_EQ(KeptFiles(),
              (QStringList{"murivista.next.monitor1.bmp", "murivista.next.monitor1.txt",
                           "murivista.next.monitor2.bmp", "murivista.next.monitor2.txt"}));
    MonitorPreparer nextRun;
    nextRun.TakeUpKept(Prepared());
    EXPECT_EQ(nextRun.Orders().size(), 2);
    EXPECT_TRUE(nextRun.Orders().contains(orders[2]) && nextRun.Orders().contains(orders[0]));
    nextRun.KeepForNextStart(Prepared());
    EXPECT_EQ(KeptFiles().size(), 4) << "kept again, unused";
    // A run on one monitor keeps none.
    EndRunWith({});
    EXPECT_TRUE(KeptFiles().isEmpty()) << KeptFiles().join(u' ').toStdString();
}

TEST_F(KeptMonitorsTest, TheFirstMonitorsPreparerKeepsAndTakesUpTheOthersBesideIt) {
    {
        WallpaperPreparer lastRun(t.HomeFile(files::Wallpaper));
        lastRun.monitors().Prepare(orders);
        ASSERT_TRUE(WaitUntil([&] { return lastRun.monitors().AllMade(); }));
        lastRun.KeepForNextStart(); // nothing made for the first: it keeps the others alone
    }
    EXPECT_EQ(KeptFiles().size(), 6);
    {
        WallpaperPreparer nextRun(t.HomeFile(files::Wallpaper));
        // Constructing the preparer was enough to take up the files; there is no TakeUpKept call
        // here, and the orders come back in their sequence.
        EXPECT_EQ(nextRun.monitors().Orders(), orders);
        EXPECT_TRUE(nextRun.monitors().Take(orders[1]).has_value());
    } // ended without keeping
    // One picture was taken and two were not; the end of the preparer deletes the files of both
    // kinds.
    EXPECT_TRUE(KeptFiles().isEmpty()) << KeptFiles().join(u' ').toStdString();
    WallpaperPreparer afterwards(t.HomeFile(files::Wallpaper));
    EXPECT_TRUE(afterwards.monitors().Orders().isEmpty()) << "a home without them holds none";
}

TEST_F(KeptMonitorsTest, WhatCannotBeWrittenWholeIsNotKept) {
    EndRunWith(orders);
    {
        // The disk fills up after the first bitmap.
        const SaveFault full(SaveFault::Step::Write, ENOSPC, 1000);
        // This order was already kept by the run before, yet a failed save must not leave that
        // older pair standing, nor a half-written file or a bitmap without its note.
        EndRunWith({orders[1]});
    }
    EXPECT_TRUE(KeptFiles().isEmpty()) << KeptFiles().join(u' ').toStdString();
    EXPECT_TRUE(SaveTemporariesIn(t.HomePath()).isEmpty());
    MonitorPreparer nextRun;
    nextRun.TakeUpKept(Prepared());
    EXPECT_TRUE(nextRun.Orders().isEmpty());
}

} // namespace
} // namespace murivista::test
