/*
 * Applies wallpapers through GSettings to a dconf store of this run and reads the settings back
 * with a separate program, so what is checked has left this process. The global environment makes
 * the directories, variables and bus before the first test. The fixture then skips or fails when a
 * part is absent, and writes the source bitmap. One parameterised test runs for each desktop
 * profile; two plain tests use profiles that fit no schema.
 */
#include "platform/desktop/GSettingsWallpaper.h"
#include "DesktopTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <memory>

namespace murivista::test {
namespace {

// The desktops' own schemas as Debian installs them, and the real dconf
// service on a private bus, every store in a directory of this run. Values
// are read back by the gsettings program, another client of that service.
// GSettings picks its store and bus once a process: one session for all.
class DconfSession final : public ::testing::Environment {
public:
    // The order matters: the directories, then the variables that name them, then the bus, which
    // is handed the environment as it stands at that moment.
    void SetUp() override {
        for (const char* name : {"config", "cache", "data", "runtime"}) {
            QDir().mkpath(directory.filePath(QString::fromLatin1(name)));
        }
        // The XDG base directory specification wants the runtime directory open to its owner alone
        // (mode 0700).
        QFile::setPermissions(directory.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Set("XDG_CONFIG_HOME", directory.filePath(QStringLiteral("config")));
        Set("XDG_CACHE_HOME", directory.filePath(QStringLiteral("cache")));
        Set("XDG_DATA_HOME", directory.filePath(QStringLiteral("data")));
        Set("XDG_RUNTIME_DIR", directory.filePath(QStringLiteral("runtime")));
        Set("GSETTINGS_BACKEND", QStringLiteral("dconf"));
        environment.remove(QStringLiteral("GSETTINGS_SCHEMA_DIR"));
        // A schema directory inherited from the caller could shadow the installed schemas.
        qunsetenv("GSETTINGS_SCHEMA_DIR");
        // dconf-service is started by the bus, in the bus's environment.
        bus = std::make_unique<PrivateBus>(environment);
        // The address is known only once the bus runs, so the bus itself was started without it.
        // If the bus did not start, the address is empty and the fixture's SetUp fails the test.
        Set("DBUS_SESSION_BUS_ADDRESS", bus->Address());
    }
    void TearDown() override {
        // GIO ends the process when the session bus goes away under it.
        if (GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
            // g_bus_get_sync hands out the process's shared session connection, so the setting
            // also holds for other code in this process that uses it. It must be made before the
            // close and before the bus ends.
            g_dbus_connection_set_exit_on_close(connection, FALSE);
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        bus.reset();
    }

    QTemporaryDir directory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<PrivateBus> bus;

private:
    // Keeps two environments in step: `environment`, for the bus and the gsettings program, and
    // this process's own, which GIO reads.
    void Set(const char* name, const QString& value) {
        environment.insert(QString::fromLatin1(name), value);
        qputenv(name, QFile::encodeName(value));
    }
};

// GoogleTest owns and deletes the object; this pointer lets the fixture reach its bus and
// environment. Registered during static initialisation, it is in place before RUN_ALL_TESTS calls
// SetUp.
DconfSession* const dconf =
    static_cast<DconfSession*>(::testing::AddGlobalTestEnvironment(new DconfSession));

class GSettingsWallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(QStringLiteral("/usr/libexec/dconf-service"))) {
            GTEST_SKIP() << "dconf-service is not installed";
        }
        SKIP_WITHOUT_PROGRAM("gsettings");
        ASSERT_FALSE(dconf->bus->Address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(24, 16));
    }

    // TRUE makes the lookup search the parent sources too. After the unref the pointer is only
    // compared with null, not followed.
    static bool HasSchema(const char* id) {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* schema =
            source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
        if (schema) {
            g_settings_schema_unref(schema);
        }
        return schema != nullptr;
    }

    // A string value as `gsettings get` prints it, unquoted.
    static QString Read(const char* schema, const char* key) {
        QProcess gsettings;
        gsettings.setProcessEnvironment(dconf->environment);
        gsettings.start(
            QStringLiteral("gsettings"),
            {QStringLiteral("get"), QString::fromLatin1(schema), QString::fromLatin1(key)});
        // A failure comes back as text in brackets, which equals neither expected mode and shows
        // the cause in the test's output.
        if (!gsettings.waitForFinished(10000) || gsettings.exitCode() != 0) {
            return QStringLiteral("(gsettings failed)");
        }
        const QByteArray text = gsettings.readAllStandardOutput().trimmed();
        // gsettings prints 'centered' with its quotes; parsing it as a GVariant removes them and
        // resolves escapes. With the string type asked for, a value of another type gives null.
        std::unique_ptr<GVariant, decltype(&g_variant_unref)> value(
            g_variant_parse(G_VARIANT_TYPE_STRING, text.constData(), nullptr, nullptr, nullptr),
            &g_variant_unref);
        return value ? QString::fromUtf8(g_variant_get_string(value.get(), nullptr))
                     : QStringLiteral("(not a string: %1)").arg(QString::fromUtf8(text));
    }

    QTemporaryDir home;
    QString bitmap;
};

struct Desktop {
    // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    GSettingsProfile profile;
    const char* package; // Debian's package with the schema
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

class DesktopSchemaTest : public GSettingsWallpaperTest,
                          public ::testing::WithParamInterface<Desktop> {};

TEST_P(DesktopSchemaTest, DconfHoldsAPngCopyInTheDesktopsModeReadBackByGsettings) {
    const Desktop& desktop = GetParam();
    if (!HasSchema(desktop.profile.schema)) {
        GTEST_SKIP() << desktop.profile.schema << " is not installed (" << desktop.package << ")";
    }
    GSettingsWallpaper backend(desktop.profile);
    QStringList shown;
    for (const bool tiled : {false, true}) {
        SCOPED_TRACE(tiled ? "tiled" : "centred");
        ASSERT_TRUE(backend.Apply({bitmap, tiled}));
        EXPECT_EQ(Read(desktop.profile.schema, desktop.profile.optionsKey),
                  tiled ? QStringLiteral("wallpaper") : QStringLiteral("centered"));
        const QString picture = Read(desktop.profile.schema, desktop.profile.pictureKey);
        const QString file = desktop.profile.pictureIsUri ? QUrl(picture).toLocalFile() : picture;
        EXPECT_EQ(QFileInfo(file).dir(), QFileInfo(bitmap).dir()) << qPrintable(picture);
        // Images of different formats compare unequal, so the bitmap is first brought to the
        // format in which an opaque colour PNG loads.
        EXPECT_EQ(QImage(file, "PNG"), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
        if (desktop.profile.darkPictureKey) {
            EXPECT_EQ(Read(desktop.profile.schema, desktop.profile.darkPictureKey), picture);
        }
        shown.append(file);
    }
    // The bitmap's path is the same both times, so the backend has to choose a new name for the
    // second copy.
    EXPECT_NE(shown[0], shown[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopSchemaTest,
    ::testing::Values(Desktop{"gnome", kGnomeProfile, "gsettings-desktop-schemas"},
                      Desktop{"cinnamon", kCinnamonProfile, "cinnamon-desktop-data"},
                      Desktop{"mate", kMateProfile, "mate-desktop-common"}),
    [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

TEST_F(GSettingsWallpaperTest, MissingSchemaIsARefusal) {
    const GSettingsProfile absent{"org.example.absent.background", "picture-uri", true, nullptr,
                                  "picture-options"};
    // g_settings_new ends the process when a schema is not installed, so the backend must look it
    // up first to be able to return false.
    EXPECT_FALSE(GSettingsWallpaper(absent).Apply({bitmap, false}));
    // Copies are written beside the bitmap, so a refusal that left one behind would show here.
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*.png")}), QStringList());
}

TEST_F(GSettingsWallpaperTest, SchemaWithoutThePictureKeyIsARefusal) {
    // The schema name is a real one and only the key does not fit. GSettings ends the process on a
    // write to a key the schema lacks, so this too must be found out beforehand. Where MATE's
    // schema is not installed, the refusal is the same as in the test above.
    const GSettingsProfile wrongKey{"org.mate.background", "picture-uri", true, nullptr,
                                    "picture-options"};
    EXPECT_FALSE(GSettingsWallpaper(wrongKey).Apply({bitmap, false}));
}

} // namespace
} // namespace murivista::test
