#pragma once

#include "views/Accessibility.h"

#include <wx/statusbr.h>

/// The window's status bar, drawn by the toolkit itself on this platform: its texts are
/// handed to the accessibility tree as the bar's name, so a screen reader can read
/// "Race in 94 days" and what the last command did.
class AccessibleStatusBar : public wxStatusBar
{
public:
    AccessibleStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

    /// Shows what a command did in the message field, and has a screen reader say it.
    void Announce(const wxString& text);

protected:
    void DoUpdateStatusText(int field) override;

private:
    Accessibility::Notice notice{*this};
};
