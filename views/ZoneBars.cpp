/*
 * Draws the time spent in each zone as two horizontal bars, pulse on the left and pace on the
 * right, below an optional wrapped explanation. The constructor copies the times and builds the
 * screen reader text once, so neither changes afterwards. Each paint works out the whole layout
 * again from the current client width, and DoGetBestSize uses the same RowHeight as OnPaint so
 * that the requested height matches the rows drawn.
 */
#include "views/ZoneBars.h"

#include "traininglog/RunList.h"
#include "views/Accessibility.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
wxString ZoneName(int zone)
{
    return zone == 0 ? _("Below zone 1") : wxString::Format(_("Zone %d"), zone);
}
} // namespace

ZoneBars::ZoneBars(wxWindow* parent, const ZoneSeconds& pulseSeconds, const ZoneSeconds& paceSeconds,
                   const wxString& why)
    : wxWindow(parent, wxID_ANY), pulse(pulseSeconds), pace(paceSeconds), explanation(why)
{
    // wxAutoBufferedPaintDC needs this style: the background is not erased beforehand, so OnPaint
    // has to clear the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ZoneBars::OnPaint, this);
    // Line breaks and bar lengths depend on the width, so a resize redraws everything, not just
    // the newly exposed strip.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) { Refresh(); event.Skip(); });
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Accessibility::SetName(*this, _("Time in zones"));
    for (int zone = 0; zone < ZoneCount; ++zone)
        described += wxString::Format(_("%s: pulse %s, pace %s. "), ZoneName(zone),
                                      RunTimeText(pulse[zone]), RunTimeText(pace[zone]));
    described += explanation;
    Accessibility::SetDescription(*this, described.Strip());
}

// Three text lines are reserved for the reason, because its real line count depends on the width
// the window ends up with.
wxSize ZoneBars::DoGetBestSize() const
{
    // A row per zone under a row of headings, the reason for zeros above them.
    return wxSize(FromDIP(420), (ZoneCount + 1) * RowHeight() +
                                    (explanation.empty() ? 0 : 3 * GetCharHeight()));
}

int ZoneBars::RowHeight() const
{
    return GetCharHeight() + FromDIP(4);
}

void ZoneBars::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour pulseColour(200, 40, 40);
    const wxColour paceColour(30, 90, 200);
    const double width = GetClientSize().x;
    const double line = GetCharHeight();
    const double row = RowHeight();
    gc->SetFont(GetFont().Smaller(), text);

    // The reason first: the part a small pane must not cut off.
    double y = 0;
    wxString shown;
    const auto flush = [&]
    {
        gc->DrawText(shown, 0, y);
        y += line;
    };
    // Words collect in `shown` until the next one would pass the width. The '\0' turns off
    // wxSplit's escape character, so a backslash in the text survives. A single word wider than
    // the window gets a line to itself, and an empty explanation leaves y at 0.
    for (const wxString& word : wxSplit(explanation, ' ', '\0'))
    {
        const wxString longer = shown.empty() ? word : shown + " " + word;
        double extent = 0, height = 0;
        gc->GetTextExtent(longer, &extent, &height);
        if (extent > width - 4 && !shown.empty())
        {
            flush();
            shown = word;
        }
        else
            shown = longer;
    }
    if (!shown.empty())
    {
        flush();
        y += FromDIP(4);
    }

    double labelWidth = FromDIP(56);
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        double extent = 0, height = 0;
        gc->GetTextExtent(ZoneName(zone), &extent, &height);
        labelWidth = std::max(labelWidth, extent + FromDIP(8));
    }
    const double timeWidth = FromDIP(60);
    // Two columns, pulse and pace, each a bar with its time after it.
    const double column = std::max(40.0, (width - labelWidth) / 2);
    const double barWidth = std::max(10.0, column - timeWidth);
    // Both columns share one scale, so pulse and pace bars compare directly. The floor of 1
    // prevents a division by zero when no time was recorded.
    const int most = std::max(1, std::max(*std::max_element(pulse.begin(), pulse.end()),
                                          *std::max_element(pace.begin(), pace.end())));
    gc->SetFont(GetFont().Smaller(), pulseColour);
    gc->DrawText(_("Pulse"), labelWidth, y);
    gc->SetFont(GetFont().Smaller(), paceColour);
    gc->DrawText(_("Pace"), labelWidth + column, y);
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        const double top = y + (zone + 1) * row;
        gc->SetFont(GetFont().Smaller(), text);
        gc->DrawText(ZoneName(zone), 0, top);
        const struct
        {
            int seconds;
            wxColour colour;
            double x;
        } bars[] = {{pulse[zone], pulseColour, labelWidth}, {pace[zone], paceColour, labelWidth + column}};
        for (const auto& bar : bars)
        {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(bar.colour));
            // With a barWidth of 120 and `most` at 3600, 900 seconds give 30 pixels. A tiny
            // nonzero time still gets one pixel, while zero gets no bar.
            const double length = barWidth * bar.seconds / most;
            gc->DrawRectangle(bar.x, top + 2, std::max(bar.seconds > 0 ? 1.0 : 0.0, length),
                              line - 2);
            gc->SetFont(GetFont().Smaller(), text);
            gc->DrawText(RunTimeText(bar.seconds), bar.x + length + 4, top);
        }
    }
}
