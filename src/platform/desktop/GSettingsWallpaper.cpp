/*
 * Writes the picture and its mode into the GSettings schema named by the profile. Apply first
 * makes sure that the schema exists and that settings are really stored, then has a copy of the
 * bitmap made and names it as a URI or a path. Each value passes through SetText, which checks it
 * against the schema, into a delayed settings object. The changes are then applied together, or
 * all reverted when one is refused.
 */
#include "platform/desktop/GSettingsWallpaper.h"

#include <QFile>
#include <cstring>
#include <gio/gio.h>
#include <memory>
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>

namespace murivista {
namespace {

// Deleters that let unique_ptr release GLib objects on every return path. Each kind has its own
// release function, and they cannot be swapped.
struct UnrefSchema {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
struct UnrefKey {
    void operator()(GSettingsSchemaKey* key) const { g_settings_schema_key_unref(key); }
};
struct UnrefObject {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct UnrefVariant {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
struct FreeText {
    void operator()(gchar* text) const { g_free(text); }
};

// The default source is null on a system without compiled schemas. TRUE makes the lookup search
// the parent sources as well. Null means not installed.
std::unique_ptr<GSettingsSchema, UnrefSchema> LookUp(const char* id) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    return std::unique_ptr<GSettingsSchema, UnrefSchema>(
        source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr);
}

// Checked against the schema first: GSettings treats a wrong key, type or
// choice as a programming error.
bool SetText(GSettings* settings, GSettingsSchema* schema, const char* key, const QString& text) {
    if (!g_settings_schema_has_key(schema, key)) {
        return false;
    }
    std::unique_ptr<GSettingsSchemaKey, UnrefKey> schemaKey(g_settings_schema_get_key(schema, key));
    // A new GVariant has a floating reference. Sinking it makes it ours, so that the deleter's
    // unref is balanced and g_settings_set_value does not consume it.
    std::unique_ptr<GVariant, UnrefVariant> value(
        g_variant_ref_sink(g_variant_new_string(text.toUtf8().constData())));
    // The order matters: the range check expects a value of the right type, and setting expects
    // one in range. The last call is also false when the key is not writable.
    return g_variant_is_of_type(value.get(),
                                g_settings_schema_key_get_value_type(schemaKey.get())) &&
           g_settings_schema_key_range_check(schemaKey.get(), value.get()) &&
           g_settings_set_value(settings, key, value.get());
}

// Without dconf (or another real store) GSettings falls back to memory:
// nothing would reach the desktop.
bool SettingsAreStored() {
    GSettingsBackend* backend = g_settings_backend_get_default();
    const char* type = G_OBJECT_TYPE_NAME(backend);
    const bool stored = std::strcmp(type, "GMemorySettingsBackend") != 0 &&
                        std::strcmp(type, "GNullSettingsBackend") != 0;
    // g_settings_backend_get_default hands over a reference, which is given back here.
    g_object_unref(backend);
    return stored;
}

QString FileUri(const QString& path) {
    std::unique_ptr<gchar, FreeText> uri(
        g_filename_to_uri(QFile::encodeName(path).constData(), nullptr, nullptr));
    return uri ? QString::fromUtf8(uri.get()) : QString();
}

} // namespace

GSettingsWallpaper::GSettingsWallpaper(const GSettingsProfile& profile) : profile_(profile) {}

bool GSettingsWallpaper::Apply(const WallpaperRequest& request) {
    const auto schema = LookUp(profile_.schema);
    if (!schema || !SettingsAreStored()) {
        return false;
    }
    const QString copy = copy_.Write(request.bitmapPath);
    const QString picture = profile_.pictureIsUri ? FileUri(copy) : copy;
    // Covers both failures at once: an empty copy path has no URI either.
    if (picture.isEmpty()) {
        return false;
    }
    std::unique_ptr<GSettings, UnrefObject> settings(
        g_settings_new_full(schema.get(), nullptr, nullptr));
    // Delayed, so that the desktop sees picture and mode change together.
    g_settings_delay(settings.get());
    bool ok = SetText(settings.get(), schema.get(), profile_.optionsKey,
                      request.tiled ? QStringLiteral("wallpaper") : QStringLiteral("centered")) &&
              SetText(settings.get(), schema.get(), profile_.pictureKey, picture);
    // A schema without the dark key is no failure, but a dark key that refuses the value is, and
    // then the other two changes are dropped as well.
    if (ok && profile_.darkPictureKey &&
        g_settings_schema_has_key(schema.get(), profile_.darkPictureKey)) {
        ok = SetText(settings.get(), schema.get(), profile_.darkPictureKey, picture);
    }
    if (!ok) {
        g_settings_revert(settings.get());
        return false;
    }
    g_settings_apply(settings.get());
    // Writes may still be queued at this point. Waiting for them keeps the change from being lost
    // if the program ends right away.
    g_settings_sync();
    return true;
}

} // namespace murivista
