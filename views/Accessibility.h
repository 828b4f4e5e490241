#pragma once

#include <wx/string.h>

class wxWindow;

/// What a screen reader says of a control. The toolkit builds no accessibility layer of its
/// own on this platform and drops names given with SetName or SetLabel on fields and panels,
/// so these go to the native widget's accessible object.
namespace Accessibility
{
/// The name read when the control gets the focus ("Lactate pulse").
void SetName(wxWindow& window, const wxString& name);
/// Names a composite field (a date picker: its text and its button) and all its parts.
void SetNameWithin(wxWindow& field, const wxString& name);
/// The longer text read after the name and the role.
void SetDescription(wxWindow& window, const wxString& description);
/// The name as the accessibility tree has it now; empty when it has none.
wxString GetName(wxWindow& window);
/// The window is read as `role`: a drawn widget that is, for example, a chart or a status line.
enum class Role
{
    Chart,
    StatusBar,
    Calendar,
    Tree,
    Document
};
void SetRole(wxWindow& window, Role role);
/// Icon buttons under `root` without a name take their tooltip as their name, and the text
/// fields of combo boxes the combo box's name.
void NameIconButtons(wxWindow& root);
} // namespace Accessibility
