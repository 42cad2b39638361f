#include "platform/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace murivista {

namespace {

// Where the program is; also before the application object exists, as when
// a module is loaded beside the start.
QString ProgramDirectory() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationDirPath();
    }
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).path();
}

QStringList ModuleDirectories() {
    QStringList directories;
    const QString here = ProgramDirectory();
    if (!here.isEmpty()) {
        const QDir program(here);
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
                return entry;
            }
            library.unload();
        }
    }
    return nullptr;
}

} // namespace murivista
