#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace murivista {

class HomeDirectory;
class Program;

// The help page's name; a copy of that name in the home replaces the page
// that comes with the program, as the folder pictures do.
QString HelpFileName();

struct HelpPage {
    QString html;
    // Where the page's own links and pictures are looked up.
    QString directory;
};

// The shipped help page in the first of the locale's languages that has one,
// as the translations are chosen; the English page where none has.
QString ShippedHelpPath(const QLocale& locale);

// The home's copy of the help page when there is one, whatever the
// language, else the shipped page for the language; a page that cannot be
// read gives a page that says so.
HelpPage LoadHelpPage(const HomeDirectory& home, const QLocale& locale = QLocale::system());

// The help window: the help page in a browser, opened at its contents.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowPage(const HelpPage& page);
    // Places a new window in the middle of its screen; Esc closes it.
    void CentreOnScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
};

// Opens the help window, or brings the open one forward with the page read
// again.
void ShowHelp(Program& program, QWidget* parent);

} // namespace murivista
