#pragma once

#include "platform/Prompter.h"

class QWidget;

namespace murivista {

// Message boxes and dialogs on Qt widgets.
class WidgetPrompter final : public Prompter {
public:
    MessageAnswer ShowMessage(const Message& message) override;
    std::optional<QString> InputBox(const InputRequest& request) override;
    std::optional<QString> OpenFileName(const FileDialogRequest& request) override;
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override;
};

// "Bitmap|*.bmp|All|*.*" to Qt's "Bitmap (*.bmp);;All (*.*)".
QString QtFileFilter(const QString& pipeFilter);

} // namespace murivista
