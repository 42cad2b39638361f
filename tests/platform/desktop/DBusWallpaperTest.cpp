#include "DesktopTestSupport.h"
#include "platform/desktop/KdeWallpaper.h"
#include "support/Waiting.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

struct Call {
    QString method;
    QStringList arguments;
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
        ASSERT_TRUE(WaitUntil([&] {
            return connection->interface()->isServiceRegistered(name).value();
        })) << qPrintable(name)
            << " did not come on the bus";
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
    for (const char* refusal : {"locked", "exception"}) {
        StartService(QStringLiteral("org.kde.plasmashell"),
                     {QStringLiteral("plasma"), log, QString::fromLatin1(refusal)});
        EXPECT_FALSE(backend.Apply({bitmap, false})) << refusal;
        service.terminate();
        service.waitForFinished();
    }
    EXPECT_EQ(Calls().size(), 2);
}

} // namespace
} // namespace murivista::test
