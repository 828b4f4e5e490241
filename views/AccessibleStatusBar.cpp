/*
 * Rebuilds the bar's accessible name from its fields whenever the toolkit updates one of them, and
 * has messages passed to Announce both shown and spoken.
 */
#include "views/AccessibleStatusBar.h"

#include "views/Accessibility.h"

AccessibleStatusBar::AccessibleStatusBar(wxWindow* parent, wxWindowID id, long style,
                                         const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
    Accessibility::SetRole(*this, Accessibility::Role::StatusBar);
}

void AccessibleStatusBar::DoUpdateStatusText(int field)
{
    wxStatusBar::DoUpdateStatusText(field);
    wxString all;
    // Fields "Saved", "" and "Race in 94 days" give "Saved; Race in 94 days": an empty field
    // leaves no separator.
    for (int shown = 0; shown < GetFieldsCount(); ++shown)
    {
        const wxString part = GetStatusText(shown);
        if (part.empty())
            continue;
        if (!all.empty())
            all += "; ";
        all += part;
    }
    Accessibility::SetName(*this, all);
}

void AccessibleStatusBar::Announce(const wxString& text)
{
    SetStatusText(text, 0);
    notice.Say(text);
}
