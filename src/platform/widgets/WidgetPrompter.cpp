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
        return MessageAnswer::Ok;
    }
}

std::optional<QString> NonEmpty(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

QString StartPath(const FileDialogRequest& request) {
    if (request.fileName.isEmpty()) {
        return request.startDirectory;
    }
    return QDir(request.startDirectory).filePath(request.fileName);
}

} // namespace

MessageAnswer WidgetPrompter::ShowMessage(const Message& message) {
    QMessageBox box(ToQtIcon(message.icon), message.caption, message.text,
                    ToQtButtons(message.buttons), QApplication::activeWindow());
    return FromQtButton(box.exec());
}

std::optional<QString> WidgetPrompter::InputBox(const InputRequest& request) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, request.prompt,
                              QLineEdit::Normal, request.defaultText, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

std::optional<QString> WidgetPrompter::OpenFileName(const FileDialogRequest& request) {
    return NonEmpty(QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title,
                                                 StartPath(request), QtFileFilter(request.filter)));
}

std::optional<QString> WidgetPrompter::SaveFileName(const FileDialogRequest& request) {
    return NonEmpty(QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title,
                                                 StartPath(request), QtFileFilter(request.filter)));
}

QString QtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace murivista
