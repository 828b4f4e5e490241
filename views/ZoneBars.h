#pragma once

#include "traininglog/LogEntry.h"

#include <wx/window.h>

/// Time in each pulse zone and each pace zone, as bars side by side per zone, the time
/// written beside each bar. A screen reader reads the times as the bars' description.
class ZoneBars : public wxWindow
{
public:
    ZoneBars(wxWindow* parent, const ZoneSeconds& pulse, const ZoneSeconds& pace);

    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    ZoneSeconds pulse;
    ZoneSeconds pace;
};
