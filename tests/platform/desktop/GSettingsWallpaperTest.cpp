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

// The Cinnamon and MATE schemas as far as the wallpaper goes (and GNOME's,
// where Debian's is not installed).
constexpr const char* kSchemas = R"(<schemalist>
  <enum id="test.Style">
    <value nick="none" value="0"/><value nick="wallpaper" value="1"/>
    <value nick="centered" value="2"/><value nick="scaled" value="3"/>
    <value nick="stretched" value="4"/><value nick="zoom" value="5"/>
    <value nick="spanned" value="6"/>
  </enum>
  <schema id="org.cinnamon.desktop.background" path="/org/cinnamon/desktop/background/">
    <key name="picture-options" enum="test.Style"><default>'zoom'</default></key>
    <key name="picture-uri" type="s"><default>''</default></key>
  </schema>
  <schema id="org.mate.background" path="/org/mate/desktop/background/">
    <key name="picture-options" enum="test.Style"><default>'zoom'</default></key>
    <key name="picture-filename" type="s"><default>''</default></key>
  </schema>
%1</schemalist>
)";
constexpr const char* kGnomeSchema =
    R"(  <schema id="org.gnome.desktop.background" path="/org/gnome/desktop/background/">
    <key name="picture-options" enum="test.Style"><default>'zoom'</default></key>
    <key name="picture-uri" type="s"><default>''</default></key>
    <key name="picture-uri-dark" type="s"><default>''</default></key>
  </schema>
)";

class GSettingsWallpaperTest : public ::testing::Test {
protected:
    // GSettings reads its store and schemas once: set both up before first use.
    static void SetUpTestSuite() {
        store = new QTemporaryDir();
        const QString schemas = store->filePath(QStringLiteral("schemas"));
        QDir().mkpath(schemas);
        const bool debianGnome = QFileInfo::exists(
            QStringLiteral("/usr/share/glib-2.0/schemas/org.gnome.desktop.background.gschema.xml"));
        QFile xml(QDir(schemas).filePath(QStringLiteral("test.gschema.xml")));
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write(QString::fromLatin1(kSchemas)
                      .arg(debianGnome ? QString() : QString::fromLatin1(kGnomeSchema))
                      .toUtf8());
        xml.close();
        ASSERT_TRUE(RunTool(QStringLiteral("glib-compile-schemas"), {schemas}));
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(store->filePath(QStringLiteral("config"))));
    }
    static void TearDownTestSuite() { delete store; }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        bitmap = WriteBitmap(home.filePath(QStringLiteral("murivista.bmp")), PatternImage(24, 16));
    }

    // A value as the keyfile on disk holds it.
    static QString Stored(const char* schemaPath, const char* key) {
        std::unique_ptr<GKeyFile, decltype(&g_key_file_unref)> file(g_key_file_new(),
                                                                    &g_key_file_unref);
        const QByteArray path =
            QFile::encodeName(store->filePath(QStringLiteral("config/glib-2.0/settings/keyfile")));
        if (!g_key_file_load_from_file(file.get(), path.constData(), G_KEY_FILE_NONE, nullptr)) {
            return {};
        }
        gchar* text = g_key_file_get_value(file.get(), schemaPath, key, nullptr);
        GVariant* value =
            text ? g_variant_parse(G_VARIANT_TYPE_STRING, text, nullptr, nullptr, nullptr)
                 : nullptr;
        g_free(text);
        const QString result =
            value ? QString::fromUtf8(g_variant_get_string(value, nullptr)) : QString();
        if (value) {
            g_variant_unref(value);
        }
        return result;
    }

    static inline QTemporaryDir* store = nullptr;
    QTemporaryDir home;
    QString bitmap;
};

struct Desktop {
    const char* name;
    GSettingsProfile profile;
    const char* storedGroup;
};

TEST_F(GSettingsWallpaperTest, EachDesktopGetsAPngCopyInItsModeAndANewNameEachTime) {
    const Desktop desktops[] = {
        {"gnome", kGnomeProfile, "org/gnome/desktop/background"},
        {"cinnamon", kCinnamonProfile, "org/cinnamon/desktop/background"},
        {"mate", kMateProfile, "org/mate/desktop/background"},
    };
    for (const Desktop& desktop : desktops) {
        SCOPED_TRACE(desktop.name);
        GSettingsWallpaper backend(desktop.profile);
        QStringList shown;
        for (const bool tiled : {false, true}) {
            ASSERT_TRUE(backend.Apply({bitmap, tiled}));
            EXPECT_EQ(Stored(desktop.storedGroup, "picture-options"),
                      tiled ? QStringLiteral("wallpaper") : QStringLiteral("centered"));
            const QString picture = Stored(desktop.storedGroup, desktop.profile.pictureKey);
            const QString file =
                desktop.profile.pictureIsUri ? QUrl(picture).toLocalFile() : picture;
            EXPECT_EQ(QFileInfo(file).dir(), QFileInfo(bitmap).dir());
            EXPECT_EQ(QImage(file, "PNG"), QImage(bitmap).convertToFormat(QImage::Format_RGB32));
            if (desktop.profile.darkPictureKey) {
                EXPECT_EQ(Stored(desktop.storedGroup, desktop.profile.darkPictureKey), picture);
            }
            shown.append(file);
        }
        EXPECT_NE(shown[0], shown[1]);
    }
}

TEST_F(GSettingsWallpaperTest, MissingSchemaIsARefusal) {
    const GSettingsProfile absent{"org.example.absent.background", "picture-uri", true, nullptr,
                                  "picture-options"};
    EXPECT_FALSE(GSettingsWallpaper(absent).Apply({bitmap, false}));
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*.png")}), QStringList());
}

TEST_F(GSettingsWallpaperTest, SchemaWithoutThePictureKeyIsARefusal) {
    const GSettingsProfile wrongKey{"org.mate.background", "picture-uri", true, nullptr,
                                    "picture-options"};
    EXPECT_FALSE(GSettingsWallpaper(wrongKey).Apply({bitmap, false}));
}

} // namespace
} // namespace murivista::test
