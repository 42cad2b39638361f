#include "app/AgentModule.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "platform/MemoryUse.h"
#include "platform/imaging/VipsLoader.h"
#include "platform/widgets/ComboBoxAccessible.h"

#include <QApplication>
#include <QLoggingCategory>

using namespace murivista;

extern "C" Q_DECL_EXPORT int murivista_run_agent(int& argc, char** argv,
                                                 const CommandLine& command) {
    // Both before any thread starts: the allocator's limits apply to the
    // threads made after, and libvips is told by way of the environment to
    // start without its modules.
    LimitMemoryArenas();
    KeepVipsModulesForLater();
    QApplication application(argc, argv);
    // Damaged pictures are told in messages; what Qt's decoders warn of on
    // the way (a PNG's odd colour profile) says nothing more to a user.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
    QApplication::setApplicationName(QStringLiteral("Murivista"));
    QApplication::setApplicationVersion(QStringLiteral(MURIVISTA_VERSION));
    InstallTranslations();
    InstallComboBoxAccessibility();
    return RunProgram(command);
}
