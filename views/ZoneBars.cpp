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
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ZoneBars::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) { Refresh(); event.Skip(); });
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Accessibility::SetName(*this, _("Time in zones"));
    for (int zone = 0; zone < ZoneCount; ++zone)
        described += wxString::Format(_("%s: pulse %s, pace %s. "), ZoneName(zone),
                                      RunTimeText(pulse[zone]), RunTimeText(pace[zone]));
    described += explanation;
    Accessibility::SetDescription(*this, described.Strip());
}

wxSize ZoneBars::DoGetBestSize() const
{
    return wxSize(FromDIP(320), (ZoneCount + 1) * (GetCharHeight() * 2 + FromDIP(4)) +
                                    (explanation.empty() ? 0 : 3 * GetCharHeight()));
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
    gc->SetFont(GetFont().Smaller(), text);
    const int most = std::max(1, std::max(*std::max_element(pulse.begin(), pulse.end()),
                                          *std::max_element(pace.begin(), pace.end())));
    const double line = GetCharHeight();
    double labelWidth = FromDIP(56);
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        double width = 0, height = 0;
        gc->GetTextExtent(ZoneName(zone), &width, &height);
        labelWidth = std::max(labelWidth, width + FromDIP(8));
    }
    const double timeWidth = FromDIP(64);
    const double barWidth = std::max(10.0, GetClientSize().x - labelWidth - timeWidth - 8);
    gc->DrawText(_("Pulse"), labelWidth, 0);
    gc->SetFont(GetFont().Smaller(), paceColour);
    gc->DrawText(_("Pace"), labelWidth + FromDIP(60), 0);
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        const double top = (zone + 1) * (2 * line + FromDIP(4));
        gc->SetFont(GetFont().Smaller(), text);
        gc->DrawText(ZoneName(zone), 0, top + line / 2);
        const struct
        {
            int seconds;
            wxColour colour;
            double y;
        } bars[] = {{pulse[zone], pulseColour, top}, {pace[zone], paceColour, top + line}};
        for (const auto& bar : bars)
        {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(bar.colour));
            const double width = barWidth * bar.seconds / most;
            gc->DrawRectangle(labelWidth, bar.y + 1, std::max(bar.seconds > 0 ? 1.0 : 0.0, width),
                              line - 2);
            gc->SetFont(GetFont().Smaller(), text);
            gc->DrawText(RunTimeText(bar.seconds), labelWidth + width + 4, bar.y);
        }
    }
    // The reason for zeros below the bars, broken into lines at the window's width.
    double y = (ZoneCount + 1) * (2 * line + FromDIP(4));
    wxString shown;
    for (const wxString& word : wxSplit(explanation, ' ', '\0'))
    {
        const wxString longer = shown.empty() ? word : shown + " " + word;
        double width = 0, height = 0;
        gc->GetTextExtent(longer, &width, &height);
        if (width > GetClientSize().x - 4 && !shown.empty())
        {
            gc->DrawText(shown, 0, y);
            y += line;
            shown = word;
        }
        else
            shown = longer;
    }
    if (!shown.empty())
        gc->DrawText(shown, 0, y);
}
