/*
 * Tests the sway and Hyprland backends against fake servers on UNIX sockets in a temporary home. A
 * test sets up the server and its canned answers, calls Apply, then reads back the recorded
 * requests and loads the image files they name. So both the wording and order of the commands and
 * the pixels the compositor would show are checked. The fixtures build on each other: sockets and
 * bitmap first, then a hyprpaper server, then a Hyprland server describing two monitors. A server
 * has to be listening before Apply runs.
 */
#include "DesktopTestSupport.h"
#include "FakeSocketServer.h"
#include "platform/desktop/HyprlandWallpaper.h"
#include "platform/desktop/SwayWallpaper.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// sway's IPC frame: "i3-ipc", payload length, type, payload (host byte order),
// and its answer to RUN_COMMAND, one object per command (sway-ipc(7)):
// {"success":true} or {"success":false,"parse_error":...,"error":"..."}.
QByteArray SwayFrame(quint32 type, const QByteArray& payload) {
    // The header is 14 bytes: 6 of magic without a terminating zero, 4 of length and 4 of type.
    // The length counts the payload alone.
    QByteArray frame("i3-ipc");
    const quint32 length = quint32(payload.size());
    frame.append(reinterpret_cast<const char*>(&length), 4);
    frame.append(reinterpret_cast<const char*>(&type), 4);
    return frame + payload;
}

bool IsWholeSwayFrame(const QByteArray& data) {
    // Until 14 bytes are in, the length field may be incomplete and must not be read.
    if (data.size() < 14) {
        return false;
    }
    quint32 length = 0;
    // The field sits at offset 6, which is not aligned for a 32-bit integer, so it is copied
    // rather than cast.
    std::memcpy(&length, data.constData() + 6, 4);
    return data.size() >= 14 + qsizetype(length);
}

class SocketWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDesktopTestApplication();
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(12, 8));
    }
    QString Socket(const QString& name) const { return home.filePath(name); }

    QTemporaryDir home;
    QString bitmap;
};

TEST_F(SocketWallpaperTest, SwaySendsOneBackgroundCommandInTheRightMode) {
    // The answer lambda holds reply and cut by reference, so changing them between Apply calls
    // changes what the server sends next.
    QByteArray reply = R"([{"success":true}])";
    constexpr qsizetype kWhole = 1 << 20;
    qsizetype cut = kWhole; // answer only this much of the frame, then close
    FakeSocketServer sway(
        Socket(QStringLiteral("sway.sock")),
        [&](const QByteArray&) { return SwayFrame(0, reply).left(cut); }, IsWholeSwayFrame);
    ASSERT_TRUE(sway.Listening());
    SwayWallpaper backend(Socket(QStringLiteral("sway.sock")));
    ASSERT_TRUE(backend.Apply({bitmap, false}));
    ASSERT_TRUE(backend.Apply({bitmap, true}));
    // The whole answer is 32 bytes, 14 of header and 18 of JSON. Cutting it at 20 leaves a valid
    // header with only 6 bytes of payload, which the backend must treat as failure.
    cut = 20;
    EXPECT_FALSE(backend.Apply({bitmap, false}));
    cut = kWhole;
    // Here the frame is complete and the refusal is in the JSON, so the backend has to read the
    // success field and not just the framing.
    reply = R"([{"success":false,"error":"Invalid output"}])";
    EXPECT_FALSE(backend.Apply({bitmap, false}));

    const auto requests = sway.Requests();
    // One request for each of the four Apply calls: the two failures also reached the server and
    // were not retried.
    ASSERT_EQ(requests.size(), 4u);
    QStringList copies;
    for (std::size_t i = 0; i < 2; ++i) {
        const QByteArray& request = requests[i];
        // Framing the received payload again and comparing the first 14 bytes checks magic, length
        // and type in one go.
        EXPECT_EQ(request.left(14), SwayFrame(0, request.mid(14)).left(14)); // run-command frame
        const QStringList words = QString::fromUtf8(request.mid(14)).split(QLatin1Char(' '));
        // The words are output, *, bg, the path, the mode and the fill colour. The count holds
        // only while the path contains no space.
        ASSERT_EQ(words.size(), 6);
        EXPECT_EQ(words.mid(0, 3), QStringList({"output", "*", "bg"}));
        EXPECT_EQ(words[4], i == 0 ? QStringLiteral("center") : QStringLiteral("tile"));
        EXPECT_EQ(words[5], QStringLiteral("#000000"));
        copies.append(words[3]);
        // The command names a copy, not the bitmap passed in. QImage equality also compares
        // formats, hence the conversion to RGB32.
        EXPECT_EQ(QImage(words[3]), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
    }
    // Two successive calls must name different files, even for the same source picture.
    EXPECT_NE(copies[0], copies[1]);
}

TEST_F(SocketWallpaperTest, SwayRefusesPathsItsShellExpansionWouldChange) {
    // Each path holds something a shell-like expansion would act on: a space, a command
    // substitution, a variable, a wildcard, a leading tilde or quotes.
    for (const char* path : {"/home/a b/murivista.bmp", "/home/$(touch x)/murivista.bmp",
                             "/home/`id`/murivista.bmp", "/home/$USER/murivista.bmp",
                             "/home/*/murivista.bmp", "~/murivista.bmp", "/home/\"q\"/m.bmp"}) {
        EXPECT_FALSE(SwayWallpaper::IsPlainPath(QString::fromUtf8(path))) << path;
    }
    // Letters outside ASCII and the punctuation used here have no such meaning and must be
    // accepted.
    for (const char* path : {"/home/user/.local/share/murivista/murivista.bmp",
                             "/home/jürgen/Bilder_2024/murivista-1,2@x%y=z+.bmp"}) {
        EXPECT_TRUE(SwayWallpaper::IsPlainPath(QString::fromUtf8(path))) << path;
    }
    // This server would answer with success, so a false result together with an empty request list
    // shows that the backend refused before sending anything.
    FakeSocketServer sway(
        Socket(QStringLiteral("sway.sock")),
        [](const QByteArray&) { return SwayFrame(0, R"([{"success":true}])"); }, IsWholeSwayFrame);
    QDir(home.path()).mkdir(QStringLiteral("a b"));
    const QString spaced =
        WriteBitmap(home.filePath(QStringLiteral("a b/murivista.bmp")), PatternImage(4, 4));
    EXPECT_FALSE(SwayWallpaper(Socket(QStringLiteral("sway.sock"))).Apply({spaced, false}));
    EXPECT_TRUE(sway.Requests().empty());
    // Nothing listens on this socket; a failed connection must come back as false.
    EXPECT_FALSE(SwayWallpaper(Socket(QStringLiteral("absent.sock"))).Apply({bitmap, false}));
}

// hyprpaper's answers, from its IPC code (src/ipc/Socket.cpp and
// src/config/ConfigManager.cpp of hyprwm/hyprpaper): "ok" when a command
// worked, else the error text, e.g. "preload failed (no such file)" or
// "wallpaper failed (not preloaded)"; one request per connection.
class HyprpaperTest : public SocketWallpaperTest {
protected:
    void SetUp() override {
        // The base fixture goes first, as it creates the bitmap and checks the home directory used
        // below.
        SocketWallpaperTest::SetUp();
        QDir(home.path()).mkpath(QStringLiteral("hypr/instance"));
        // These requests carry no length, so the first bytes to arrive count as the whole request.
        // Only preload can be made to fail, through preloadAnswer, which is looked up anew for
        // each request.
        hyprpaper = std::make_unique<FakeSocketServer>(
            home.filePath(QStringLiteral("hypr/instance/.hyprpaper.sock")),
            [this](const QByteArray& request) {
                return request.startsWith("preload") ? preloadAnswer : QByteArray("ok");
            },
            [](const QByteArray& request) { return !request.isEmpty(); });
        ASSERT_TRUE(hyprpaper->Listening());
    }
    QString Instance() const { return home.filePath(QStringLiteral("hypr/instance")); }

    QByteArray preloadAnswer = "ok";
    std::unique_ptr<FakeSocketServer> hyprpaper;
};

TEST_F(HyprpaperTest, WithoutHyprlandMonitorsTheWholePrimaryScreenIsPreloadedThenShown) {
    FixedScreen screen;
    screen.size = QSize(40, 30);
    // The first candidate directory does not exist, so the backend has to move on to the second.
    // No Hyprland socket is there either, which leaves the given screen size as the only one
    // known.
    HyprlandWallpaper backend({home.filePath(QStringLiteral("missing")), Instance()}, screen);
    ASSERT_TRUE(backend.Apply({bitmap, false}));

    const auto requests = hyprpaper->Requests();
    ASSERT_EQ(requests.size(), 4u);
    // The path is chosen by the backend, so it is taken from the preload command and then expected
    // in the others.
    const QString copy = QString::fromUtf8(requests[1].mid(qstrlen("preload ")));
    EXPECT_EQ(requests[0], "unload " + copy.toUtf8());
    EXPECT_EQ(requests[1], "preload " + copy.toUtf8());
    // No monitor is named before the comma, so the picture is meant for all of them.
    EXPECT_EQ(requests[2], "wallpaper ," + copy.toUtf8());
    EXPECT_EQ(requests[3], "unload unused");

    const QImage shown(copy);
    ASSERT_EQ(shown.size(), QSize(40, 30));
    const QImage picture = QImage(bitmap).convertToFormat(QImage::Format_RGB32);
    // A 12x8 picture on 40x30 leaves margins of (40-12)/2 = 14 and (30-8)/2 = 11; the corner
    // checked next lies in the black border.
    EXPECT_EQ(shown.copy(14, 11, 12, 8), picture); // centred
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));

    ASSERT_TRUE(backend.Apply({bitmap, true}));
    // The second Apply adds requests 4 to 7, and its preload is again the second of its four.
    const QString tiledCopy = QString::fromUtf8(hyprpaper->Requests()[5].mid(qstrlen("preload ")));
    EXPECT_NE(tiledCopy, copy);
    // The tile starting at (12,8) is the second across and down, so a picture drawn just once at
    // the top left would not pass.
    EXPECT_EQ(QImage(tiledCopy).copy(12, 8, 12, 8), picture);

    preloadAnswer = "preload failed (no such file)";
    EXPECT_FALSE(backend.Apply({bitmap, false}));
}

// Hyprland's answer to "j/monitors" on its .socket.sock, in the form of
// CHyprCtl::getMonitorData (src/debug/HyprCtl.cpp of hyprwm/Hyprland):
// width and height are the mode's pixels, transform 1 a quarter turn.
const QByteArray kHyprlandMonitors = R"([{
    "id": 0, "name": "DP-1", "description": "Example EX27", "make": "Example", "model": "EX27",
    "serial": "", "width": 60, "height": 40, "refreshRate": 59.95100, "x": 0, "y": 0,
    "activeWorkspace": {"id": 1, "name": "1"}, "specialWorkspace": {"id": 0, "name": ""},
    "reserved": [0, 0, 0, 0], "scale": 1.00, "transform": 0, "focused": true,
    "dpmsStatus": true, "vrr": false, "activelyTearing": false, "disabled": false
},{
    "id": 1, "name": "HDMI-A-1", "description": "", "make": "", "model": "", "serial": "",
    "width": 30, "height": 20, "refreshRate": 60.00000, "x": 60, "y": 0,
    "activeWorkspace": {"id": 2, "name": "2"}, "specialWorkspace": {"id": 0, "name": ""},
    "reserved": [0, 0, 0, 0], "scale": 1.00, "transform": 1, "focused": false,
    "dpmsStatus": true, "vrr": false, "activelyTearing": false, "disabled": false
}])";

TEST_F(HyprpaperTest, EachHyprlandMonitorGetsThePictureAsItAloneWouldShowIt) {
    // Hyprland and hyprpaper listen on separate sockets in the same instance directory: this one
    // lists the monitors, the other takes the pictures.
    FakeSocketServer hyprland(
        home.filePath(QStringLiteral("hypr/instance/.socket.sock")),
        [](const QByteArray&) { return kHyprlandMonitors; },
        [](const QByteArray& request) { return request == "j/monitors"; });
    ASSERT_TRUE(hyprland.Listening());
    FixedScreen screen;
    screen.size = QSize(60, 40);
    HyprlandWallpaper backend({Instance()}, screen);
    QVector<QSize> asked;
    const auto stretched = [&](QSize monitor) {
        asked.append(monitor);
        return QImage(bitmap).scaled(monitor);
    };
    ASSERT_TRUE(backend.Apply({bitmap, false, stretched}));

    // The second monitor reports 30x20 with a quarter turn, so its picture must be asked for at
    // 20x30.
    EXPECT_EQ(asked, (QVector<QSize>{QSize(60, 40), QSize(20, 30)}));
    const auto requests = hyprpaper->Requests();
    // Each monitor takes three requests, unload, preload and wallpaper, and one final unload
    // follows: 2 * 3 + 1 = 7. The preloads are therefore at 1 and 4.
    ASSERT_EQ(requests.size(), 7u);
    const QString first = QString::fromUtf8(requests[1].mid(qstrlen("preload ")));
    const QString second = QString::fromUtf8(requests[4].mid(qstrlen("preload ")));
    EXPECT_EQ(requests[2], "wallpaper DP-1," + first.toUtf8());
    EXPECT_EQ(requests[5], "wallpaper HDMI-A-1," + second.toUtf8());
    EXPECT_EQ(requests[6], "unload unused");
    EXPECT_NE(first, second);
    EXPECT_EQ(QImage(first).size(), QSize(60, 40));
    EXPECT_EQ(QImage(second).size(), QSize(20, 30));
}

// One monitor of Hyprland's "j/monitors" answer, with the fields the backend reads.
QJsonObject HyprlandMonitorEntry(const char* name, QRect place, int transform, double scale) {
    return {{"name", name},           {"x", place.x()},           {"y", place.y()},
            {"width", place.width()}, {"height", place.height()}, {"transform", transform},
            {"scale", scale},         {"disabled", false}};
}

class HyprlandLayoutTest : public HyprpaperTest {
protected:
    // Hyprland lists the monitor on the right first: a portrait one, turned a
    // quarter, at twice the scale (40x60 pixels on 20x30 of the layout). The
    // one on the left lies left of the layout's origin.
    void SetUp() override {
        HyprpaperTest::SetUp();
        const QJsonArray monitors{HyprlandMonitorEntry("HDMI-A-1", {0, 0, 60, 40}, 1, 2.0),
                                  HyprlandMonitorEntry("DP-1", {-60, 0, 60, 40}, 0, 1.0)};
        // The monitor list is captured by value because the server keeps answering after SetUp has
        // returned.
        hyprland = std::make_unique<FakeSocketServer>(
            home.filePath(QStringLiteral("hypr/instance/.socket.sock")),
            [monitors](const QByteArray&) { return QJsonDocument(monitors).toJson(); },
            [](const QByteArray& request) { return request == "j/monitors"; });
        ASSERT_TRUE(hyprland->Listening());
    }

    // The file each monitor was last told to show, by name.
    QMap<QString, QImage> Shown() const {
        QMap<QString, QImage> shown;
        for (const QByteArray& request : hyprpaper->Requests()) {
            if (request.startsWith("wallpaper ")) {
                const QList<QByteArray> words = request.mid(qstrlen("wallpaper ")).split(',');
                // Requests are read in order, so a later command for the same monitor replaces the
                // earlier one.
                shown[QString::fromUtf8(words.value(0))] =
                    QImage(QString::fromUtf8(words.value(1))).convertToFormat(QImage::Format_RGB32);
            }
        }
        return shown;
    }

    FixedScreen screen;
    std::unique_ptr<FakeSocketServer> hyprland;
};

TEST_F(HyprlandLayoutTest, EachMonitorFromTheLeftShowsItsOwnPicture) {
    HyprlandWallpaper backend({Instance()}, screen);
    ASSERT_TRUE(backend.PlacesPicturePerMonitor());
    // The two pictures differ in size and content, so swapping the monitors would show.
    const QImage first = PatternImage(60, 40);
    QImage second(40, 60, QImage::Format_RGB32);
    second.fill(Qt::green);
    QVector<QSize> asked;
    WallpaperRequest request{bitmap, false, [&](QSize) { return first; }};
    // The entries go by position from the left, not by Hyprland's listing order. The empty first
    // one leaves DP-1, at x -60, with the request's own picture; the second belongs to HDMI-A-1 at
    // x 0.
    request.layout.own = {MonitorPicture{}, [&](QSize monitor) {
                              asked.append(monitor);
                              return second;
                          }};
    ASSERT_TRUE(backend.Apply(request));
    // Only the second entry's callback records sizes: 60x40 turned a quarter is 40x60 pixels, not
    // the 20x30 it covers in the layout.
    EXPECT_EQ(asked, QVector<QSize>{QSize(40, 60)});
    const QMap<QString, QImage> shown = Shown();
    EXPECT_EQ(shown.value(QStringLiteral("DP-1")), first);
    EXPECT_EQ(shown.value(QStringLiteral("HDMI-A-1")), second);
    EXPECT_EQ(hyprpaper->Requests().back(), "unload unused");
}

TEST_F(HyprlandLayoutTest, OnePictureAcrossAllGivesEachMonitorItsPartOfTheLayout) {
    HyprlandWallpaper backend({Instance()}, screen);
    QVector<QSize> asked;
    WallpaperRequest request{bitmap, false, [&](QSize box) {
                                 asked.append(box);
                                 return HalvesImage(box);
                             }};
    request.layout.span = true;
    ASSERT_TRUE(backend.Apply(request));
    // The box is 80x40 of the layout: the left monitor is all red, the
    // portrait one (its last 20) blue, drawn on its own pixels.
    EXPECT_EQ(asked, QVector<QSize>{QSize(80, 40)});
    const QMap<QString, QImage> shown = Shown();
    // The halves meet at column 40 of 80, so this 60-wide part is compared with 40 red columns
    // followed by 20 blue ones.
    EXPECT_EQ(shown.value(QStringLiteral("DP-1")), HalvesImage(QSize(80, 40)).copy(0, 0, 60, 40));
    const QImage right = shown.value(QStringLiteral("HDMI-A-1"));
    // The portrait monitor covers 20x30 of the layout at scale 2, so its file must have 40x60
    // pixels.
    ASSERT_EQ(right.size(), QSize(40, 60));
    QImage blue(40, 60, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    EXPECT_EQ(right, blue);
}

TEST_F(SocketWallpaperTest, HyprlandWithoutHyprpaperRefuses) {
    FixedScreen screen;
    // The only candidate directory does not exist, so there is no hyprpaper to talk to and Apply
    // must report failure.
    EXPECT_FALSE(
        HyprlandWallpaper({home.filePath(QStringLiteral("none"))}, screen).Apply({bitmap, false}));
}

} // namespace
} // namespace murivista::test
