// Stands in for xfconfd or the Plasma shell on a private session bus and
// writes every call it gets to a log, one JSON object a line.
//
//   fake_desktop_service xfconf LOG [PROPERTY...]   lists PROPERTY in xfce4-desktop
//   fake_desktop_service plasma LOG [fail]          "fail": every script raises an error

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace {

void Record(const QString& log, const QString& method, const QJsonArray& arguments) {
    QFile file(log);
    if (file.open(QIODevice::Append)) {
        const QJsonObject call{{QStringLiteral("method"), method},
                               {QStringLiteral("arguments"), arguments}};
        file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
    }
}

class FakeXfconf : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.xfce.Xfconf")
public:
    FakeXfconf(QString log, QStringList properties)
        : log_(std::move(log)), properties_(std::move(properties)) {}

public Q_SLOTS:
    QVariantMap GetAllProperties(const QString& channel, const QString& base) {
        Record(log_, QStringLiteral("GetAllProperties"), {channel, base});
        QVariantMap all;
        if (channel == QLatin1String("xfce4-desktop")) {
            for (const QString& property : properties_) {
                all.insert(property, QStringLiteral("/usr/share/backgrounds/old.png"));
            }
        }
        return all;
    }
    void SetProperty(const QString& channel, const QString& property, const QDBusVariant& value) {
        const QVariant v = value.variant();
        Record(log_, QStringLiteral("SetProperty"),
               {channel, property, QString::fromLatin1(v.typeName()), v.toString()});
    }

private:
    QString log_;
    QStringList properties_;
};

class FakePlasmaShell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")
public:
    FakePlasmaShell(QString log, bool fail) : log_(std::move(log)), fail_(fail) {}

public Q_SLOTS:
    void evaluateScript(const QString& script) {
        Record(log_, QStringLiteral("evaluateScript"), {script});
        if (fail_) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("Widgets are locked"));
        }
    }

private:
    QString log_;
    bool fail_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        return 2;
    }
    const QString& log = arguments.at(2);
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::unique_ptr<QObject> service;
    QString name;
    QString path;
    if (arguments.at(1) == QLatin1String("xfconf")) {
        service = std::make_unique<FakeXfconf>(log, arguments.mid(3));
        name = QStringLiteral("org.xfce.Xfconf");
        path = QStringLiteral("/org/xfce/Xfconf");
    } else {
        service =
            std::make_unique<FakePlasmaShell>(log, arguments.contains(QStringLiteral("fail")));
        name = QStringLiteral("org.kde.plasmashell");
        path = QStringLiteral("/PlasmaShell");
    }
    if (!bus.registerObject(path, service.get(), QDBusConnection::ExportAllSlots) ||
        !bus.registerService(name)) {
        return 3;
    }
    return application.exec();
}

#include "FakeDesktopService.moc"
