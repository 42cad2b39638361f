#include "DesktopTestSupport.h"
#include "platform/desktop/KdeWallpaper.h"
#include "platform/desktop/XfceWallpaper.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

struct Call {
    QString method;
    QStringList arguments;
};

// A private bus with one fake desktop service on it.
class DBusWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureDesktopTestApplication();
        ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(20, 10));
        connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.Address(), QStringLiteral("desktop-test")));
        ASSERT_TRUE(connection->isConnected());
    }
    void TearDown() override {
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            service.waitForFinished();
        }
        connection.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop-test"));
    }

    void StartService(const QString& name, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        service.setProcessEnvironment(environment);
        service.setProcessChannelMode(QProcess::ForwardedChannels);
        service.start(QStringLiteral(FAKE_DESKTOP_SERVICE), arguments);
        const QDeadlineTimer deadline(10000);
        while (!connection->interface()->isServiceRegistered(name) && !deadline.hasExpired()) {
            QThread::msleep(20);
        }
        ASSERT_TRUE(connection->interface()->isServiceRegistered(name).value());
    }

    QVector<Call> Calls() const {
        QFile file(log);
        QVector<Call> calls;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                const QJsonObject call = QJsonDocument::fromJson(line).object();
                if (call.isEmpty()) {
                    continue;
                }
                QStringList arguments;
                for (const auto& argument : call.value(QStringLiteral("arguments")).toArray()) {
                    arguments.append(argument.toString());
                }
                calls.append({call.value(QStringLiteral("method")).toString(), arguments});
            }
        }
        return calls;
    }

    PrivateBus bus;
    QTemporaryDir home;
    QString bitmap;
    QString log = home.filePath(QStringLiteral("calls.log"));
    std::unique_ptr<QDBusConnection> connection;
    QProcess service;
};

const QString kMonitor1 = QStringLiteral("/backdrop/screen0/monitorHDMI-1/workspace0");
const QString kMonitor2 = QStringLiteral("/backdrop/screen0/monitoreDP-1/workspace1");

TEST_F(DBusWallpaperTest, XfceSetsEveryListedMonitorAndWorkspace) {
    StartService(QStringLiteral("org.xfce.Xfconf"),
                 {QStringLiteral("xfconf"), log, kMonitor1 + QStringLiteral("/last-image"),
                  kMonitor2 + QStringLiteral("/last-image"),
                  kMonitor2 + QStringLiteral("/image-style")});
    XfceWallpaper backend(*connection);
    for (const bool tiled : {false, true}) {
        SCOPED_TRACE(tiled ? "tiled" : "centred");
        QFile::remove(log);
        ASSERT_TRUE(backend.Apply({bitmap, tiled}));
        const QVector<Call> calls = Calls();
        ASSERT_EQ(calls.size(), 5);
        EXPECT_EQ(calls[0].method, QStringLiteral("GetAllProperties"));
        QStringList set;
        QString copy;
        for (const Call& call : calls.mid(1)) {
            EXPECT_EQ(call.method, QStringLiteral("SetProperty"));
            ASSERT_EQ(call.arguments.size(), 4);
            EXPECT_EQ(call.arguments[0], QStringLiteral("xfce4-desktop"));
            set.append(call.arguments[1]);
            if (call.arguments[1].endsWith(QStringLiteral("/image-style"))) {
                EXPECT_EQ(call.arguments[2], QStringLiteral("int"));
                EXPECT_EQ(call.arguments[3], tiled ? QStringLiteral("2") : QStringLiteral("1"));
            } else {
                EXPECT_EQ(call.arguments[2], QStringLiteral("QString"));
                copy = call.arguments[3];
            }
        }
        set.sort();
        EXPECT_EQ(set, QStringList({kMonitor1 + QStringLiteral("/image-style"),
                                    kMonitor1 + QStringLiteral("/last-image"),
                                    kMonitor2 + QStringLiteral("/image-style"),
                                    kMonitor2 + QStringLiteral("/last-image")}));
        EXPECT_EQ(QImage(copy), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(DBusWallpaperTest, XfceWithNothingListedOrNotRunningRefuses) {
    XfceWallpaper backend(*connection);
    EXPECT_FALSE(backend.Apply({bitmap, false}));
    StartService(QStringLiteral("org.xfce.Xfconf"), {QStringLiteral("xfconf"), log});
    EXPECT_FALSE(backend.Apply({bitmap, false}));
    ASSERT_EQ(Calls().size(), 1);
    EXPECT_EQ(Calls()[0].method, QStringLiteral("GetAllProperties"));
}

// The picture's URL as the script's string literal gives it back.
QString ImageOfScript(const QString& script) {
    const auto match = QRegularExpression(QStringLiteral("^var image = (.*);$"),
                                          QRegularExpression::MultilineOption)
                           .match(script);
    const QJsonArray parsed =
        QJsonDocument::fromJson("[" + match.captured(1).toUtf8() + "]").array();
    return parsed.size() == 1 ? parsed[0].toString() : QString();
}

TEST_F(DBusWallpaperTest, KdeRunsAScriptForEveryDesktopInTheRightFillMode) {
    StartService(QStringLiteral("org.kde.plasmashell"), {QStringLiteral("plasma"), log});
    KdeWallpaper backend(*connection);
    ASSERT_TRUE(backend.Apply({bitmap, false}));
    ASSERT_TRUE(backend.Apply({bitmap, true}));
    const QVector<Call> calls = Calls();
    ASSERT_EQ(calls.size(), 2);
    QStringList images;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].method, QStringLiteral("evaluateScript"));
        const QString& script = calls[i].arguments.value(0);
        EXPECT_TRUE(script.contains(QStringLiteral("desktops()")));
        EXPECT_TRUE(script.contains(QStringLiteral("var fillMode = %1;").arg(i == 0 ? 6 : 3)));
        images.append(QUrl(ImageOfScript(script)).toLocalFile());
        EXPECT_EQ(QImage(images.last()), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_NE(images[0], images[1]); // Plasma reloads only a new path
}

TEST_F(DBusWallpaperTest, KdeScriptQuotesAnyPath) {
    const QString odd =
        QStringLiteral("/home/o'neil/\"x\"; alert(1); \\n/%1/pic.png").arg(QChar(0x2028));
    const QString script = KdeWallpaper::Script(odd, false);
    EXPECT_EQ(QUrl(ImageOfScript(script)).toLocalFile(), odd);
    EXPECT_FALSE(script.contains(QChar(0x2028)));
}

TEST_F(DBusWallpaperTest, KdeScriptErrorOrNoShellIsARefusal) {
    KdeWallpaper backend(*connection);
    EXPECT_FALSE(backend.Apply({bitmap, false}));
    StartService(QStringLiteral("org.kde.plasmashell"),
                 {QStringLiteral("plasma"), log, QStringLiteral("fail")});
    EXPECT_FALSE(backend.Apply({bitmap, false}));
    EXPECT_EQ(Calls().size(), 1);
}

} // namespace
} // namespace murivista::test
