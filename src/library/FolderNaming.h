#pragma once

#include <QString>
#include <optional>

namespace murivista {

class Library;
class Program;

// The name Create New Folder gives: "New Folder" while no live folder has
// it, else the first free of "New Folder1" to "New Folder100"; none when
// all of them are taken.
std::optional<QString> NewFolderName(const Library& library);

// What RenameFolder makes of one answer of its input box.
enum class RenameVerdict {
    Accepted,
    NotTextOnly,   // a digit, ASCII punctuation, £ or ¬
    NotStorable,   // a control character, or one the system encoding cannot keep
    Blank,         // nothing but spaces, or the box cancelled
    AlreadyExists, // a live folder has the trimmed name (the folder's own included)
};
RenameVerdict JudgeNewFolderName(const Library& library, const QString& answer);

// RenameFolder's questions: the input box with the folder's present name,
// asked again while the answer names an existing folder. The new name,
// trimmed; empty when the answer was refused (with its message).
std::optional<QString> AskNewFolderName(Program& program, const QString& presentName);

} // namespace murivista
