#pragma once

#include <wx/string.h>

/// Points HOME at a fresh temporary folder, where the program keeps its settings file.
class TestHome
{
public:
    /// A new empty home for the rest of the process (or until the next call).
    static wxString UseFresh();
    /// A home where the settings file cannot be written: it is a file, not a folder.
    static void UseUnwritable();
    /// The settings file's path in the current home.
    static wxString StorePath();
    /// The settings file's text, or empty when there is none.
    static wxString ReadStore();
    static void WriteStore(const wxString& text);
    /// Deletes every home this process made; called once at the end of the run.
    static void RemoveAll();
};
