#pragma once

#include <QString>

namespace murivista {

class Program;

// Recomputes the next position from the current one, in library order or
// at random (avoiding pictures shown in this cycle when so set).
void ChooseNextPicture(Program& program);

void ResetShownList(Program& program);
void SaveShownList(Program& program);
// Any error in the history file goes to FatalErrorRecovery.
void LoadShownList(Program& program);

// The thumbnail file name of the picture at the current or next position;
// empty when there is none. A current position outside the library ends the
// program through FatalErrorRecovery (and gives empty text); a next one just
// gives empty text.
QString CurrentThumbFile(Program& program);
QString NextThumbFile(const Program& program);

bool CurrentPositionValid(const Program& program);

// Tells the user, saves what can be saved, clears the history and asks for
// the end of the program, which comes once the handler has returned; its
// caller does no more work.
void FatalErrorRecovery(Program& program);

} // namespace murivista
