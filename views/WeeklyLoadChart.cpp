/*
 * Draws the plan as a bar per week, stacked by intensity, with the weekly distance as a line on a
 * second axis and the phases as a band below. Reload builds the loads from the plan, paces and
 * unit; the shares done and progress texts run parallel to them by index and are refilled alone
 * when just the log changed. Painting, bar rectangles and hit testing all take their geometry from
 * Measure, so the pointer finds what is drawn. The pointer and the keyboard each keep a week of
 * their own, and a click or Enter hands the week's Monday to onWeekChosen.
 */
#include "views/WeeklyLoadChart.h"

#include "model/Pace.h"
#include "views/Accessibility.h"
#include "views/FocusRepaint.h"
#include "traininglog/OutcomeText.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace
{
// Room for the axes' labels, the legend, the phase band and the week numbers.
constexpr int LeftMargin = 44;
constexpr int RightMargin = 52;
constexpr int TopMargin = 24;
constexpr int BandHeight = 14;
// The band and 18 pixels below it for the week numbers, 32 in all.
constexpr int BottomMargin = BandHeight + 18;

// The hues of the intensity palette, which is made pale for cell backgrounds behind text;
// bars need their full colour.
const wxColour BarColours[] = {wxColour(92, 168, 92), wxColour(226, 186, 42),
                               wxColour(206, 78, 66)};

// The table is indexed by the phase's value, so its order must follow the enumeration. A value
// outside Base to Taper gets the colour of Base.
const wxColour& PhaseColour(Phase phase)
{
    static const wxColour colours[] = {wxColour(196, 214, 240), wxColour(244, 200, 150),
                                       wxColour(210, 210, 210)};
    return colours[phase >= Base && phase <= Taper ? phase : Base];
}

wxString HoursText(double minutes)
{
    // Rounded to whole minutes before splitting, so 59.6 becomes 1:00 and not 0:60.
    const long whole = std::lround(minutes);
    return wxString::Format("%ld:%02ld", whole / 60, whole % 60);
}

// A tick step for `maximum` spread over about `ticks` steps: 1, 2 or 5 times a power of ten.
double NiceStep(double maximum, int ticks)
{
    // For a maximum of 7 and 4 ticks the raw step is 1.75 and the power is 1, so the factor 2 is
    // the first that reaches it and the step is 2.
    const double raw = maximum / std::max(1, ticks);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (raw <= factor * power)
            return factor * power;
    // Reached if rounding in the logarithm leaves the raw step just above ten times the power.
    return 10 * power;
}
} // namespace

WeeklyLoadChart::WeeklyLoadChart(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, const RunnerLog& log)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      data(runnerData), runnerPlan(plannedBy), runnerLog(log), today(wxDateTime::Today())
{
    // wxAutoBufferedPaintDC requires this style; the paint handler clears the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(300, 140));
    subscription = data.Subscribe(RunnerData::PlanChanged | RunnerData::PacesChanged |
                                      RunnerData::SettingsChanged | RunnerData::LogChanged,
                                  [this](unsigned changes)
                                  {
                                      // A change of the log alone leaves the loads and the marked
                                      // week as they are. Any other change, also one combined with
                                      // the log, takes the full reload, which includes the
                                      // progress.
                                      if (changes != RunnerData::LogChanged)
                                          return Reload();
                                      ReloadProgress();
                                      // Forgets the week under the pointer, so the next motion
                                      // over it sets a tooltip with the new progress.
                                      tooltipWeek = -1;
                                      UpdateAccessibleTexts();
                                      Refresh();
                                  });
    Bind(wxEVT_PAINT, &WeeklyLoadChart::OnPaint, this);
    Bind(wxEVT_MOTION, &WeeklyLoadChart::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &WeeklyLoadChart::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &WeeklyLoadChart::OnKeyDown, this);
    // The focus mark is drawn only while the chart has the focus.
    RepaintOnFocusChange(*this);
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Reload();
}

wxSize WeeklyLoadChart::DoGetBestSize() const
{
    return FromDIP(wxSize(640, 200));
}

// The loads do not depend on the day, so the progress alone is worked out again. The keyboard's
// mark stays where it is.
void WeeklyLoadChart::SetToday(const wxDateTime& day)
{
    today = day;
    ReloadProgress();
    Refresh();
}

// The loads come first: the progress vectors take their size from them and the marked week is an
// index into them.
void WeeklyLoadChart::Reload()
{
    unit = data.GetUser().unit;
    loads = runnerPlan.GetPlan() ? WeeklyLoads(*runnerPlan.GetPlan(), data.GetZonePaces(), unit)
                           : std::vector<WeekLoad>();
    tooltipWeek = -1;
    UnsetToolTip();
    ReloadProgress();
    const int current = WeekIndexOf(loads, today);
    // The mark starts on the current week, or on the first when today lies outside the plan; -1
    // means there are no weeks to mark.
    markedWeek = loads.empty() ? -1 : std::max(0, current);
    UpdateAccessibleTexts();
    Refresh();
}

void WeeklyLoadChart::ReloadProgress()
{
    // -1 stands for a week without a share, drawn in full colour; 0 is a week begun with nothing
    // run, drawn as an outline.
    doneShares.assign(loads.size(), -1);
    progressTexts.assign(loads.size(), wxString());
    const Plan* plan = runnerPlan.GetPlan();
    const PlanProgress* progress = runnerPlan.GetProgress();
    if (!plan || !progress)
        return;
    for (size_t w = 0; w < loads.size() && w < plan->weeks.size(); ++w)
    {
        // Weeks that start after today keep -1. A week whose Monday is today counts as begun.
        if (!loads[w].monday.IsValid() || loads[w].monday.IsLaterThan(today))
            continue;
        const WeekProgress done = progress->ProgressOf(w);
        // A week wholly before the runner started asked nothing of them.
        if (done.planned == 0)
            continue;
        // Three trainings run of four planned give 0.75. The test above keeps the divisor from
        // being zero.
        doneShares[w] = double(done.run) / done.planned;
        progressTexts[w] = WeekProgressText(done, loads[w].distance, unit);
    }
}

// Clamps to the plan, so the arrow keys stop at both ends: with 12 weeks, index 12 becomes 11. The
// empty case leaves first because there is no last index to clamp to.
void WeeklyLoadChart::MarkWeek(int week)
{
    if (loads.empty())
        return;
    week = std::min(std::max(week, 0), static_cast<int>(loads.size()) - 1);
    // An unchanged mark needs neither a repaint nor new accessible texts.
    if (week == markedWeek)
        return;
    markedWeek = week;
    UpdateAccessibleTexts();
    Refresh();
}

void WeeklyLoadChart::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        MarkWeek(markedWeek - 1);
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        MarkWeek(markedWeek + 1);
        break;
    case WXK_HOME:
        MarkWeek(0);
        break;
    case WXK_END:
        // Without weeks this passes -1, which MarkWeek ignores.
        MarkWeek(static_cast<int>(loads.size()) - 1);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        if (markedWeek >= 0 && onWeekChosen && loads[markedWeek].monday.IsValid())
            onWeekChosen(loads[markedWeek].monday);
        break;
    default:
        // Keys not used here go on to the default handling.
        event.Skip();
    }
}

wxString WeeklyLoadChart::DescribePlan() const
{
    if (loads.empty())
        return _("No plan yet.");
    size_t peak = 0;
    // The comparison is strict, so the earliest of equally long weeks is the peak.
    for (size_t week = 1; week < loads.size(); ++week)
        if (loads[week].TotalMinutes() > loads[peak].TotalMinutes())
            peak = week;
    wxString text = wxString::Format(wxPLURAL("%zu week", "%zu weeks", loads.size()), loads.size());
    text << "; "
         << wxString::Format(_("peak week %d: %s hours, %s"), loads[peak].number,
                             HoursText(loads[peak].TotalMinutes()),
                             DistanceText(loads[peak].distance, unit));
    const int current = WeekIndexOf(loads, today);
    if (current >= 0)
        text << "; " << wxString::Format(_("this week is week %d"), loads[current].number);
    return text;
}

// The name carries the marked week, so it changes as the mark moves; the description sums up the
// whole plan.
void WeeklyLoadChart::UpdateAccessibleTexts()
{
    wxString name = _("Weekly load");
    if (markedWeek >= 0)
    {
        wxString week = DescribeWeek(static_cast<size_t>(markedWeek));
        // The tooltip's line breaks become separators, since the name is a single line.
        week.Replace("\n", "; ");
        name << ": " << wxString::Format(_("%s (%d of %zu)"), week, markedWeek + 1, loads.size());
    }
    Accessibility::SetName(*this, name);
    Accessibility::SetDescription(*this, DescribePlan());
}

WeeklyLoadChart::Geometry WeeklyLoadChart::Measure() const
{
    Geometry geometry;
    const wxSize size = GetClientSize();
    // A window smaller than its margins gives an empty plot instead of a negative size.
    geometry.plot = wxRect(LeftMargin, TopMargin, std::max(0, size.x - LeftMargin - RightMargin),
                           std::max(0, size.y - TopMargin - BottomMargin));
    // Kept as a fraction so that rounding does not add up across the weeks. A client width of 640
    // leaves 544 for the plot, or 34 for each of 16 weeks.
    geometry.slot = loads.empty() ? 0 : double(geometry.plot.width) / loads.size();
    for (const WeekLoad& load : loads)
    {
        geometry.maxMinutes = std::max(geometry.maxMinutes, load.TotalMinutes());
        // A distance that is not finite would spoil the maximum; the line in OnPaint breaks at
        // such a week.
        if (std::isfinite(load.distance))
            geometry.maxDistance = std::max(geometry.maxDistance, load.distance);
    }
    // The hours axis ends on a whole tick above the largest week.
    geometry.minuteStep = 60 * NiceStep(geometry.maxMinutes * 1.05 / 60, 4);
    // With a largest week of 400 minutes, 5 percent more is 420, or 7 hours. The step is then 2
    // hours, and 420 / 120 rounds up to 4 steps, so the axis ends at 480 minutes.
    geometry.topMinutes =
        geometry.minuteStep * std::ceil(geometry.maxMinutes * 1.05 / geometry.minuteStep);
    return geometry;
}

// The week's whole planned bar, whatever has been run of it. An index past the end or an empty
// plot gives an empty rectangle.
wxRect WeeklyLoadChart::GetBarRect(size_t week) const
{
    const Geometry g = Measure();
    if (week >= loads.size() || g.plot.IsEmpty())
        return wxRect();
    // In a plot 144 pixels high whose axis ends at 480 minutes, a week of 400 minutes gets 120
    // pixels.
    const int height =
        static_cast<int>(std::lround(loads[week].TotalMinutes() / g.topMinutes * g.plot.height));
    // The bar takes 70 percent of its slot, centred, and at least one pixel so that it stays
    // visible in a long plan. A slot of 34 gives a width of 23.
    const int width = std::max(1, static_cast<int>(g.slot * 0.7));
    const int x = g.plot.x + static_cast<int>(g.slot * week + (g.slot - width) / 2);
    // GetBottom is the last row inside the plot, so the base line is one below it.
    return wxRect(x, g.plot.GetBottom() + 1 - height, width, height);
}

// The whole slot counts, with the gaps between bars and the phase band below, so a short bar is as
// easy to hit as a tall one.
int WeeklyLoadChart::WeekAt(const wxPoint& point) const
{
    const Geometry g = Measure();
    // The left edge is tested here because the cast below rounds towards zero and would count a
    // point just left of the plot as week 0.
    if (loads.empty() || g.slot <= 0 || point.x < g.plot.x || point.y < g.plot.y ||
        point.y > g.plot.GetBottom() + BandHeight + 2)
        return -1;
    const int week = static_cast<int>((point.x - g.plot.x) / g.slot);
    // Points in the right margin give an index past the last week and are turned away here.
    return week >= 0 && week < static_cast<int>(loads.size()) ? week : -1;
}

wxString WeeklyLoadChart::DescribeWeek(size_t week) const
{
    if (week >= loads.size())
        return wxString();
    const WeekLoad& load = loads[week];
    // A bare week with just the fields set here, made to borrow its title and phase texts.
    Week phaseWeek;
    phaseWeek.number = load.number;
    phaseWeek.phase = load.phase;
    phaseWeek.recovery = load.recovery;
    wxString text = wxString::Format(_("%s, %s: %s hours"), phaseWeek.GetTitle(),
                                     phaseWeek.GetPhaseText(), HoursText(load.TotalMinutes()));
    text << "\n"
         << wxString::Format(_("zones 0-2: %s, zone 3: %s, zones 4-5: %s"),
                             HoursText(load.easyMinutes), HoursText(load.steadyMinutes),
                             HoursText(load.hardMinutes));
    text << "\n" << DistanceText(load.distance, unit);
    if (load.raceWeek)
        text << "\n" << _("Race week");
    // Progress texts are empty for weeks not begun or with nothing planned, so those get no extra
    // line.
    if (week < progressTexts.size() && !progressTexts[week].empty())
        text << "\n" << progressTexts[week];
    return text;
}

// Paints from back to front: grid lines, current week, keyboard mark, bars, band, distance line,
// legend. Moving the highlight after the bars would cover them.
void WeeklyLoadChart::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    // Declared after the DC, so it is destroyed first, while the DC it draws on still exists.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc || loads.empty())
        return;
    const Geometry g = Measure();
    // Too small to read; leaving here also keeps the divisions below away from an empty plot.
    if (g.plot.width < 20 || g.plot.height < 20)
        return;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxFont font = GetFont().Smaller();
    gc->SetFont(font, text);
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);

    // Axis of hours on the left, with grid lines.
    const double step = g.minuteStep;
    const double top = g.topMinutes;
    // Window coordinates grow downwards, so more minutes give a smaller y. With the axis ending at
    // 480 and a plot height of 144, 120 minutes lie 36 pixels above the base.
    auto yOfMinutes = [&](double minutes)
    { return g.plot.GetBottom() + 1 - minutes / top * g.plot.height; };
    gc->SetPen(wxPen(wxColour(225, 225, 225)));
    // The half minute of tolerance keeps rounding from dropping the topmost line.
    for (double minutes = 0; minutes <= top + 0.5; minutes += step)
    {
        const double y = yOfMinutes(minutes);
        gc->StrokeLine(g.plot.x, y, g.plot.GetRight(), y);
        const wxString label = HoursText(minutes);
        double w = 0, h = 0;
        gc->GetTextExtent(label, &w, &h);
        gc->DrawText(label, g.plot.x - w - 4, y - h / 2);
    }

    // The current week behind its bar.
    const int current = WeekIndexOf(loads, today);
    if (current >= 0)
    {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(wxColour(255, 244, 190)));
        gc->DrawRectangle(g.plot.x + g.slot * current, g.plot.y, g.slot, g.plot.height);
    }
    // The keyboard's mark, where the arrow keys left it.
    if (HasFocus() && markedWeek >= 0)
    {
        gc->SetPen(wxPen(text, 2, wxPENSTYLE_SHORT_DASH));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        // Drawn one pixel inside the slot to leave room for the two-pixel pen, and down through
        // the band.
        gc->DrawRectangle(g.plot.x + g.slot * markedWeek + 1, g.plot.y + 1, g.slot - 2,
                          g.plot.height + BandHeight);
    }

    // Stacked bars: easy at the bottom, then zone 3, then zones 4-5.
    const wxColour* colours = BarColours;
    for (size_t w = 0; w < loads.size(); ++w)
    {
        const wxRect bar = GetBarRect(w);
        const double parts[] = {loads[w].easyMinutes, loads[w].steadyMinutes, loads[w].hardMinutes};
        // A week begun shows its plan as an outline and what was run as the fill up to the
        // share of its trainings done.
        const double share = w < doneShares.size() ? doneShares[w] : -1;
        // Draws the three parts on top of each other, base being the minutes already stacked. It
        // is called once or twice per bar, as the share requires.
        const auto drawParts = [&](bool outline)
        {
            double base = 0;
            for (int part = 0; part < 3; ++part)
            {
                const double y0 = yOfMinutes(base);
                const double y1 = yOfMinutes(base + parts[part]);
                const wxColour& colour = colours[part];
                gc->SetPen(outline ? wxPen(colour) : *wxTRANSPARENT_PEN);
                // One quarter of the hue and three quarters white: a red of 92 becomes (92 + 765)
                // / 4 = 214.
                gc->SetBrush(outline ? wxBrush(wxColour((colour.Red() + 3 * 255) / 4,
                                                        (colour.Green() + 3 * 255) / 4,
                                                        (colour.Blue() + 3 * 255) / 4))
                                     : wxBrush(colour));
                // An outline's pen adds a pixel on the right, so its rectangle is one narrower to
                // end level with the fill.
                gc->DrawRectangle(bar.x, y1, bar.width - (outline ? 1 : 0), y0 - y1);
                base += parts[part];
            }
        };
        // Weeks without a share are drawn in full colour at once; the others start as a pale
        // outline.
        drawParts(share >= 0);
        if (share > 0)
        {
            // A share of 0.75 fills the lower 90 pixels of a bar 120 high. The fill rises through
            // the stack from the easy part, whichever trainings were run, and a share above 1
            // stops at the bar's top.
            const double filled = bar.height * std::min(1.0, share);
            gc->Clip(bar.x, bar.GetBottom() + 1 - filled, bar.width, filled);
            drawParts(false);
            // The clip would otherwise cut off the texts and bars drawn next.
            gc->ResetClip();
        }
        // Week numbers under the band, every one when there is room.
        const wxString number = wxString::Format("%d", loads[w].number);
        double tw = 0, th = 0;
        gc->GetTextExtent(number, &tw, &th);
        // When the numbers do not fit, every second week is labelled, beginning with the first.
        if (g.slot >= tw + 2 || w % 2 == 0)
            gc->DrawText(number, g.plot.x + g.slot * (w + 0.5) - tw / 2,
                         g.plot.GetBottom() + BandHeight + 3);
        if (loads[w].raceWeek)
        {
            const wxString race = _("Race");
            gc->GetTextExtent(race, &tw, &th);
            gc->DrawText(race, g.plot.x + g.slot * (w + 0.5) - tw / 2, bar.y - th - 1);
        }
    }

    // The phases as a band under the bars, each named where it is wide enough.
    size_t start = 0;
    // Runs one past the last week so that the final phase is drawn too; the size test comes first
    // and keeps that index from being read. If the phase changes at index 4, the band for slots 0
    // to 3 is drawn then.
    for (size_t w = 1; w <= loads.size(); ++w)
    {
        if (w < loads.size() && loads[w].phase == loads[start].phase)
            continue;
        const double x0 = g.plot.x + g.slot * start;
        const double width = g.slot * (w - start);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(PhaseColour(loads[start].phase)));
        // One pixel less leaves a gap between neighbouring phases.
        gc->DrawRectangle(x0, g.plot.GetBottom() + 2, width - 1, BandHeight);
        const wxString name = PhaseNames()[loads[start].phase];
        double tw = 0, th = 0;
        gc->GetTextExtent(name, &tw, &th);
        if (tw + 4 < width)
            gc->DrawText(name, x0 + (width - tw) / 2,
                         g.plot.GetBottom() + 2 + (BandHeight - th) / 2);
        start = w;
    }

    // The weekly distance on the right axis.
    if (g.maxDistance > 0)
    {
        // This axis has its own step, so its ticks need not meet the grid lines, which belong to
        // the hours. A largest week of 50 gives a step of 20 and an axis up to 60.
        const double dstep = NiceStep(g.maxDistance * 1.05, 4);
        const double dtop = dstep * std::ceil(g.maxDistance * 1.05 / dstep);
        const wxColour lineColour(40, 70, 150);
        gc->SetFont(font, lineColour);
        for (double d = 0; d <= dtop + 1e-9; d += dstep)
        {
            const double y = g.plot.GetBottom() + 1 - d / dtop * g.plot.height;
            gc->DrawText(wxString::Format("%g %s", d, UnitNames()[unit]), g.plot.GetRight() + 4,
                         y - 6);
        }
        wxGraphicsPath path = gc->CreatePath();
        bool started = false;
        for (size_t w = 0; w < loads.size(); ++w)
        {
            if (!std::isfinite(loads[w].distance))
            {
                // Breaks the line, so the next week with a distance starts a new piece instead of
                // being joined across the gap.
                started = false;
                continue;
            }
            const double x = g.plot.x + g.slot * (w + 0.5);
            const double y = g.plot.GetBottom() + 1 - loads[w].distance / dtop * g.plot.height;
            if (started)
                path.AddLineToPoint(x, y);
            else
                path.MoveToPoint(x, y);
            started = true;
            path.AddCircle(x, y, 2.0);
            // The circle leaves the path's current point on its rim; going back to the centre
            // makes the next segment start there.
            path.MoveToPoint(x, y);
        }
        gc->SetPen(wxPen(lineColour, 2));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->StrokePath(path);
        // Back to the text colour, which the legend uses.
        gc->SetFont(font, text);
    }

    // Legend along the top.
    const wxString names[] = {_("zones 0-2"), _("zone 3"), _("zones 4-5")};
    double x = g.plot.x;
    for (int part = 0; part < 3; ++part)
    {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(colours[part]));
        gc->DrawRectangle(x, 6, 10, 10);
        double tw = 0, th = 0;
        gc->GetTextExtent(names[part], &tw, &th);
        gc->DrawText(names[part], x + 14, 11 - th / 2);
        // Past the swatch and its gap, the text, and 14 pixels before the next entry.
        x += 14 + tw + 14;
    }
    // The same condition as for the line, so the legend does not name a line that is absent.
    if (g.maxDistance > 0)
    {
        gc->SetPen(wxPen(wxColour(40, 70, 150), 2));
        gc->StrokeLine(x, 11, x + 12, 11);
        gc->DrawText(_("distance"), x + 16, 11 - 7);
    }
}

void WeeklyLoadChart::OnMotion(wxMouseEvent& event)
{
    const int week = WeekAt(event.GetPosition());
    // The tooltip is set when the pointer enters another week, not at each motion inside the same
    // one.
    if (week != tooltipWeek)
    {
        tooltipWeek = week;
        if (week < 0)
            UnsetToolTip();
        else
            SetToolTip(DescribeWeek(static_cast<size_t>(week)));
    }
    event.Skip();
}

void WeeklyLoadChart::OnLeftDown(wxMouseEvent& event)
{
    const int week = WeekAt(event.GetPosition());
    if (week >= 0 && onWeekChosen && loads[week].monday.IsValid())
        onWeekChosen(loads[week].monday);
    // Skipped so that the default handling of the click, such as taking the focus, still happens.
    event.Skip();
}
