#pragma once

#include <wx/event.h>
#include <wx/window.h>

/// A drawn window that marks its keyboard focus is painted again when it gains or loses it.
inline void RepaintOnFocusChange(wxWindow& window)
{
    const auto repaint = [&window](wxFocusEvent& event)
    {
        window.Refresh();
        event.Skip();
    };
    window.Bind(wxEVT_SET_FOCUS, repaint);
    window.Bind(wxEVT_KILL_FOCUS, repaint);
}
