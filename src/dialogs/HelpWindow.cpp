/*
 * Finds, loads and shows the help page in a single reusable window. ShowHelp looks for an open
 * window or creates one, then hands it the page from LoadHelpPage. A file in the home directory
 * comes before the shipped pages, which are compiled-in resources chosen by language. A read
 * failure becomes a page of its own, so the window has something to show in that case too.
 */
#include "dialogs/HelpWindow.h"

#include "engine/Program.h"
#include "platform/FileSystem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <mutex>

// Resources of a static library must be registered by hand.
static void RegisterHelpPage() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // murivista.
    Q_INIT_RESOURCE(HelpPage);
}

namespace murivista {

namespace {

constexpr QSize kWindowSize(640, 560);
const QString kHelpDirectory = QStringLiteral(":/murivista/help");

// Each shipped path is built here, so the resources are registered before anyone tests or opens
// one. The once_flag makes repeated calls harmless.
QString ShippedPath(const QString& name) {
    static std::once_flag registered;
    std::call_once(registered, RegisterHelpPage);
    return kHelpDirectory + QLatin1Char('/') + name;
}

// Both values are escaped because they go into HTML. They are passed in one arg call, so a path
// that happens to contain "%2" is not taken for a placeholder. The empty directory tells ShowPage
// to set no search path.
HelpPage UnreadablePage(const QString& path, const QString& reason) {
    return {QCoreApplication::translate(
                "HelpWindow",
                "<h1>Murivista Help</h1><p>The help file <code>%1</code> could not be "
                "read: %2.</p><p>Remove it, or put a readable page in its place, to "
                "see the help that comes with Murivista.</p>")
                .arg(path.toHtmlEscaped(), reason.toHtmlEscaped()),
            QString()};
}

HelpPage ReadPage(const QString& path, const QString& directory) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return UnreadablePage(path, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    // readAll can return partial data after an error, so the error state is checked before the
    // bytes are used.
    if (file.error() != QFileDevice::NoError) {
        return UnreadablePage(path, file.errorString());
    }
    return {QString::fromUtf8(bytes), directory};
}

HelpWindow* OpenHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<HelpWindow*>(widget)) {
            return open;
        }
    }
    return nullptr;
}

} // namespace

QString HelpFileName() {
    return QStringLiteral("murivista-help.html");
}

// Each language name is tried whole and then shortened ("de_latn_at",
// "de_latn", "de"), in the order the program's translations are looked up.
QString ShippedHelpPath(const QLocale& locale) {
    for (QString name : locale.uiLanguages()) {
        name = name.toLower().replace(u'-', u'_');
        // The first pass leaves the name whole. For "pt_br", cut is 5, then 2, which leaves "pt";
        // then lastIndexOf returns -1 and the loop ends, moving on to the next language.
        for (qsizetype cut = name.size(); cut > 0; cut = name.lastIndexOf(u'_')) {
            name.truncate(cut);
            const QString path = ShippedPath(QStringLiteral("murivista-help_%1.html").arg(name));
            if (QFile::exists(path)) {
                return path;
            }
        }
    }
    return ShippedPath(HelpFileName());
}

HelpPage LoadHelpPage(const HomeDirectory& home, const QLocale& locale) {
    const QString own = FindCaseInsensitive(home.Path(), HelpFileName());
    const QFileInfo ownInfo(own);
    // A broken link or a directory of that name is still the user's choice:
    // say that it cannot be read rather than quietly show another page.
    if (ownInfo.exists() || ownInfo.isSymLink()) {
        return ReadPage(own, home.Path());
    }
    // The directory goes with the page: relative links resolve among the resources here, and in
    // the home directory for the user's own copy.
    return ReadPage(ShippedHelpPath(locale), kHelpDirectory);
}

// Qt::Window keeps this a top-level window even with a parent, which OpenHelpWindow relies on to
// find it. The window deletes itself when closed, so it must be created with new and no pointer to
// it kept.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Murivista Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kWindowSize);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::CentreOnScreen() {
    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = geometry();
        // On an available area of 1920 by 1040 at the origin, a window of 640 by 560 lands at 640,
        // 240. The window frame is not counted, as geometry() leaves it out.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void HelpWindow::ShowPage(const HelpPage& page) {
    // The search paths are set before the HTML so that the new page's relative pictures are not
    // looked up in the previous page's directory.
    browser_->setSearchPaths(page.directory.isEmpty() ? QStringList()
                                                      : QStringList{page.directory});
    // The page opens at its top, where its contents are.
    browser_->setHtml(page.html);
}

void ShowHelp(Program& program, QWidget* parent) {
    HelpWindow* window = OpenHelpWindow();
    if (!window) {
        window = new HelpWindow(parent);
        window->CentreOnScreen();
    }
    // The page is loaded on each call, so a changed help file shows without restarting the
    // program. Only a new window is centred; an open one stays where the user put it.
    window->ShowPage(LoadHelpPage(program.Home()));
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace murivista
