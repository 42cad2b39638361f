#pragma once

#include <QImage>

class QWidget;

namespace murivista {

class Program;

// The About box, the help window and Save As Icon's file box, which the
// dialogs provide.
void ShowAboutBox(Program& program, QWidget* parent);
void ShowHelp(Program& program, QWidget* parent);
void SaveAsIcon(Program& program, const QImage& thumbnail, QWidget* parent);

} // namespace murivista
