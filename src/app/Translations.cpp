/*
 * Loads the program's translation for the system locale and, only when that succeeds, Qt's own, so
 * that Qt's texts are not translated alone.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace murivista {

namespace {

// Installed beside the program's other data, or in the build tree when run
// from there.
QStringList TranslationDirectories() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral(MURIVISTA_TRANSLATIONS_FROM_PROGRAM)),
            QStringLiteral(MURIVISTA_BUILD_TRANSLATIONS)};
}

bool Install(const QLocale& locale, const QString& name, const QStringList& directories) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString& directory : directories) {
        // The first directory with a match wins. load also tries shorter names, such as
        // murivista_de after murivista_de_AT.
        if (translator->load(locale, name, QStringLiteral("_"), directory)) {
            // installTranslator takes no ownership, so release leaves the translator to its
            // parent, the application object.
            QCoreApplication::installTranslator(translator.release());
            return true;
        }
    }
    return false;
}

} // namespace

void InstallTranslations() {
    const QLocale locale = QLocale::system();
    if (Install(locale, QStringLiteral("murivista"), TranslationDirectories())) {
        // The result is ignored: without Qt's file the program's own texts stay translated.
        Install(locale, QStringLiteral("qtbase"),
                {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    }
}

} // namespace murivista
