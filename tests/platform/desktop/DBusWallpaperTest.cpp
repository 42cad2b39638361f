/*
 * Tests the KDE backend against a helper process that takes the Plasma shell's name on a private
 * D-Bus. The backend sends scripts over the bus, the helper runs them and writes a line of JSON
 * for each to a log, and Calls reads that log back so a test can inspect the script and the
 * desktops it left. The connection has to be up before the helper starts, because it is used to
 * wait for the helper's name. A second fixture gives the helper two screens, for pictures made per
 * monitor or spread across them.
 */
#include "DesktopTestSupport.h"
#include "platform/desktop/KdeWallpaper.h"
#include "support/TestProgram.h"
#include "support/Waiting.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

// One line of the log, for one call the helper received.
struct Call {
    QString method;
    QStringList arguments;
    QString error;       // what the script threw
    QJsonArray desktops; // each as the script left it
};

// A private bus with a stand-in for the Plasma shell on it (Plasma is not in
// Debian 12).
class DBusWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDesktopTestApplication();
        ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(20, 10));
        // Qt keeps connections by name, so this name must be given up in TearDown or the next test
        // would be handed the old connection to a bus that is gone.
        connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.Address(), QStringLiteral("desktop-test")));
        ASSERT_TRUE(connection->isConnected());
    }
    void TearDown() override {
        // A test may never have started the helper or may have stopped it already.
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            service.waitForFinished();
        }
        // Qt closes a connection only when no QDBusConnection refers to it any more, so ours goes
        // before the name is given up.
        connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop-test"));
    }

    void StartService(const QString& name, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sends the helper to the private bus instead of the session bus of whoever runs the
        // tests.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        service.setProcessEnvironment(environment);
        service.setProcessChannelMode(QProcess::ForwardedChannels);
        service.start(QStringLiteral(FAKE_DESKTOP_SERVICE), arguments);
        // A started process is not yet a reachable shell. Without this wait the first Apply could
        // come before the name is taken and fail as if there were no shell.
        ASSERT_TRUE(WaitUntil([&] {
            return connection->interface()->isServiceRegistered(name).value();
        })) << qPrintable(name)
            << " did not come on the bus";
    }

    // Reads the whole log anew at each call, so the result covers every call since the test began,
    // even across restarts of the helper. A log that does not exist yet gives an empty list.
    QVector<Call> Calls() const {
        QFile file(log);
        QVector<Call> calls;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QJsonObject call = QJsonDocument::fromJson(line).object();
                // The text after the last line break is empty and parses to an empty object.
                if (call.isEmpty()) {
                    continue;
                }
                QStringList arguments;
                for (const auto& argument : call.value(QStringLiteral("arguments")).toArray()) {
                    arguments.append(argument.toString());
                }
                calls.append({call.value(QStringLiteral("method")).toString(), arguments,
                              call.value(QStringLiteral("error")).toString(),
                              call.value(QStringLiteral("desktops")).toArray()});
            }
        }
        return calls;
    }

    PrivateBus bus;
    QTemporaryDir home;
    QString bitmap;
    // Built from home's path, so it has to be declared after home.
    QString log = home.filePath(QStringLiteral("calls.log"));
    std::unique_ptr<QDBusConnection> connection;
    QProcess service;
    FixedScreen screen;
};

const QString kImageKey = QStringLiteral("Wallpaper/org.kde.image/General/Image");
const QString kFillModeKey = QStringLiteral("Wallpaper/org.kde.image/General/FillMode");

// The picture's URL as the script's string literal gives it back.
QString ImageOfScript(const QString& script) {
    // The literal is put in brackets and parsed as a JSON array, since QJsonDocument takes a
    // document and not a bare string. A script without such a line gives "[]", and a literal that
    // is not valid JSON gives an empty array too; both end as an empty string.
    const auto match = QRegularExpression(QStringLiteral("^var image = (.*);$"),
                                          QRegularExpression::MultilineOption)
                           .match(script);
    const QJsonArray parsed =
        QJsonDocument::fromJson("[" + match.captured(1).toUtf8() + "]").array();
    return parsed.size() == 1 ? parsed[0].toString() : QString();
}

TEST_F(DBusWallpaperTest, KdeRunsAScriptForEveryDesktopInTheRightFillMode) {
    StartService(QStringLiteral("org.kde.plasmashell"), {QStringLiteral("plasma"), log});
    KdeWallpaper backend(*connection, screen);
    ASSERT_TRUE(backend.Apply({bitmap, false}));
    ASSERT_TRUE(backend.Apply({bitmap, true}));
    const QVector<Call> calls = Calls();
    ASSERT_EQ(calls.size(), 2);
    QStringList images;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].method, QStringLiteral("evaluateScript"));
        const QString& script = calls[i].arguments.value(0);
        EXPECT_TRUE(script.contains(QStringLiteral("desktops()")));
        // The first request, with false, must give fill mode 6 and the second, with true, fill
        // mode 3.
        EXPECT_TRUE(script.contains(QStringLiteral("var fillMode = %1;").arg(i == 0 ? 6 : 3)));
        images.append(QUrl(ImageOfScript(script)).toLocalFile());
        // QImage counts images of different formats as unequal, so the bitmap is converted before
        // the pixels are compared.
        EXPECT_EQ(QImage(images.last()), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(calls[i].error, QString());
        for (const auto& desktop : calls[i].desktops) {
            EXPECT_EQ(desktop[QStringLiteral("config")][kImageKey].toString(),
                      QUrl::fromLocalFile(images.last()).toString(QUrl::FullyEncoded));
        }
    }
    EXPECT_NE(images[0], images[1]); // Plasma reloads only a new path
}

TEST_F(DBusWallpaperTest, KdeScriptQuotesAnyPath) {
    // Mixes what could end or break a string literal: both kinds of quote, a backslash followed by
    // n, and U+2028. JSON allows that last character unescaped, but older JavaScript takes it for
    // the end of a line, so the script must not hold it as it is.
    const QString odd =
        QStringLiteral("/home/o'neil/\"x\"; alert(1); \\n/%1/pic.png").arg(QChar(0x2028));
    const QString script = KdeWallpaper::Script(odd, false);
    EXPECT_EQ(QUrl(ImageOfScript(script)).toLocalFile(), odd);
    EXPECT_FALSE(script.contains(QChar(0x2028)));
}

TEST_F(DBusWallpaperTest, KdeScriptErrorOrNoShellIsARefusal) {
    KdeWallpaper backend(*connection, screen);
    // Nothing has taken the shell's name yet, so there is no one to run the script.
    EXPECT_FALSE(backend.Apply({bitmap, false}));
    for (const char* refusal : {"locked", "exception"}) {
        StartService(QStringLiteral("org.kde.plasmashell"),
                     {QStringLiteral("plasma"), log, QString::fromLatin1(refusal)});
        EXPECT_FALSE(backend.Apply({bitmap, false})) << refusal;
        // The helper has to be gone before the next round starts another under the same name.
        service.terminate();
        service.waitForFinished();
    }
    // One call from each round: the helper was reached both times and the failure came from its
    // answer. The attempt without a shell logged nothing.
    EXPECT_EQ(Calls().size(), 2);
}

// The shell's screen 0 is the portrait monitor on the right, screen 1 the
// landscape one on its left; Qt lists them in monitor order.
const QRect kLeft(0, 0, 500, 300);
const QRect kRight(500, 0, 300, 500);
// One screen per part, as x, y, width and height, in the shell's own order. Screen 0 is thus
// kRight and screen 1 is kLeft, the reverse of the order in screen.monitors, so a backend that
// matched them by index would swap the pictures.
const QString kScreens = QStringLiteral("500,0,300,500;0,0,500,300");

class KdeScreensTest : public DBusWallpaperTest {
protected:
    void SetUp() override {
        // The base opens the connection that StartService waits on.
        DBusWallpaperTest::SetUp();
        screen.monitors = {kLeft, kRight};
        StartService(QStringLiteral("org.kde.plasmashell"),
                     {QStringLiteral("plasma"), log, kScreens});
    }

    // The picture each desktop of a screen got, the same on both of its
    // activities, in the fill mode that shows a picture made for it as it is.
    QImage ShownOn(const Call& call, int shellScreen) const {
        QStringList images;
        for (const auto& value : call.desktops) {
            const QJsonObject desktop = value.toObject();
            if (desktop[QStringLiteral("screen")].toInt() != shellScreen) {
                continue;
            }
            const QJsonObject config = desktop[QStringLiteral("config")].toObject();
            EXPECT_EQ(desktop[QStringLiteral("wallpaperPlugin")].toString(),
                      QStringLiteral("org.kde.image"));
            // The default of -1 keeps a missing fill mode from passing as 0.
            EXPECT_EQ(config[kFillModeKey].toInt(-1), 0);
            images.append(QUrl(config[kImageKey].toString()).toLocalFile());
        }
        EXPECT_EQ(images.size(), 2) << "screen " << shellScreen;
        EXPECT_EQ(images.value(0), images.value(1));
        return QImage(images.value(0)).convertToFormat(QImage::Format_RGB32);
    }

    // Every script ran, and left the desktop on no screen alone.
    void ExpectEachScriptRan(const QVector<Call>& calls) const {
        for (const Call& call : calls) {
            EXPECT_EQ(call.error, QString());
            // The last desktop in the list belongs to no screen, so its settings must still be
            // empty.
            EXPECT_EQ(call.desktops.last()[QStringLiteral("config")].toObject(), QJsonObject());
        }
    }
};

TEST_F(KdeScreensTest, EachScreenGetsItsOwnPictureMadeForIt) {
    KdeWallpaper backend(*connection, screen);
    ASSERT_TRUE(backend.PlacesPicturePerMonitor());
    const QImage first = PatternImage(40, 20);
    QImage second(kRight.size(), QImage::Format_RGB32);
    second.fill(Qt::blue);
    WallpaperRequest request{bitmap, false, [&](QSize) { return first; }};
    // The first monitor has no picture of its own and falls back to the request's. The second gets
    // one only when asked for exactly 300 by 500; any other size gives a null image. The picture
    // is captured by reference, so emptying it further down changes what the same request
    // delivers.
    request.layout.own = {MonitorPicture{}, [&](QSize monitor) {
                              return monitor == kRight.size() ? second : QImage();
                          }};
    ASSERT_TRUE(backend.Apply(request));

    const QVector<Call> calls = Calls();
    ASSERT_EQ(calls.size(), 2); // one script a screen
    ExpectEachScriptRan(calls);
    // The first monitor's picture, centred on black, on the left.
    QImage left(kLeft.size(), QImage::Format_RGB32);
    left.fill(Qt::black);
    // Centres 40 by 20 in 500 by 300: (500 - 40) / 2 = 230 and (300 - 20) / 2 = 140.
    QPainter(&left).drawImage(230, 140, first);
    // The last call shows both screens, because the desktops keep what the earlier script set.
    EXPECT_EQ(ShownOn(calls.last(), 1), left);
    EXPECT_EQ(ShownOn(calls.last(), 0), second);

    // A monitor whose own picture cannot be made fails the change.
    second = QImage();
    EXPECT_FALSE(backend.Apply(request));
}

TEST_F(KdeScreensTest, OnePictureAcrossBothScreensGivesEachItsPart) {
    KdeWallpaper backend(*connection, screen);
    QVector<QSize> asked;
    WallpaperRequest request{bitmap, false, [&](QSize box) {
                                 asked.append(box);
                                 return PatternImage(box.width(), box.height());
                             }};
    request.layout.span = true;
    ASSERT_TRUE(backend.Apply(request));
    ASSERT_TRUE(backend.Apply(request)); // each screen's picture under a name it did not show

    // The box encloses both monitors: 500 + 300 wide and as high as the taller one, 500. It is
    // asked for once per Apply and then cut up, not once per screen.
    EXPECT_EQ(asked, (QVector<QSize>{QSize(800, 500), QSize(800, 500)}));
    const QVector<Call> calls = Calls();
    // Two scripts for each Apply, so calls 1 and 3 show the desktops once each change is complete.
    ASSERT_EQ(calls.size(), 4);
    ExpectEachScriptRan(calls);
    const QImage across = PatternImage(800, 500);
    // The left screen gets columns 0 to 499 of the top 300 rows, the right one columns 500 to 799
    // over the full height.
    EXPECT_EQ(ShownOn(calls[1], 1), across.copy(kLeft));
    EXPECT_EQ(ShownOn(calls[1], 0), across.copy(kRight));
    EXPECT_EQ(ShownOn(calls[3], 1), across.copy(kLeft));
    const auto imageOf = [](const Call& call, int desktop) {
        return call.desktops[desktop][QStringLiteral("config")][kImageKey].toString();
    };
    EXPECT_NE(imageOf(calls[1], 0), imageOf(calls[3], 0));
    EXPECT_NE(imageOf(calls[1], 2), imageOf(calls[3], 2));
}

TEST_F(KdeScreensTest, MonitorsTheShellDoesNotHaveAreLeftAlone) {
    // The left monitor and its mirror are one screen to the shell; a monitor
    // the shell has no screen for yet is passed over.
    screen.monitors = {kLeft, kLeft, kRight, QRect(800, 0, 200, 200)};
    KdeWallpaper backend(*connection, screen);
    // Each monitor's own picture, told apart by its colour.
    const auto own = [](QColor colour) {
        return [colour](QSize monitor) {
            QImage picture(monitor, QImage::Format_RGB32);
            picture.fill(colour);
            return picture;
        };
    };
    WallpaperRequest request{bitmap, true, [](QSize monitor) { return HalvesImage(monitor); }};
    // Green belongs to the mirror, which shares its place with the first monitor. It must not
    // appear: the first monitor listed for a place decides, and that one uses the request's
    // picture.
    request.layout.own = {MonitorPicture{}, own(Qt::green), own(Qt::blue), own(Qt::yellow)};
    ASSERT_TRUE(backend.Apply(request));
    const QVector<Call> calls = Calls();
    // Four monitors make three places, and each place gets a script, even the one the shell has no
    // screen for.
    ASSERT_EQ(calls.size(), 3);
    ExpectEachScriptRan(calls);
    EXPECT_EQ(ShownOn(calls[2], 1), HalvesImage(kLeft.size()));
    EXPECT_EQ(ShownOn(calls[2], 0), own(Qt::blue)(kRight.size()));
    EXPECT_EQ(calls[2].desktops, calls[1].desktops); // the third place changed nothing
}

} // namespace
} // namespace murivista::test
