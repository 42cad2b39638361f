#pragma once

#include "platform/Prompter.h"

class QWidget;

namespace murivista {

// Message boxes and dialogs on Qt widgets.
class WidgetPrompter final : public Prompter {
public:
    MessageAnswer ShowMessage(const Message& message) override;
    std::optional<QString> InputBox(const InputRequest& request) override;
    std::optional<FileDialogAnswer> OpenFileBox(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> SaveFileBox(const FileDialogRequest& request) override;
};

// "Bitmap|*.bmp|All|*.*" to Qt's filters, one per entry: "Bitmap (*.bmp)",
// "All (*.*)". Where file names are case-sensitive the patterns match
// either case ("*.[bB][mM][pP]"), as the descriptions promise.
QStringList QtFileFilters(const QString& pipeFilter);

// "*.wav" to "*.[wW][aA][vV]"; character classes are kept as they are.
QString CaseInsensitivePattern(const QString& pattern);

} // namespace murivista
