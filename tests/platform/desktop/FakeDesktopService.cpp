// Stands in for the Plasma shell on a private session bus and writes every
// call it gets to a log, one JSON object a line.
//
//   fake_desktop_service plasma LOG [locked|exception|SCREENS]
//
// It runs each script as plasmashell's ShellCorona::evaluateScript does
// (plasma-workspace, shell/shellcorona.cpp and shell/scripting; the method
// of org.kde.PlasmaShell on /PlasmaShell returns nothing), on a JavaScript
// engine with the scripting interface's desktops() and screenGeometry(),
// and logs each desktop as the script left it. It answers with an empty
// reply when the script ran; with an org.freedesktop.DBus.Error.Failed
// error "Widgets are locked" when the shell is not mutable ("locked"); with
// the same error and the script's uncaught exception as its text when the
// script throws (or always, with "exception").
//
// SCREENS is "X,Y,W,H;X,Y,W,H;...", screen 0 first; without it the shell
// has one screen of 1920x1080. Each screen has two desktops (two
// activities), and one more desktop is on no screen.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <memory>
#include <vector>

namespace {

// A desktop containment as the scripting interface shows it.
class Desktop : public QObject {
    Q_OBJECT
    Q_PROPERTY(int screen MEMBER screen_ CONSTANT)
    Q_PROPERTY(QString wallpaperPlugin MEMBER wallpaperPlugin_)
    Q_PROPERTY(QStringList currentConfigGroup MEMBER currentConfigGroup_)
public:
    explicit Desktop(int screen) : screen_(screen) {}

    Q_INVOKABLE void writeConfig(const QString& key, const QJSValue& value) {
        config_.insert((currentConfigGroup_ + QStringList{key}).join(QLatin1Char('/')),
                       QJsonValue::fromVariant(value.toVariant()));
    }

    QJsonObject State() const {
        return {{QStringLiteral("screen"), screen_},
                {QStringLiteral("wallpaperPlugin"), wallpaperPlugin_},
                {QStringLiteral("config"), config_}};
    }

private:
    int screen_;
    QString wallpaperPlugin_;
    QStringList currentConfigGroup_;
    QJsonObject config_;
};

// The scripting interface's global functions.
class Shell : public QObject {
    Q_OBJECT
public:
    Shell(QJSEngine& engine, QVector<QRect> screens)
        : engine_(engine), screens_(std::move(screens)) {
        for (int screen = 0; screen < screens_.size(); ++screen) {
            for (int activity = 0; activity < 2; ++activity) {
                desktops_.push_back(std::make_unique<Desktop>(screen));
            }
        }
        desktops_.push_back(std::make_unique<Desktop>(-1));
        for (const auto& desktop : desktops_) {
            QJSEngine::setObjectOwnership(desktop.get(), QJSEngine::CppOwnership);
        }
    }

    Q_INVOKABLE QJSValue desktops() const {
        QJSValue all = engine_.newArray(quint32(desktops_.size()));
        for (quint32 i = 0; i < desktops_.size(); ++i) {
            all.setProperty(i, engine_.newQObject(desktops_[i].get()));
        }
        return all;
    }

    Q_INVOKABLE QJSValue screenGeometry(int screen) const {
        const QRect rect = screens_.value(screen);
        QJSValue geometry = engine_.newObject();
        geometry.setProperty(QStringLiteral("x"), rect.x());
        geometry.setProperty(QStringLiteral("y"), rect.y());
        geometry.setProperty(QStringLiteral("width"), rect.width());
        geometry.setProperty(QStringLiteral("height"), rect.height());
        return geometry;
    }

    QJsonArray State() const {
        QJsonArray states;
        for (const auto& desktop : desktops_) {
            states.append(desktop->State());
        }
        return states;
    }

private:
    QJSEngine& engine_;
    QVector<QRect> screens_;
    std::vector<std::unique_ptr<Desktop>> desktops_;
};

QVector<QRect> ParseScreens(const QString& text) {
    QVector<QRect> screens;
    for (const QString& screen : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList n = screen.split(QLatin1Char(','));
        if (n.size() == 4) {
            screens.append(QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()));
        }
    }
    return screens;
}

class FakePlasmaShell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")
public:
    FakePlasmaShell(QString log, const QString& option) : log_(std::move(log)) {
        if (option == QLatin1String("locked") || option == QLatin1String("exception")) {
            refusal_ = option;
        }
        QVector<QRect> screens = ParseScreens(option);
        if (screens.isEmpty()) {
            screens.append(QRect(0, 0, 1920, 1080));
        }
        shell_ = std::make_unique<Shell>(engine_, screens);
        QJSValue shell = engine_.newQObject(shell_.get());
        QJSEngine::setObjectOwnership(shell_.get(), QJSEngine::CppOwnership);
        for (const char* name : {"desktops", "screenGeometry"}) {
            engine_.globalObject().setProperty(QLatin1String(name), shell.property(name));
        }
    }

public Q_SLOTS:
    void evaluateScript(const QString& script) {
        QString error;
        if (refusal_ == QLatin1String("locked")) {
            error = QStringLiteral("Widgets are locked");
        } else if (refusal_ == QLatin1String("exception")) {
            error = QStringLiteral("TypeError: Cannot call method 'writeConfig' of null");
        } else if (const QJSValue result = engine_.evaluate(script); result.isError()) {
            error = result.toString();
        }
        Record(script, error);
        if (!error.isEmpty()) {
            sendErrorReply(QDBusError::Failed, error);
        }
    }

private:
    void Record(const QString& script, const QString& error) const {
        QFile file(log_);
        if (file.open(QIODevice::Append)) {
            const QJsonObject call{{QStringLiteral("method"), QStringLiteral("evaluateScript")},
                                   {QStringLiteral("arguments"), QJsonArray{script}},
                                   {QStringLiteral("error"), error},
                                   {QStringLiteral("desktops"), shell_->State()}};
            file.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
        }
    }

    QString log_;
    QString refusal_;
    QJSEngine engine_;
    std::unique_ptr<Shell> shell_;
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
