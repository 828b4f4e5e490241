#pragma once

#include "traininglog/LogEntry.h"

#include <wx/window.h>

/// Time in each pulse zone and each pace zone, a row per zone with its pulse bar and its pace
/// bar side by side (the time below the first zone as "below zone 1"), the time written
/// after each bar, and above them why the times are zero where that is known. A screen reader reads the times and the reason as the
/// bars' description.
class ZoneBars : public wxWindow
{
public:
    ZoneBars(wxWindow* parent, const ZoneSeconds& pulse, const ZoneSeconds& pace,
             const wxString& explanation = wxString());
    /// The times and the reason as a screen reader reads them.
    const wxString& GetDescription() const { return described; }

    wxSize DoGetBestSize() const override;

private:
    int RowHeight() const;
    void OnPaint(wxPaintEvent& event);

    ZoneSeconds pulse;
    ZoneSeconds pace;
    wxString explanation;
    wxString described;
};
