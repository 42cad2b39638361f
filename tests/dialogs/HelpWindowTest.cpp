/*
 * Tests the help window and the choice of the page it shows. LoadHelpPage is checked on the HTML
 * it returns: the language chosen for a locale, the links and their targets, and a copy in the
 * home that replaces the shipped page. ShowHelp is checked through the window it opens, found
 * among the top-level widgets of the application. Opening help again must reuse that window and
 * show the page as it is now, from the top. The fixture deletes the windows after each test.
 */
#include "dialogs/HelpWindow.h"
#include "support/TestProgram.h"
#include "support/WidgetApplication.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace murivista::test {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { WidgetApplication(); }
    void TearDown() override {
        // The windows are opened without a parent, so nothing else here deletes them. One left
        // over would be counted by the next test, which expects exactly one.
        for (HelpWindow* window : Windows()) {
            delete window;
        }
    }

    static QList<HelpWindow*> Windows() {
        QList<HelpWindow*> windows;
        // The list includes hidden windows too, so a closed window that still exists is counted.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<HelpWindow*>(widget)) {
                windows.append(window);
            }
        }
        return windows;
    }

    // Opens help and answers the text the window shows.
    QString ShownText() {
        ShowHelp(t.program(), nullptr);
        const QList<HelpWindow*> windows = Windows();
        // Holds on repeated calls as well: a second opening must not add a window.
        EXPECT_EQ(windows.size(), 1);
        if (windows.isEmpty()) {
            return {};
        }
        EXPECT_TRUE(windows[0]->isVisible());
        // Kept in the fixture so that a test can scroll or resize the same text view afterwards.
        browser = windows[0]->findChild<QTextBrowser*>();
        return browser ? browser->toPlainText() : QString();
    }

    TestProgram t;
    QTextBrowser* browser = nullptr;
};

TEST_F(HelpWindowTest, ShowsTheShippedPageAtItsContents) {
    const QString text = ShownText();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Murivista Help"))) << text.left(80).toStdString();
    for (const char* heading : {"Contents", "The icon and its menu", "Redraw All Thumbnails",
                                "Save As Icon", "Where the files live", "Folders.wal"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << heading;
    }
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    // Opened again after scrolling away, it shows the contents again.
    ASSERT_GT(browser->verticalScrollBar()->maximum(), 0);
    // The check above makes sure the page is taller than the view. Otherwise the scroll position
    // would be 0 whatever the window does on the second opening.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    ShownText();
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Windows()[0]->windowTitle(), QStringLiteral("Murivista Help"));
}

TEST_F(HelpWindowTest, OpensInTheMiddleOfTheScreenAndEscClosesIt) {
    ShowHelp(t.program(), nullptr);
    ASSERT_EQ(Windows().size(), 1);
    HelpWindow* window = Windows().first();
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The distance is the sum of both offsets, which leaves room for rounding: 5 across and 3 down
    // still pass, 5 and 4 do not.
    EXPECT_LE((window->geometry().center() - middle).manhattanLength(), 8);
    // The key goes to the text view and not to the window, so Esc has to work while the text has
    // the focus.
    QTest::keyClick(window->findChild<QTextBrowser*>(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HelpWindowTest, EveryLinkOfTheShippedPageLeadsToAPlaceOnIt) {
    const HelpPage page = LoadHelpPage(t.program().Home());
    QSet<QString> anchors;
    for (const auto& match :
         QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(page.html)) {
        anchors.insert(match.captured(1));
    }
    int links = 0;
    for (const auto& match :
         QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page.html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(match.captured(1))) << match.captured(1).toStdString();
    }
    // Without any link the loop would check nothing and the test would pass on an empty page.
    EXPECT_GT(links, 0);

    // Following a link scrolls the window there.
    ShownText();
    ASSERT_TRUE(browser);
    // Made small so that the page does not fit and the place can only be reached by scrolling.
    browser->resize(400, 200);
    browser->setSource(QUrl(QStringLiteral("#files")));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
}

QString PageLanguage(const HelpPage& page) {
    static const QRegularExpression language(QStringLiteral("<html lang=\"([^\"]+)\">"));
    // Gives an empty string when the page has no html tag in just this form, and the comparison
    // with a language then fails.
    return language.match(page.html).captured(1);
}

// Collects the first group of each match in a set, so neither order nor repetition counts when two
// pages are compared.
QSet<QString> Captures(const QString& pattern, const QString& html) {
    QSet<QString> found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(html)) {
        found.insert(match.captured(1));
    }
    return found;
}

TEST_F(HelpWindowTest, ThePageIsInTheLanguageOfTheTranslationsOrElseEnglish) {
    // The country does not matter: de_AT and de_CH get the German page and es_MX the Spanish one.
    // French, Portuguese and the C locale have no page and fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},    {"de_DE", "de"}, {"de_AT", "de"}, {"de_CH", "de"},
        {"es", "es"},    {"es_ES", "es"}, {"es_MX", "es"}, {"fr", "en"},
        {"fr_FR", "en"}, {"pt_BR", "en"}, {"en_US", "en"}, {"C", "en"},
    };
    for (const auto& [name, language] : cases) {
        const HelpPage page = LoadHelpPage(t.program().Home(), QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(PageLanguage(page), QString::fromLatin1(language)) << name;
    }
    // The user's own page is shown in every language.
    t.WriteHomeFile(HelpFileName(), "<p>Our own help</p>");
    EXPECT_EQ(LoadHelpPage(t.program().Home(), QLocale(QStringLiteral("de_DE"))).html,
              QStringLiteral("<p>Our own help</p>"));
}

TEST_F(HelpWindowTest, EveryLanguageOfThePageHasTheLinksAndPlacesOfTheEnglishOne) {
    const QString link = QStringLiteral("href=\"#([^\"]+)\"");
    const QString place = QStringLiteral("name=\"([^\"]+)\"");
    const QString english = LoadHelpPage(t.program().Home(), QLocale::c()).html;
    // Two empty sets would be equal, so the comparisons below mean something only if the English
    // page has links.
    ASSERT_FALSE(Captures(link, english).isEmpty());
    for (const char* name : {"de", "es"}) {
        const HelpPage page = LoadHelpPage(t.program().Home(), QLocale(QString::fromLatin1(name)));
        // Checked first because a fallback to the English page would make the comparisons below
        // hold without testing the translation.
        ASSERT_EQ(PageLanguage(page), QString::fromLatin1(name));
        EXPECT_EQ(Captures(link, page.html), Captures(link, english)) << name;
        EXPECT_EQ(Captures(place, page.html), Captures(place, english)) << name;
        // Compares the number of table rows only, so a row missing from a translation is noticed
        // but not a difference in its text.
        EXPECT_EQ(page.html.count(QStringLiteral("<tr>")), english.count(QStringLiteral("<tr>")))
            << name;
    }
}

TEST_F(HelpWindowTest, ACopyInTheHomeWinsWhateverTheCaseOfItsName) {
    for (const char* name : {"murivista-help.html", "MURIVISTA-HELP.HTML"}) {
        // A separate home for each spelling, so that the two files never lie side by side and each
        // is found on its own.
        TestProgram home;
        home.WriteHomeFile(QString::fromLatin1(name),
                           "<html><body><h1>Our own help</h1><p>caf\xc3\xa9</p></body></html>");
        const HelpPage page = LoadHelpPage(home.program().Home());
        EXPECT_TRUE(page.html.contains(QStringLiteral("Our own help"))) << name;
        EXPECT_TRUE(page.html.contains(QStringLiteral("caf\u00e9"))) << name;
        // The directory must be that of the copy, not that of the shipped page.
        EXPECT_EQ(page.directory, home.HomePath());
    }
    t.WriteHomeFile(HelpFileName(), "<p>Our own help</p>");
    EXPECT_EQ(ShownText(), QStringLiteral("Our own help"));
}

TEST_F(HelpWindowTest, AHomeCopyThatCannotBeReadIsToldInTheWindow) {
    const QString path = t.HomeFile(HelpFileName());
    // A link to nowhere, then a directory of that name.
    ASSERT_TRUE(QFile::link(t.HomeFile(QStringLiteral("gone.html")), path));
    // The name exists though its target does not, so the window must report it and not quietly
    // fall back to the shipped page.
    QString text = ShownText();
    EXPECT_TRUE(text.contains(QStringLiteral("could not be read"))) << text.toStdString();
    EXPECT_TRUE(text.contains(path)) << text.toStdString();

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    text = ShownText();
    EXPECT_TRUE(text.contains(QStringLiteral("could not be read"))) << text.toStdString();

    // Once the file is readable, the next opening shows it in the same window.
    ASSERT_TRUE(QDir().rmdir(path));
    t.WriteHomeFile(HelpFileName(), "<p>Mended</p>");
    // The window must load the page again on each opening; text kept from the failed attempt would
    // show here.
    EXPECT_EQ(ShownText(), QStringLiteral("Mended"));
}

} // namespace
} // namespace murivista::test
