#include "platform/desktop/X11RootWallpaper.h"
#include "DesktopTestSupport.h"
#include "ExpectedScreen.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <xcb/xcb.h>

namespace murivista::test {
namespace {

constexpr QSize kScreen(640, 480);

// What the root window must show as one monitor.
QImage Expected(const QImage& picture, bool tiled) {
    return ExpectedScreen(picture, tiled, kScreen, {QRect(QPoint(0, 0), kScreen)});
}

// The ids of the segments of shared memory this process made that a server
// still maps; empty when the system does not tell.
std::optional<QList<QByteArray>> SharedSegmentIds() {
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    if (!table.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QList<QByteArray> ids;
    table.readLine(); // the heading
    for (QByteArray line = table.readLine(); !line.isEmpty(); line = table.readLine()) {
        // key shmid perms size cpid lpid nattch ...
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 6 && fields[4].toLongLong() == QCoreApplication::applicationPid() &&
            fields[6].toInt() > 0) {
            ids.append(fields[1]);
        }
    }
    return ids;
}

int SharedSegmentsInUse() {
    const std::optional<QList<QByteArray>> ids = SharedSegmentIds();
    return ids ? int(ids->size()) : -1;
}

// The ways a picture reaches the server: painted into a pixmap of memory
// shared with it, painted into shared memory it copies into the pixmap, and
// through the socket to a server that shares no memory with its clients.
enum class Way { SharedPixmaps, SharedCopy, ThroughTheSocket };

class X11RootWallpaperTest : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(directory.isValid());
    }

    // The file name is the same on each call, so a picture must be applied before the next one is
    // written.
    QString Bitmap(const QImage& picture) {
        return WriteBitmap(directory.filePath(QStringLiteral("murivista.bmp")), picture);
    }

    void ExpectRootShows(const QImage& picture, bool tiled) {
        const QImage root = server.RootImage();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(root.size(), kScreen);
        const auto difference = FirstDifference(root, Expected(picture, tiled));
        // The message is built only when the check fails, so difference holds a value whenever it
        // is dereferenced.
        EXPECT_FALSE(difference) << "root differs at " << difference->x() << "," << difference->y();
    }

    // _XROOTPMAP_ID and ESETROOT_PMAP_ID as the server holds them.
    std::pair<xcb_pixmap_t, xcb_pixmap_t> Properties() const {
        return {Property("_XROOTPMAP_ID"), Property("ESETROOT_PMAP_ID")};
    }

    bool PixmapExists(xcb_pixmap_t pixmap) const {
        // Asking for the geometry of an ID that names no drawable brings an error instead of a
        // reply, hence the null. xcb allocates replies with malloc, so std::free releases them.
        const auto c = Connect();
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
            xcb_get_geometry_reply(c.get(), xcb_get_geometry(c.get(), pixmap), nullptr),
            &std::free);
        return reply != nullptr;
    }

    bool Sharing() const { return GetParam() != Way::ThroughTheSocket; }
    X11RootWallpaper::Sharing Asked() const {
        return GetParam() == Way::SharedCopy ? X11RootWallpaper::Sharing::Copy
                                             : X11RootWallpaper::Sharing::Pixmaps;
    }
    // Segments while the backend runs: two pixmaps taking turns, or one to
    // copy from.
    int SegmentsWhileRunning() const {
        return GetParam() == Way::SharedPixmaps ? 2 : GetParam() == Way::SharedCopy ? 1 : 0;
    }

    // The bits of a resource id that a client picks; the rest name the client.
    xcb_pixmap_t ResourceMask() const { return xcb_get_setup(Connect().get())->resource_id_mask; }

    // What a root setter does to the client that made the pixmap it replaces.
    void KillClientOf(xcb_pixmap_t resource) const {
        const auto c = Connect();
        std::free(xcb_request_check(c.get(), xcb_kill_client_checked(c.get(), resource)));
    }

    XvfbServer server{
        kScreen, Sharing() ? QStringList()
                           : QStringList{QStringLiteral("-extension"), QStringLiteral("MIT-SHM")}};
    QTemporaryDir directory;

private:
    using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
    // The connection closes when the caller's variable goes out of scope. Replies declared after
    // it are freed before that.
    Connection Connect() const {
        return Connection(xcb_connect(server.Display().constData(), nullptr), &xcb_disconnect);
    }

    // Gives XCB_NONE when the property is missing or is not of type PIXMAP.
    xcb_pixmap_t Property(const char* name) const {
        const auto c = Connect();
        // The 1 asks for an existing atom only, so the query does not create the name it looks
        // for.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(
                c.get(), xcb_intern_atom(c.get(), 1, uint16_t(qstrlen(name)), name), nullptr),
            &std::free);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
        // The final 1 counts 32-bit units, so an ID arrives as exactly four bytes. A property of
        // another type arrives with no value.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                c.get(), xcb_get_property(c.get(), 0, root, atom->atom, XCB_ATOM_PIXMAP, 0, 1),
                nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
            return XCB_NONE;
        }
        return *static_cast<xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
    }
};

TEST_P(X11RootWallpaperTest, RootWindowShowsTheBitmapCentredOrTiled) {
    X11RootWallpaper backend(server.Display(), Asked());
    const QImage small = PatternImage(31, 21);   // odd margins on both sides
    const QImage large = PatternImage(701, 503); // larger than the screen: cropped round its centre
    const QImage whole = PatternImage(kScreen.width(), kScreen.height());
    for (const auto& [picture, tiled] :
         {std::pair{small, false}, std::pair{small, true}, std::pair{large, false},
          std::pair{large, true}, std::pair{whole, false}}) {
        SCOPED_TRACE(testing::Message() << picture.width() << "x" << picture.height()
                                        << (tiled ? " tiled" : " centred"));
        ASSERT_TRUE(backend.Apply({Bitmap(picture), tiled}));
        ExpectRootShows(picture, tiled);
        const auto [shown, retained] = Properties();
        EXPECT_NE(shown, xcb_pixmap_t(XCB_NONE));
        EXPECT_EQ(shown, retained);
    }
}

// Each change paints over what the one before left in the shared memory and
// in the pixmap it reuses: a small picture after a large one, and the gaps
// between monitors, must come out black again.
TEST_P(X11RootWallpaperTest, EachMonitorShowsThePictureAsItAloneWouldAndTheRestIsBlack) {
    SKIP_WITHOUT_PROGRAM("xrandr");
    const QVector<QRect> monitors = {QRect(0, 0, 300, 200), QRect(320, 0, 200, 480),
                                     QRect(540, 100, 100, 300)};
    ASSERT_TRUE(server.SetMonitors(monitors));
    X11RootWallpaper backend(server.Display(), Asked());
    const QImage small = PatternImage(41, 27);
    const QImage large = PatternImage(333, 501);
    for (const auto& [picture, tiled] :
         {std::pair{large, false}, std::pair{small, false}, std::pair{small, true},
          std::pair{large, true}, std::pair{small, false}}) {
        SCOPED_TRACE(testing::Message() << picture.width() << "x" << picture.height()
                                        << (tiled ? " tiled" : " centred"));
        ASSERT_TRUE(backend.Apply({Bitmap(picture), tiled}));
        const auto difference =
            FirstDifference(server.RootImage(), ExpectedScreen(picture, tiled, kScreen, monitors));
        EXPECT_FALSE(difference) << "root differs at " << difference->x() << "," << difference->y();
    }
}

// While it runs, the backend keeps the pixmap shown before the last to paint
// the next change into; when it ends, only the last one is left.
TEST_P(X11RootWallpaperTest, FiftyChangesLeaveOnlyTheLastPixmap) {
    std::vector<xcb_pixmap_t> pixmaps;
    {
        X11RootWallpaper backend(server.Display(), Asked());
        for (int change = 0; change < 50; ++change) {
            const QImage picture = PatternImage(40 + change, 30);
            ASSERT_TRUE(backend.Apply({Bitmap(picture), change % 2 == 1}));
            ExpectRootShows(picture, change % 2 == 1);
            pixmaps.push_back(Properties().first);
        }
        // All made by one client, the backend's one connection.
        for (const xcb_pixmap_t pixmap : pixmaps) {
            EXPECT_EQ(pixmap & ~ResourceMask(), pixmaps.front() & ~ResourceMask());
        }
        const std::set<xcb_pixmap_t> distinct(pixmaps.begin(), pixmaps.end());
        EXPECT_LE(std::count_if(distinct.begin(), distinct.end(),
                                [&](xcb_pixmap_t pixmap) { return PixmapExists(pixmap); }),
                  2);
        EXPECT_EQ(SharedSegmentsInUse(), SegmentsWhileRunning());
    }
    const xcb_pixmap_t last = pixmaps.back();
    EXPECT_TRUE(PixmapExists(last));
    for (const xcb_pixmap_t pixmap : pixmaps) {
        if (pixmap != last) {
            EXPECT_FALSE(PixmapExists(pixmap)) << "pixmap " << pixmap << " was not released";
        }
    }
    ExpectRootShows(PatternImage(89, 30), true);
}

// The connection and the memory the first picture goes through are made
// while the program starts, so that its first change need not wait for them.
TEST_P(X11RootWallpaperTest, TheFirstChangeGoesThroughMemoryMadeReadyBeforeIt) {
    X11RootWallpaper backend(server.Display(), Asked());
    std::optional<QList<QByteArray>> before;
    if (Sharing()) {
        ASSERT_TRUE(WaitUntil([&] { return (before = SharedSegmentIds()) && before->size() == 1; }))
            << "no segment was made ready";
    }
    const QImage picture = PatternImage(kScreen.width() - 40, kScreen.height() - 30);
    ASSERT_TRUE(backend.Apply({Bitmap(picture), false}));
    ExpectRootShows(picture, false);
    if (Sharing()) {
        // Shown from a shared pixmap, the next change's is made after it.
        const QList<QByteArray> after = SharedSegmentIds().value_or(QList<QByteArray>());
        EXPECT_TRUE(after.contains(before->first()) && after.size() == SegmentsWhileRunning())
            << "the segment made ready was not the one used";
    } else {
        EXPECT_EQ(SharedSegmentsInUse(), 0);
    }
}

// The memory of a shared pixmap shown stays with it, in the server alone.
TEST_P(X11RootWallpaperTest, TheSharedMemoryGoesWithTheBackendAndThePictureStays) {
    const QImage picture = PatternImage(kScreen.width(), kScreen.height());
    {
        X11RootWallpaper backend(server.Display(), Asked());
        ASSERT_TRUE(backend.Apply({Bitmap(picture), false}));
        EXPECT_EQ(SharedSegmentsInUse(), SegmentsWhileRunning());
    }
    const std::optional<QList<QByteArray>> kept = SharedSegmentIds();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), GetParam() == Way::SharedPixmaps ? 1 : 0);
    ExpectRootShows(picture, false);
    const auto [shown, retained] = Properties();
    EXPECT_TRUE(PixmapExists(shown)) << "kept past the connection";

    // A later run (another connection) frees it when it shows its own.
    X11RootWallpaper nextRun(server.Display(), Asked());
    ASSERT_TRUE(nextRun.Apply({Bitmap(PatternImage(20, 20)), true}));
    EXPECT_FALSE(PixmapExists(shown));
    ExpectRootShows(PatternImage(20, 20), true);
    for (const QByteArray& id : *kept) {
        EXPECT_FALSE(SharedSegmentIds()->contains(id)) << "its memory stayed";
    }
}

TEST_P(X11RootWallpaperTest, PixmapOfAnotherRootSetterIsReleasedToo) {
    const QString bitmap = Bitmap(PatternImage(50, 50));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.Display()));
    ASSERT_TRUE(RunTool(QStringLiteral("feh"),
                        {QStringLiteral("--no-fehbg"), QStringLiteral("--bg-center"), bitmap},
                        environment));
    const xcb_pixmap_t feh = Properties().first;
    ASSERT_TRUE(PixmapExists(feh));

    X11RootWallpaper backend(server.Display(), Asked());
    ASSERT_TRUE(backend.Apply({bitmap, false}));
    EXPECT_FALSE(PixmapExists(feh));
    ExpectRootShows(PatternImage(50, 50), false);
}

// A setter that replaces the picture frees the pixmap it finds by killing
// the client that made it, our connection: the next change makes a new one.
TEST_P(X11RootWallpaperTest, AChangeAfterAnotherSetterKilledOurConnectionIsShown) {
    X11RootWallpaper backend(server.Display(), Asked());
    ASSERT_TRUE(backend.Apply({Bitmap(PatternImage(30, 30)), false}));
    const xcb_pixmap_t ours = Properties().first;
    KillClientOf(ours);
    ASSERT_FALSE(PixmapExists(ours));

    const QImage picture = PatternImage(70, 40);
    ASSERT_TRUE(backend.Apply({Bitmap(picture), true}));
    ExpectRootShows(picture, true);
    ASSERT_TRUE(backend.Apply({Bitmap(PatternImage(20, 20)), false}));
    ExpectRootShows(PatternImage(20, 20), false);
    // The memory shared with the killed connection is gone, and made anew.
    EXPECT_EQ(SharedSegmentsInUse(), SegmentsWhileRunning());
}

// Where an event loop runs, a connection killed between changes is made
// again, with its shared memory, before the next change asks for it.
TEST_P(X11RootWallpaperTest, AConnectionKilledBetweenChangesIsMadeAgainBeforeTheNext) {
    if (!Sharing()) {
        GTEST_SKIP() << "the memory made again is what shows it";
    }
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    X11RootWallpaper backend(server.Display(), Asked());
    ASSERT_TRUE(backend.Apply({Bitmap(PatternImage(30, 30)), false}));
    const std::optional<QList<QByteArray>> first = SharedSegmentIds();
    ASSERT_TRUE(first);
    KillClientOf(Properties().first);

    // The root window holds on to the pixmap shown, and so to its memory,
    // until the next picture replaces it.
    QList<QByteArray> again;
    ASSERT_TRUE(PumpUntil([&] {
        again.clear();
        for (const QByteArray& id : SharedSegmentIds().value_or(QList<QByteArray>())) {
            if (!first->contains(id)) {
                again.append(id);
            }
        }
        return again.size() == 1;
    })) << "no new connection was made";
    const QImage picture = PatternImage(70, 40);
    ASSERT_TRUE(backend.Apply({Bitmap(picture), true}));
    ExpectRootShows(picture, true);
    const QList<QByteArray> after = SharedSegmentIds().value_or(QList<QByteArray>());
    EXPECT_TRUE(after.contains(again.first()) && after.size() == SegmentsWhileRunning())
        << "the change did not use the memory made for it";
}

// What a pseudo-transparent program does without a compositor: xprop, a
// client of its own, names the pixmap; its pixels are read from the server.
TEST_P(X11RootWallpaperTest, SecondClientFindsThePictureThroughXrootpmapId) {
    SKIP_WITHOUT_PROGRAM("xprop");
    const QImage picture = PatternImage(61, 43);
    ASSERT_TRUE(X11RootWallpaper(server.Display(), Asked()).Apply({Bitmap(picture), false}));
    QProcess xprop;
    xprop.setProcessEnvironment(server.Environment());
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_XROOTPMAP_ID")});
    ASSERT_TRUE(xprop.waitForFinished(10000));
    // "_XROOTPMAP_ID(PIXMAP): pixmap id # 0x400001"
    const QByteArray answer = xprop.readAllStandardOutput().trimmed();
    ASSERT_TRUE(answer.startsWith("_XROOTPMAP_ID(PIXMAP): pixmap id # 0x")) << answer.constData();
    bool ok = false;
    const xcb_pixmap_t pixmap = answer.mid(answer.lastIndexOf(' ') + 1).toUInt(&ok, 16);
    ASSERT_TRUE(ok);
    const QImage shown = server.DrawableImage(pixmap, kScreen);
    ASSERT_EQ(shown.size(), kScreen);
    const auto difference = FirstDifference(shown, Expected(picture, false));
    EXPECT_FALSE(difference) << "pixmap differs at " << difference->x() << "," << difference->y();
}

TEST_P(X11RootWallpaperTest, RefusesWhatItCannotShow) {
    EXPECT_FALSE(X11RootWallpaper(server.Display(), Asked())
                     .Apply({directory.filePath(QStringLiteral("missing.bmp")), false}));
    EXPECT_FALSE(X11RootWallpaper(":4095").Apply({Bitmap(PatternImage(8, 8)), false}));
}

std::string WayName(const ::testing::TestParamInfo<Way>& info) {
    const char* const names[] = {"SharedPixmaps", "SharedCopy", "ThroughTheSocket"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, X11RootWallpaperTest,
                         ::testing::Values(Way::SharedPixmaps, Way::SharedCopy,
                                           Way::ThroughTheSocket),
                         WayName);

} // namespace
} // namespace murivista::test
