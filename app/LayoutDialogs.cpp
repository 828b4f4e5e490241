#include "app/LayoutDialogs.h"

#include <wx/choicdlg.h>
#include <wx/textdlg.h>

LayoutDialogs LayoutDialogs::Standard(const std::function<wxWindow*()>& parent)
{
    LayoutDialogs dialogs;
    dialogs.askName =
        [parent](const wxString& message, const wxString& caption, const wxString& proposal)
    { return wxGetTextFromUser(message, caption, proposal, parent()); };
    dialogs.chooseOne = [parent](const wxString& message, const wxString& caption,
                                 const wxArrayString& names, int initial)
    {
        wxSingleChoiceDialog dialog(parent(), message, caption, names);
        dialog.SetSelection(initial);
        return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
    };
    dialogs.chooseMany =
        [parent](const wxString& message, const wxString& caption, const wxArrayString& names)
    {
        wxArrayInt selected;
        wxGetSelectedChoices(selected, message, caption, names, parent());
        return selected;
    };
    return dialogs;
}
