#pragma once

#include <wx/string.h>

#include <functional>

class wxFileDialog;
class wxWindow;

/// What the runner picked in a save dialog: the path (empty when cancelled) and the index
/// of the file type chosen among those offered.
struct SaveChoice
{
    wxString path;
    int typeIndex = 0;
};

/// Asks where to save a file: message, default directory, default file name, the file
/// types offered ("Name (*.ext)|*.ext|...") and the one selected at first.
using SaveFileChooser =
    std::function<SaveChoice(const wxString& message, const wxString& dir, const wxString& name,
                             const wxString& types, int typeIndex)>;

/// Asks whether an existing file may be replaced.
using ReplaceConfirmer = std::function<bool(const wxString& path)>;

/// The dialogs of the commands that save files; tests answer them themselves.
struct SaveDialogs
{
    SaveFileChooser chooseFile;
    ReplaceConfirmer confirmReplace;

    /// The toolkit's save dialog and a message box, over the window `parent` gives.
    static SaveDialogs Standard(std::function<wxWindow*()> parent);
};

/// Choosing another type in the dialog gives the proposed name that type's extension, when
/// the name ends in one of the offered extensions.
void NameFollowsType(wxFileDialog& dialog, const wxString& types);
