/*
 * Finds a function in a module by trying the candidate directories in order; the first library
 * that both loads and has the symbol wins.
 */
#include "platform/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace murivista {

namespace {

QStringList ModuleDirectories() {
    QStringList directories;
    // applicationDirPath() needs an application object; without one only the build tree is
    // searched.
    if (QCoreApplication::instance() != nullptr) {
        const QDir program(QCoreApplication::applicationDirPath());
        directories << program.filePath(QStringLiteral(MURIVISTA_MODULES_FROM_PROGRAM))
                    << program.path();
    }
    directories << QStringLiteral(MURIVISTA_BUILD_MODULES);
    return directories;
}

} // namespace

QFunctionPointer ModuleEntry(const char* module, const char* symbol) {
    const QString name = QStringLiteral("murivista_") + QLatin1String(module);
    for (const QString& directory : ModuleDirectories()) {
        QLibrary library(QDir(directory).filePath(name));
        if (library.load()) {
            if (const QFunctionPointer entry = library.resolve(symbol)) {
                // Destroying the QLibrary object does not unload the library, so the pointer stays
                // valid.
                return entry;
            }
            library.unload();
        }
    }
    return nullptr;
}

} // namespace murivista
