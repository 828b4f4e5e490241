/*
 * Draws the way of a run as a line, with numbered ticks along it and marks at its start and end.
 * SetSamples turns the recorded positions into metres east and north of the first one, and OnPaint
 * fits those metres to the window. A resize therefore only repaints and does not need the samples
 * again.
 */
#include "views/TrackView.h"

#include "model/Converter.h"
#include "views/Accessibility.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double MetresPerDegree = 111195.0;
constexpr double Pi = 3.14159265358979323846;
} // namespace

TrackView::TrackView(wxWindow* parent, Unit displayUnit)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      unit(displayUnit)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TrackView::OnPaint, this);
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Accessibility::SetName(*this, _("The run's way"));
}

wxSize TrackView::DoGetBestSize() const
{
    return FromDIP(wxSize(240, 240));
}

void TrackView::SetSamples(const RunSamples& run)
{
    // The ticks are indices into `east` and `north`, so all three are emptied together.
    east.clear();
    north.clear();
    ticks.clear();
    double originLatitude = NoValue;
    double originLongitude = NoValue;
    const double step = MetresPerUnit(unit);
    double nextTick = step;
    for (const RunSample& sample : run.samples)
    {
        // A sample without a position adds no point, so the line runs straight across the gap.
        if (!std::isfinite(sample.latitude) || !std::isfinite(sample.longitude))
            continue;
        if (!std::isfinite(originLatitude))
        {
            originLatitude = sample.latitude;
            originLongitude = sample.longitude;
        }
        // Degrees of longitude shrink with the cosine of the latitude. At latitude 60 it is 0.5,
        // so 0.01 degrees is about 556 m eastwards but 1112 m northwards. The first position's
        // cosine serves the whole run, which keeps the projection flat.
        const double scale = std::cos(originLatitude * Pi / 180);
        east.push_back((sample.longitude - originLongitude) * MetresPerDegree * scale);
        north.push_back((sample.latitude - originLatitude) * MetresPerDegree);
        if (std::isfinite(sample.metres) && sample.metres >= nextTick)
        {
            // The sample's own point was pushed just above, so its index is the last one. With a
            // step of 1000, samples at 990 and 1004 metres put the tick on the second.
            ticks.push_back(east.size() - 1);
            while (nextTick <= sample.metres)
                nextTick += step;
        }
    }
    Accessibility::SetDescription(
        *this, east.empty() ? _("No positions were recorded.")
                            : wxString::Format(_("A line through %zu positions."), east.size()));
    Refresh();
}

void TrackView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    const wxSize size = GetClientSize();
    const int margin = FromDIP(10);
    if (!gc || size.x < 3 * margin || size.y < 3 * margin)
        return;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    gc->SetFont(GetFont().Smaller(), text);
    // A line needs two points. Returning here also means the iterators below can be dereferenced
    // and `east.size() - 1` does not wrap.
    if (east.size() < 2)
    {
        gc->DrawText(_("No positions recorded"), margin, margin);
        return;
    }
    const auto [westmost, eastmost] = std::minmax_element(east.begin(), east.end());
    const auto [southmost, northmost] = std::minmax_element(north.begin(), north.end());
    // At least a metre each way, so a way without width or height does not divide by zero.
    const double width = std::max(1.0, *eastmost - *westmost);
    const double height = std::max(1.0, *northmost - *southmost);
    // One scale for both directions: the shape is the way's own.
    const double scale =
        std::min((size.x - 2.0 * margin) / width, (size.y - 2.0 * margin) / height);
    // Centres the way in the direction that has room left. In a window of 240 by 240 with a margin
    // of 10, a way of 1000 by 500 metres gets the scale 0.22, is 110 high and starts at 65 from
    // the top.
    const double left = (size.x - width * scale) / 2;
    const double top = (size.y - height * scale) / 2;
    const auto x = [&](size_t i) { return left + (east[i] - *westmost) * scale; };
    const auto y = [&](size_t i) { return top + (*northmost - north[i]) * scale; };

    // At most a point per pixel: the line of a long run draws as fast as a short one's.
    wxGraphicsPath path = gc->CreatePath();
    path.MoveToPoint(x(0), y(0));
    double lastX = x(0);
    double lastY = y(0);
    // Compared with the last point added, not the last sample, so small steps add up: at 0.4
    // pixels each, every third one is drawn. The final point is added in any case, so the line
    // reaches the end mark.
    for (size_t i = 1; i < east.size(); ++i)
        if (std::fabs(x(i) - lastX) >= 1 || std::fabs(y(i) - lastY) >= 1 || i + 1 == east.size())
        {
            lastX = x(i);
            lastY = y(i);
            path.AddLineToPoint(lastX, lastY);
        }
    gc->SetPen(wxPen(wxColour(30, 90, 200), 2));
    gc->StrokePath(path);

    gc->SetPen(wxPen(text));
    gc->SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    for (size_t i = 0; i < ticks.size(); ++i)
    {
        const size_t at = ticks[i];
        gc->DrawEllipse(x(at) - 3, y(at) - 3, 6, 6);
        gc->DrawText(wxString::Format("%zu", i + 1), x(at) + 4, y(at) - 4);
    }
    // The start's circle is drawn last, so it stays visible over the end's square when a run
    // finishes where it began.
    const double mark = FromDIP(5);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(wxColour(40, 40, 40)));
    gc->DrawRectangle(x(east.size() - 1) - mark, y(east.size() - 1) - mark, 2 * mark, 2 * mark);
    gc->SetBrush(wxBrush(wxColour(40, 160, 60)));
    gc->DrawEllipse(x(0) - mark, y(0) - mark, 2 * mark, 2 * mark);
}
