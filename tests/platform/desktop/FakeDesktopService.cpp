// Stands in for the Plasma shell on a private session bus and writes every
// call it gets to a log, one JSON object a line.
//
//   fake_desktop_service plasma LOG [locked|exception]
//
// It answers as plasmashell's ShellCorona::evaluateScript does
// (plasma-workspace, shell/shellcorona.cpp; the method of org.kde.PlasmaShell
// on /PlasmaShell returns nothing): an empty reply when the script ran; an
// org.freedesktop.DBus.Error.Failed error "Widgets are locked" when the
// shell is not mutable ("locked"); the same error with the script's uncaught
// exception as its text when the script throws ("exception").

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void Record(const QString& log, const QString& method, const QJsonArray& arguments) {
    QFile file(log);
    if (file.open(QIODevice::Append)) {
        const QJsonObject call{{QStringLiteral("method"), method},
                               {QStringLiteral("arguments"), arguments}};
        file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
    }
}

class FakePlasmaShell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")
public:
    FakePlasmaShell(QString log, QString refusal)
        : log_(std::move(log)), refusal_(std::move(refusal)) {}

public Q_SLOTS:
    void evaluateScript(const QString& script) {
        Record(log_, QStringLiteral("evaluateScript"), {script});
        if (refusal_ == QLatin1String("locked")) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("Widgets are locked"));
        } else if (refusal_ == QLatin1String("exception")) {
            sendErrorReply(QDBusError::Failed,
                           QStringLiteral("TypeError: Cannot call method 'writeConfig' of null"));
        }
    }

private:
    QString log_;
    QString refusal_;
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
    if (arguments.at(1) != QLatin1String("plasma")) {
        return 2;
    }
    FakePlasmaShell service(log, arguments.value(3));
    if (!bus.registerObject(QStringLiteral("/PlasmaShell"), &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.kde.plasmashell"))) {
        return 3;
    }
    return application.exec();
}

#include "FakeDesktopService.moc"
