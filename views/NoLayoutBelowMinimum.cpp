/*
 * Handles the window's size events by comparing its client area with the sizer's minimum. When
 * either side is short, the sizer is laid out at the larger of the two in each direction, from the
 * window's origin.
 */
#include "views/NoLayoutBelowMinimum.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>

void NoLayoutBelowMinimum(wxWindow& window)
{
    window.Bind(wxEVT_SIZE,
                [&window](wxSizeEvent& event)
                {
                    wxSizer* sizer = window.GetSizer();
                    const wxSize least = sizer ? sizer->GetMinSize() : wxSize();
                    const wxSize given = window.GetClientSize();
                    if (!sizer || (given.x >= least.x && given.y >= least.y))
                    {
                        event.Skip();
                        return;
                    }
                    // Leaving out Skip here keeps the default layout from running afterwards at
                    // the smaller size.
                    sizer->SetDimension(wxPoint(0, 0), wxSize(std::max(given.x, least.x),
                                                              std::max(given.y, least.y)));
                });
}
