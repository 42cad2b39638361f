/*
 * Asks the user through Qt's message, input and file boxes and turns the results back into the
 * platform's own answer types. Each call blocks in the box's own event loop, with the active
 * window as parent. Messages pass through small enum translations on the way in and out; open and
 * save requests share RunFileBox(), which turns the pipe-separated filter into Qt's form and the
 * chosen filter back into an index counted from 1. A dismissed input or file box gives nullopt.
 */
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace murivista {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Each set here must contain the button that EscapeButton() names for the same value, so the two
// switches change together.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// What Esc, the close box and the session's end answer: the answer that
// changes nothing.
QMessageBox::StandardButton EscapeButton(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
        return QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::No;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer FromQtButton(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        // Ok itself comes through here, as does a button that ToQtButtons() does not offer.
        return MessageAnswer::Ok;
    }
}

// Without a file name the start is the directory alone. QDir::filePath() returns an absolute name
// as it is, so such a name wins over the start directory.
QString StartPath(const FileDialogRequest& request) {
    if (request.fileName.isEmpty()) {
        return request.startDirectory;
    }
    return QDir(request.startDirectory).filePath(request.fileName);
}

// Patterns must name both cases where file names are case-sensitive; the
// build says which systems those are.
constexpr bool kPatternsNeedBothCases = !MURIVISTA_FILE_NAMES_IGNORE_CASE;

// Each pattern comes first as written: a save box puts the first pattern's
// extension into the name when a filter is chosen.
QString FilterPatterns(const QString& pipePatterns) {
    // Where both cases are needed, "*.bmp;*.dib" becomes "*.bmp *.[bB][mM][pP] *.dib
    // *.[dD][iI][bB]"; elsewhere only the separators change, to the spaces Qt expects. Empty
    // parts, as after a trailing semicolon, are dropped.
    QStringList patterns;
    for (const QString& pattern : pipePatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        patterns.append(pattern);
        const QString bothCases = CaseInsensitivePattern(pattern);
        // A pattern without letters, such as "*.*", comes back unchanged and is not listed twice.
        if (kPatternsNeedBothCases && bothCases != pattern) {
            patterns.append(bothCases);
        }
    }
    return patterns.join(QLatin1Char(' '));
}

// The box names the chosen filter whole, or by its description alone when
// the patterns are hidden.
int ChosenFilterIndex(const QStringList& filters, const QString& selected, int fallback) {
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& filter = filters[i];
        // The cut is made at the last " (", so that a description may hold brackets of its own:
        // "Bitmap (24 bit) (*.bmp)" is compared as "Bitmap (24 bit)". The description is
        // simplified before it is compared. Of two filters with the same description the first one
        // wins when the box gives the description alone.
        if (selected == filter ||
            selected == filter.left(filter.lastIndexOf(QStringLiteral(" ("))).simplified()) {
            return int(i) + 1;
        }
    }
    return fallback;
}

std::optional<FileDialogAnswer> RunFileBox(const FileDialogRequest& request, bool save) {
    const QStringList filters = QtFileFilters(request.filter);
    // The request counts filters from 1. For an index outside the list, such as 0, value() gives
    // an empty string, and the box is then left on its own choice of filter.
    QString selected = filters.value(request.filterIndex - 1);
    // The patterns stay out of sight, as the descriptions already name them.
    QFileDialog::Options options = QFileDialog::HideNameFilterDetails;
    if (save && !request.confirmOverwrite) {
        options |= QFileDialog::DontConfirmOverwrite;
    }
    QFileDialog box(QApplication::activeWindow(), request.title, request.startDirectory);
    box.setOptions(options);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilters(filters);
    if (!selected.isEmpty()) {
        box.selectNameFilter(selected);
    }
    // After the filter, which would put its own extension into the name: the
    // box offers the name as it was typed.
    if (!request.fileName.isEmpty()) {
        box.selectFile(StartPath(request));
    }
    // Cancelling and accepting without a file are the same to the caller: no answer.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = box.selectedFiles().constFirst();
    selected = box.selectedNameFilter();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // If the box reports a filter that matches none of the list, the caller gets back the index it
    // asked with.
    return FileDialogAnswer{path, ChosenFilterIndex(filters, selected, request.filterIndex)};
}

} // namespace

MessageAnswer WidgetPrompter::ShowMessage(const Message& message) {
    QMessageBox box(ToQtIcon(message.icon), message.caption, message.text,
                    ToQtButtons(message.buttons), QApplication::activeWindow());
    // Set by hand because Qt finds an escape button by itself only in some sets, and Yes with No
    // is not one of them. Dismiss() clicks this same button.
    box.setEscapeButton(EscapeButton(message.buttons));
    return FromQtButton(box.exec());
}

std::optional<QString> WidgetPrompter::InputBox(const InputRequest& request) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, request.prompt,
                              QLineEdit::Normal, request.defaultText, &ok);
    // The flag, not the text, tells a cancel: an empty text that was accepted is still an answer.
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

std::optional<FileDialogAnswer> WidgetPrompter::OpenFileBox(const FileDialogRequest& request) {
    return RunFileBox(request, false);
}

std::optional<FileDialogAnswer> WidgetPrompter::SaveFileBox(const FileDialogRequest& request) {
    return RunFileBox(request, true);
}

QStringList QtFileFilters(const QString& pipeFilter) {
    // Empty parts are kept, since dropping one would shift each later description onto a pattern's
    // place.
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over pairs: "Bitmap|*.bmp|All|*.*" has four parts, read at 0 and 2. A last description
    // with no pattern after it is left out, and an empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Both texts go in with one arg() call, so a "%2" inside a description is not taken for a
        // place to fill.
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], FilterPatterns(parts[i + 1])));
    }
    return filters;
}

QString CaseInsensitivePattern(const QString& pattern) {
    QString result;
    bool inClass = false;
    // Works through the pattern one character at a time: "*.[ch]p2" becomes "*.[ch][pP]2". The
    // brackets, digits and signs have no second case and pass as they are, and letters inside a
    // class are copied, as a class cannot hold another.
    for (const QChar c : pattern) {
        if (c == QLatin1Char('[')) {
            inClass = true;
        } else if (c == QLatin1Char(']')) {
            inClass = false;
        }
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (inClass || lower == upper) {
            result += c;
        } else {
            result += QLatin1Char('[') + lower + upper + QLatin1Char(']');
        }
    }
    return result;
}

} // namespace murivista
