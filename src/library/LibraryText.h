#pragma once

#include <QString>

namespace murivista {

class Prompter;

// The library file keeps one value a line in the system encoding: a text
// with a control character (a line break above all) would split its line,
// and one the encoding cannot write and read back would come back as
// another text. Names, paths and sound paths must pass before they enter.
bool FitsLibraryFile(const QString& text);

// The same text for a message: control characters shown as "?".
QString PrintableText(const QString& text);

// Tells the user that a name the library file cannot keep was refused:
// `refusal` (such as "The picture /p/a.jpg has not been added to the
// database"), then why.
void ReportUnkeepableName(Prompter& prompter, const QString& refusal);

// The characters a folder's new name may not hold: the digits, the ASCII
// punctuation (every printable ASCII character that is no letter or digit),
// the pound sign and the not sign.
bool HasForbiddenNameCharacter(const QString& name);

} // namespace murivista
