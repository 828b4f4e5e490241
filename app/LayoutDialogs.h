#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <wx/window.h>

#include <functional>

/// The three questions the layout commands ask, replaceable so tests can answer them.
struct LayoutDialogs
{
    /// A name for a new layout; empty when cancelled.
    std::function<wxString(const wxString& message, const wxString& caption,
                           const wxString& proposal)>
        askName;
    /// One layout; -1 when cancelled.
    std::function<int(const wxString& message, const wxString& caption, const wxArrayString& names,
                      int initial)>
        chooseOne;
    /// Any number of layouts; none when cancelled.
    std::function<wxArrayInt(const wxString& message, const wxString& caption,
                             const wxArrayString& names)>
        chooseMany;

    /// The toolkit's dialogs, centred on the given window.
    static LayoutDialogs Standard(const std::function<wxWindow*()>& parent);
};

/// Widens a choice dialog's list so every name reads in full.
void FitListToNames(wxDialog& dialog);
