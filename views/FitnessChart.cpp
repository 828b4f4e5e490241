/*
 * Draws a year of daily fitness, fatigue and form as curves, carried on into the planned weeks,
 * and lets the mouse and the keys pick a day to read. A change in the runner's data or a new today
 * leads to Reload, which computes the series afresh from the log and the plan; painting works on
 * the stored days alone. Moves of the marked day go through Mark, which keeps it in range, updates
 * the text for a screen reader and asks for a repaint. Changes while the pane is hidden only set a
 * flag, so CatchUp has to be called when it is shown again.
 */
#include "views/FitnessChart.h"

#include "views/Accessibility.h"
#include "views/FocusRepaint.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace
{
// A year shown; the averages begin three of their spans before it, so the first day shown
// does not start from nothing.
constexpr int ShownDays = 365;
constexpr int LeadDays = 3 * 42;

const wxColour FitnessColour(30, 90, 200);
const wxColour FatigueColour(200, 40, 40);
const wxColour FormColour(40, 150, 60);
} // namespace

FitnessChart::FitnessChart(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, const RunnerLog& runnerLog)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      data(runnerData), runnerPlan(plannedBy), log(runnerLog), today(wxDateTime::Today())
{
    // Required by the auto-buffered paint DC. Draw clears the background itself, so nothing should
    // erase it beforehand, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &FitnessChart::OnPaint, this);
    Bind(wxEVT_MOTION, &FitnessChart::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { Refresh(); });
    Bind(wxEVT_KEY_DOWN, &FitnessChart::OnKey, this);
    RepaintOnFocusChange(*this);
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Accessibility::SetName(*this, _("Fitness, fatigue and form"));
    subscription = data.Subscribe(RunnerData::LogChanged | RunnerData::PlanChanged |
                                      RunnerData::PacesChanged | RunnerData::SettingsChanged,
                                  [this](unsigned)
                                  {
                                      // Hidden, it reads nothing until it is shown.
                                      if (IsHiddenPane())
                                          stale = true;
                                      else
                                          Reload();
                                  });
    Reload();
}

wxSize FitnessChart::DoGetBestSize() const
{
    return FromDIP(wxSize(640, 220));
}

void FitnessChart::SetToday(const wxDateTime& day)
{
    today = day.GetDateOnly();
    Reload();
}

void FitnessChart::Reload()
{
    // 365 + 126 = 491 days before today; the 126 days of lead-in are computed but cut off below.
    const wxDateTime first = today - wxDateSpan::Days(ShownDays + LeadDays);
    wxDateTime last = today;
    const Plan* plan = runnerPlan.GetPlan();
    // The series ends at the plan's last training or today, whichever is later, so a plan that is
    // already over does not shorten it. back() needs a non-empty container, hence the checks
    // before it.
    if (plan && !plan->weeks.empty() && !plan->weeks.back().trainings.empty())
        last = std::max(today, plan->weeks.back().trainings.back().date.GetDateOnly());
    std::vector<FitnessDay> all = FitnessSeries(log.Entries(first, today), plan,
                                                data.GetZonePaces(), data.GetUser().unit, first,
                                                today, last);
    // The lead-in days are not shown.
    const size_t lead = std::min<size_t>(LeadDays, all.size());
    days.assign(all.begin() + static_cast<std::ptrdiff_t>(lead), all.end());
    // With one entry a day, today stands at index 365 once the lead-in is gone. A shorter series
    // uses its last day, and an empty one gives -1.
    todayIndex = std::min<int>(ShownDays, static_cast<int>(days.size()) - 1);
    Mark(todayIndex);
}

void FitnessChart::Mark(int index)
{
    // Clamping here lets callers ask for positions beyond the ends: Page Up from index 10 asks for
    // -20 and lands on 0. With no days the mark is -1, which DescribeDay and Draw take as none.
    marked = days.empty() ? -1 : std::clamp(index, 0, static_cast<int>(days.size()) - 1);
    Accessibility::SetDescription(*this, marked >= 0 ? DescribeDay(marked) : wxString());
    Refresh();
}

wxString FitnessChart::DescribeDay(int index) const
{
    if (index < 0 || index >= static_cast<int>(days.size()))
        return wxString();
    const FitnessDay& day = days[index];
    const wxString values =
        wxString::Format(_("%s: fitness %.0f, fatigue %.0f, form %+.0f"),
                         day.day.FormatISODate(), day.fitness, day.fatigue, day.form);
    return day.planned ? wxString::Format(_("%s (from the plan)"), values) : values;
}

wxRect FitnessChart::Plot() const
{
    const wxSize size = GetClientSize();
    const int left = FromDIP(40);
    const int top = FromDIP(22);
    return wxRect(left, top, std::max(1, size.x - left - FromDIP(12)),
                  std::max(1, size.y - top - FromDIP(20)));
}

void FitnessChart::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void FitnessChart::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    const wxRect plot = Plot();
    if (!gc || days.empty() || plot.width < 20 || plot.height < 20)
        return;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // `high` is at least 10 and `low` at most 0, so the scale in `y` never divides by zero and the
    // zero line stays in the plot. With low -20, high 80 and a height of 200, zero lies 160 pixels
    // below the top.
    double high = 10;
    double low = 0;
    for (const FitnessDay& day : days)
    {
        high = std::max({high, day.fitness, day.fatigue, day.form});
        low = std::min(low, day.form);
    }
    // The middle of the day's slot. With 366 days across 732 pixels, index 50 is drawn 101 pixels
    // from the left, and OnMotion turns 101 back into 50.
    const auto x = [&](size_t index)
    { return plot.x + (index + 0.5) * plot.width / static_cast<double>(days.size()); };
    const auto y = [&](double value) { return plot.y + (high - value) / (high - low) * plot.height; };

    gc->SetFont(GetFont().Smaller(), text);
    gc->SetPen(wxPen(wxColour(200, 200, 200)));
    gc->StrokeLine(plot.x, y(0), plot.GetRight(), y(0));
    for (double value : {low, high / 2, high})
        gc->DrawText(wxString::Format("%.0f", value), 2, y(value) - GetCharHeight() / 2.0);
    // Today, and a label for the first of each quarter.
    gc->SetPen(wxPen(text, 1, wxPENSTYLE_SHORT_DASH));
    gc->StrokeLine(x(todayIndex), plot.y, x(todayIndex), plot.GetBottom());
    // Months count from 0, so the test picks January, April, July and October.
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i].day.GetDay() == 1 && days[i].day.GetMonth() % 3 == 0)
            gc->DrawText(days[i].day.Format("%Y-%m"), x(i), plot.GetBottom() + 2);

    const struct
    {
        double FitnessDay::*value;
        wxColour colour;
    } curves[] = {{&FitnessDay::fitness, FitnessColour},
                  {&FitnessDay::fatigue, FatigueColour},
                  {&FitnessDay::form, FormColour}};
    for (const auto& curve : curves)
        for (bool planned : {false, true})
        {
            wxGraphicsPath path = gc->CreatePath();
            bool drawing = false;
            // At most a point per pixel column.
            double lastX = -1;
            for (size_t i = 0; i < days.size(); ++i)
            {
                // The planned part begins at today, so the two parts join.
                const bool inPart = planned ? days[i].planned || static_cast<int>(i) == todayIndex
                                            : !days[i].planned;
                if (!inPart)
                    continue;
                const double px = x(i);
                // Days less than a pixel from the last point are left out: 366 days on 183 pixels
                // take every second one. The last day of the series is exempt, so the curve
                // reaches its end.
                if (drawing && px - lastX < 1 && i + 1 < days.size())
                    continue;
                const double py = y(days[i].*curve.value);
                if (drawing)
                    path.AddLineToPoint(px, py);
                else
                    path.MoveToPoint(px, py);
                drawing = true;
                lastX = px;
            }
            gc->SetPen(wxPen(curve.colour, 2, planned ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID));
            gc->StrokePath(path);
        }

    // The legend, or the values of the marked day.
    double at = plot.x;
    // With the focus here, or the mark moved off today, the day's values take the legend's place;
    // the early return keeps the two from being drawn over each other.
    if (marked >= 0 && (HasFocus() || marked != todayIndex))
    {
        gc->SetFont(GetFont().Smaller(), text);
        gc->DrawText(DescribeDay(marked), plot.x, 2);
        gc->SetPen(wxPen(text));
        gc->StrokeLine(x(marked), plot.y, x(marked), plot.GetBottom());
        return;
    }
    for (const auto& [name, colour] : {std::make_pair(_("Fitness"), FitnessColour),
                                       std::make_pair(_("Fatigue"), FatigueColour),
                                       std::make_pair(_("Form"), FormColour)})
    {
        gc->SetFont(GetFont().Smaller(), colour);
        double width = 0, height = 0;
        gc->GetTextExtent(name, &width, &height);
        gc->DrawText(name, at, 2);
        at += width + FromDIP(16);
    }
    gc->SetFont(GetFont().Smaller(), text);
    gc->DrawText(_("dotted: from the plan"), at, 2);
}

void FitnessChart::OnMotion(wxMouseEvent& event)
{
    const wxRect plot = Plot();
    if (days.empty() || !plot.Contains(event.GetPosition()))
        return;
    Mark(static_cast<int>((event.GetX() - plot.x) * static_cast<double>(days.size()) / plot.width));
}

void FitnessChart::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        Mark(marked - 1);
        break;
    case WXK_RIGHT:
        Mark(marked + 1);
        break;
    case WXK_PAGEUP:
        Mark(marked - 30);
        break;
    case WXK_PAGEDOWN:
        Mark(marked + 30);
        break;
    case WXK_HOME:
        // Home goes to today, where a reload puts the mark too, and not to the first day shown.
        Mark(todayIndex);
        break;
    case WXK_END:
        Mark(static_cast<int>(days.size()) - 1);
        break;
    default:
        event.Skip();
    }
}

void FitnessChart::CatchUp()
{
    if (!stale)
        return;
    // However many changes came while the pane was hidden, one reload covers them.
    stale = false;
    Reload();
}
