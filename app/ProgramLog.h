#pragma once

#include <wx/log.h>

#include <cstdio>

/// The toolkit's message boxes, with a way out for the messages still waiting to be shown:
/// at a session end they go to the terminal instead of opening a box nobody will answer.
/// While held, messages wait instead of opening a box (the main window is not up yet).
class ProgramLog : public wxLogGui
{
public:
    /// Writes the waiting messages to `stream` and forgets them.
    void WritePendingTo(FILE* stream);
    void Hold(bool held) { holding = held; }
    void Flush() override;

private:
    bool holding = false;
};
