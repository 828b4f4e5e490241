#include "app/LayoutDialogs.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

#include <algorithm>

void FitListToNames(wxDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
    {
        auto* list = dynamic_cast<wxListBoxBase*>(child);
        if (!list)
            continue;
        int widest = 0;
        for (unsigned int i = 0; i < list->GetCount(); ++i)
            widest = std::max(widest, list->GetTextExtent(list->GetString(i)).x);
        // Room for the check boxes of a multiple choice and for the scroll bar.
        const int width = widest + list->FromDIP(70);
        // Every name in view, up to a dozen: a row is a line of text with the toolkit's
        // padding around it.
        const int rows = std::min(static_cast<int>(list->GetCount()), 12);
        const int height = rows * (list->GetCharHeight() + list->FromDIP(12)) + list->FromDIP(8);
        if (list->GetSize().x < width || list->GetSize().y < height)
        {
            list->SetMinSize(
                wxSize(std::max(width, list->GetSize().x), std::max(height, list->GetSize().y)));
            dialog.Fit();
        }
    }
    // Fitted again, the dialog keeps the place it had for its first size, and a window
    // manager (Openbox, seen) puts a dialog without size hints in the screen's corner.
    if (wxSizer* sizer = dialog.GetSizer())
        sizer->SetSizeHints(&dialog);
    dialog.CentreOnParent();
}

LayoutDialogs LayoutDialogs::Standard(const std::function<wxWindow*()>& parent)
{
    // Each closure keeps its own copy of the parent function and calls it when the question is
    // asked, so the window may change between questions.
    LayoutDialogs dialogs;
    dialogs.askName =
        [parent](const wxString& message, const wxString& caption, const wxString& proposal)
    { return wxGetTextFromUser(message, caption, proposal, parent()); };
    dialogs.chooseOne = [parent](const wxString& message, const wxString& caption,
                                 const wxArrayString& names, int initial)
    {
        wxSingleChoiceDialog dialog(parent(), message, caption, names);
        FitListToNames(dialog);
        dialog.SetSelection(initial);
        return dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
    };
    dialogs.chooseMany =
        [parent](const wxString& message, const wxString& caption, const wxArrayString& names)
    {
        wxMultiChoiceDialog dialog(parent(), message, caption, names);
        FitListToNames(dialog);
        return dialog.ShowModal() == wxID_OK ? dialog.GetSelections() : wxArrayInt();
    };
    return dialogs;
}
