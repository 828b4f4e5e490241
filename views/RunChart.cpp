/*
 * Draws a run's pace, pulse, cadence and height against time or distance, and lets the runner zoom
 * in and step through the splits. SetCurves takes the samples and fixes the value axes, ShowRange
 * sets the part in view (`from` to `to`), and Draw averages the samples into pixel columns and
 * paints them. Positions along the run are in seconds, or in metres when `alongDistance` is set;
 * XOf and ValueAtX turn them into pixels and back. Mouse and keys only change the range, the drag,
 * the pointer or the marked split and then ask for a repaint.
 */
#include "views/RunChart.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "traininglog/RunList.h"
#include "traininglog/RunWords.h"
#include "views/Accessibility.h"
#include "views/FocusRepaint.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace
{
// A curve shares its colour with its legend entry and with the labels of its axis, if it has any;
// that is how the reader tells which numbers belong to which line.
const wxColour PaceColour(30, 90, 200);
const wxColour PulseColour(200, 40, 40);
const wxColour HeightColour(150, 150, 150);
const wxColour CadenceColour(140, 60, 170);

// The first of `steps` that puts at most `most` ticks between `low` and `high`, and the ticks
// on its multiples: round numbers a runner reads at a glance.
std::vector<double> RoundTicks(double low, double high, std::initializer_list<double> steps,
                               int most)
{
    // For 290 to 370 with at most 6, the steps 5 and 10 give 16 and 8 and are too fine, while 15
    // gives 5.3 and is taken. The first multiple is 20 * 15, so the ticks are 300, 315, 330, 345
    // and 360.
    std::vector<double> ticks;
    // Written as a negation so that a bound that is not a number also ends here, and not in the
    // loop below.
    if (!(high > low))
        return ticks;
    // The coarsest step stands in when none is coarse enough. The steps must therefore be given in
    // rising order.
    double step = *(steps.end() - 1);
    for (double each : steps)
        if ((high - low) / each <= most)
        {
            step = each;
            break;
        }
    // Multiples counted, not added up: no drift, and no "-0".
    for (long k = std::lround(std::ceil(low / step - 1e-9)); k * step <= high + 1e-9; ++k)
        ticks.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

// Per pixel column, the mean of a curve's known values that fall in it: NoValue where samples
// fall but none is known (the line breaks there), and a column no sample falls in is left
// out (the line goes on across it: a run recorded every few seconds has fewer samples than
// a wide chart has columns).
struct Column
{
    double value = NoValue;
    bool sampled = false;
};

// `values` must be as long as `x`, `to` must lie above `from`, and `width` must be at least 1.
// ShowRange and Draw see to the last two.
std::vector<Column> Columns(const std::vector<double>& x, const std::vector<double>& values,
                            double from, double to, int width)
{
    std::vector<Column> columns(width);
    std::vector<double> sums(width, 0);
    std::vector<int> counts(width, 0);
    // Columns per second or metre: 600 columns for 3600 s give 1/6, so a sample at 1800 s falls in
    // column 300.
    const double scale = width / (to - from);
    for (size_t i = 0; i < x.size(); ++i)
    {
        if (x[i] < from || x[i] > to)
            continue;
        // A sample exactly at `to` would land in column `width`, one past the end; it is counted
        // in the last one.
        const int column = std::min(width - 1, static_cast<int>((x[i] - from) * scale));
        // Set before the value is looked at, so that a sample without a value still marks its
        // column and breaks the line.
        columns[column].sampled = true;
        if (!std::isfinite(values[i]))
            continue;
        sums[column] += values[i];
        ++counts[column];
    }
    for (int column = 0; column < width; ++column)
        if (counts[column] > 0)
            columns[column].value = sums[column] / counts[column];
    return columns;
}

// The range a curve's values take, its few wildest left out (a strap's spike, a standstill).
bool Range(const std::vector<double>& values, double& low, double& high)
{
    std::vector<double> known;
    for (double value : values)
        if (std::isfinite(value))
            known.push_back(value);
    if (known.empty())
        return false;
    std::sort(known.begin(), known.end());
    // A fiftieth is dropped at each end: of 500 known values the 10 lowest and the 10 highest.
    // With fewer than 50 the division gives 0 and nothing is dropped.
    low = known[known.size() / 50];
    high = known[known.size() - 1 - known.size() / 50];
    // A little room above and below: the curve's extremes stay inside the frame.
    const double room = std::max(1.0, (high - low) * 0.08);
    // The room is at least 1 on each side, so even a curve with one constant value gets a range of
    // 2, and dividing by high - low works. A range of 300 to 400 becomes 292 to 408.
    low -= room;
    high += room;
    return true;
}

// With `upIsLow` the low end of the range lies at the top of the band, as pace needs; otherwise
// the high end does. Pixel rows count downwards, hence the 1 - share for the ordinary case.
void DrawCurve(wxGraphicsContext& gc, const std::vector<Column>& columns, const wxRect& band,
               double low, double high, bool upIsLow, const wxColour& colour, double width = 2)
{
    wxGraphicsPath path = gc.CreatePath();
    bool drawing = false;
    for (size_t column = 0; column < columns.size(); ++column)
    {
        // `drawing` is left alone here, so the next known column is joined to the last one across
        // the empty ones. A sampled column without a value resets it, and the line starts anew
        // after the gap.
        if (!columns[column].sampled)
            continue;
        if (!std::isfinite(columns[column].value))
        {
            drawing = false;
            continue;
        }
        double share = (columns[column].value - low) / (high - low);
        // Values that Range left out of the axis are drawn along the band's edge and not outside
        // it.
        share = std::clamp(upIsLow ? share : 1 - share, 0.0, 1.0);
        const double y = band.y + share * band.height;
        const double x = band.x + column + 0.5;
        if (drawing)
            path.AddLineToPoint(x, y);
        else
            path.MoveToPoint(x, y);
        drawing = true;
    }
    gc.SetPen(wxPen(colour, width));
    gc.StrokePath(path);
}

wxString PaceText(double secondsPerKm, Unit unit)
{
    // Paces are kept in seconds per kilometre whatever the unit. 300 s a kilometre is 300 * 1.609,
    // about 483 s, or 8:03 a mile.
    return FormatPace(
        wxTimeSpan::Seconds(std::lround(secondsPerKm * MetresPerUnit(unit) / 1000)), unit);
}
} // namespace

RunChart::RunChart(wxWindow* parent, Unit displayUnit)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      unit(displayUnit)
{
    // Needed by the buffered paint DC in OnPaint. The system no longer erases the window, so Draw
    // clears it itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RunChart::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &RunChart::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &RunChart::OnMouse, this);
    Bind(wxEVT_MOTION, &RunChart::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &RunChart::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &RunChart::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &RunChart::OnKey, this);
    // Draw outlines the marked split only while the chart has the focus, so gaining or losing it
    // has to repaint.
    RepaintOnFocusChange(*this);
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Accessibility::SetName(*this, _("Pace, pulse and height"));
}

wxSize RunChart::DoGetBestSize() const
{
    return FromDIP(wxSize(720, 300));
}

void RunChart::SetCurves(RunCurves made, bool distance)
{
    curves = std::move(made);
    alongDistance = distance;
    // The largest x, and at least 1, so that a run with no samples or a very short one still has a
    // length to divide by.
    whole = curves.x.empty() ? 1 : std::max(1.0, *std::max_element(curves.x.begin(), curves.x.end()));
    // The axes are the whole run's, whatever part is shown: found once, not at each paint.
    const auto range = [](const std::vector<double>& values)
    {
        // Range leaves low and high alone when no value is known, so they may be used only where
        // `known` is set.
        ValueRange found;
        found.known = Range(values, found.low, found.high);
        return found;
    };
    paceRange = range(curves.pace);
    pulseRange = range(curves.pulse);
    heightRange = range(curves.altitude);
    cadenceRange = range(curves.cadence);
    // No pace is faster than a minute a kilometre: the axis never reaches 0 or below.
    // A steady run still gets an axis of a few labels, none the same.
    const auto widen = [](ValueRange& axis, double least)
    {
        if (axis.known && axis.high - axis.low < least)
        {
            const double middle = (axis.low + axis.high) / 2;
            axis.low = middle - least / 2;
            axis.high = middle + least / 2;
        }
    };
    // A run at a constant 300 s a kilometre comes from Range as 299 to 301 and is widened around
    // its middle to 285 to 315. Heights are not widened.
    widen(paceRange, 30);
    widen(pulseRange, 10);
    widen(cadenceRange, 10);
    // Comes after the widening, which can itself push the low end down.
    if (paceRange.known)
        paceRange.low = std::max(60.0, paceRange.low);
    // Equal bounds mean the whole run, so new curves drop any zoom. It also asks for the repaint.
    ShowRange(0, 0);
}

void RunChart::SetWords(const wxString& told, std::vector<Split> splits, const wxDateTime& start)
{
    summary = told;
    steps = std::move(splits);
    started = start;
    // An old mark may point past the end of the new splits, and the accessible name still spoke of
    // it; both are reset together.
    marked = -1;
    Accessibility::SetName(*this, _("Pace, pulse and height"));
    Accessibility::SetDescription(*this, summary);
    Refresh();
}

wxString RunChart::DescribeStep(int index) const
{
    // Covers -1, the value of `marked` when no split is chosen.
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return wxString();
    return SplitStepText(steps[index], unit);
}

void RunChart::MarkStep(int index)
{
    if (steps.empty())
        return;
    // The clamp makes the arrow keys stop at the first and the last split instead of going round.
    marked = std::clamp(index, 0, static_cast<int>(steps.size()) - 1);
    // The name changes with the step: what a screen reader says of the focused chart.
    Accessibility::SetName(*this,
                           wxString::Format(_("Pace, pulse and height: %s"), DescribeStep(marked)));
    Refresh();
}

std::pair<double, double> RunChart::StepSpan(int index) const
{
    // Splits are taken to follow one another from the start of the run, so a split begins at the
    // sum of those before it. With splits of 300, 310 and 305 s, index 2 spans 610 to 915. The
    // index is not checked here; Draw does so first.
    double start = 0;
    for (int i = 0; i < index; ++i)
        start += alongDistance ? steps[i].metres : steps[i].seconds;
    return {start, start + (alongDistance ? steps[index].metres : steps[index].seconds)};
}

void RunChart::OnKey(wxKeyEvent& event)
{
    const int last = static_cast<int>(steps.size()) - 1;
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        // Without a mark, Left starts at the first split. Right does the same, as -1 + 1 is 0.
        MarkStep(marked < 0 ? 0 : marked - 1);
        break;
    case WXK_RIGHT:
        MarkStep(marked + 1);
        break;
    case WXK_HOME:
        MarkStep(0);
        break;
    case WXK_END:
        MarkStep(last);
        break;
    default:
        // Tab and the rest go on to the page.
        event.Skip();
    }
}

void RunChart::SetStretches(std::vector<ChartStretch> planned)
{
    // Drawn only along time, since the stretches are placed in seconds.
    stretches = std::move(planned);
    Refresh();
}

void RunChart::ShowRange(double first, double last)
{
    // Equal or reversed bounds ask for the whole run; the double click and SetCurves pass 0, 0 for
    // this.
    if (!(last > first))
    {
        first = 0;
        last = whole;
    }
    from = std::max(0.0, first);
    to = std::min(whole, last);
    // Less than a second or a metre, or a range outside the run, falls back to the whole run. As
    // `whole` is at least 1 once curves are set, the width stays at 1 or more, and XOf, ValueAtX
    // and Columns can divide by it.
    if (to - from < 1)
    {
        from = 0;
        to = whole;
    }
    Refresh();
}

wxRect RunChart::Plot() const
{
    // The left margin holds the pace labels and the right one the pulse and height labels. Three
    // quarters of the height between the margins go to the curves, the rest to HeightBand. Width
    // and height are kept at 1 or more because other methods divide by them.
    const wxSize size = GetClientSize();
    const int left = FromDIP(64);
    const int right = FromDIP(48);
    // The readout and the legend on two lines above.
    const int top = 2 * GetCharHeight() + FromDIP(6);
    const int bottom = FromDIP(20);
    const int plotHeight = std::max(1, (size.y - top - bottom) * 3 / 4);
    return wxRect(left, top, std::max(1, size.x - left - right), plotHeight);
}

wxRect RunChart::HeightBand() const
{
    // Has the plot's left edge and width, so one moment of the run stands at the same x in both,
    // and the pointer line can run through them.
    const wxRect plot = Plot();
    const int gap = FromDIP(6);
    const int bottom = FromDIP(20);
    return wxRect(plot.x, plot.GetBottom() + gap, plot.width,
                  std::max(1, GetClientSize().y - plot.GetBottom() - gap - bottom));
}

double RunChart::XOf(double value, const wxRect& plot) const
{
    // With 0 to 3600 s in view and a plot 600 wide starting at 64, 1800 s lies at 364. A value
    // outside the view gives a pixel outside the plot, so callers clip the result.
    return plot.x + (value - from) / (to - from) * plot.width;
}

double RunChart::ValueAtX(int pixel) const
{
    const wxRect plot = Plot();
    return from + (pixel - plot.x) * (to - from) / plot.width;
}

wxString RunChart::AxisText(double value) const
{
    if (alongDistance)
        return wxString::Format("%.1f %s", value / MetresPerUnit(unit),
                                unit == Miles ? _("miles") : _("km"));
    // Hours and minutes, the seconds cut off: 5025 s reads 1:23.
    const long seconds = std::lround(value);
    return wxString::Format("%ld:%02ld", seconds / 3600, seconds / 60 % 60);
}

wxString RunChart::DescribeAt(double x) const
{
    if (curves.x.empty())
        return wxString();
    // The sample nearest to x.
    size_t nearest = 0;
    // All samples are compared, so `x` need not be sorted; of two equally near, the earlier one in
    // the list wins.
    for (size_t i = 1; i < curves.x.size(); ++i)
        if (std::fabs(curves.x[i] - x) < std::fabs(curves.x[nearest] - x))
            nearest = i;
    wxString text = AxisText(curves.x[nearest]);
    if (alongDistance || started.IsValid())
    {
        const wxString clock = ClockTimeText(started, curves.seconds[nearest]);
        if (!clock.empty())
            text += "   " + wxString::Format(_("at %s"), clock);
    }
    // A value that is not known at this sample is left out of the text, not shown as 0.
    if (std::isfinite(curves.pace[nearest]))
        text += "   " + PaceText(curves.pace[nearest], unit);
    if (std::isfinite(curves.pulse[nearest]))
        text += "   " + wxString::Format(_("%.0f bpm"), curves.pulse[nearest]);
    if (std::isfinite(curves.cadence[nearest]))
        text += "   " + wxString::Format(_("%.0f spm"), curves.cadence[nearest]);
    if (std::isfinite(curves.altitude[nearest]))
        text += "   " + wxString::Format(_("%s high"), HeightText(curves.altitude[nearest], unit));
    return text;
}

std::vector<RunChart::Tick> RunChart::PaceTicks(const wxRect& plot) const
{
    std::vector<Tick> ticks;
    if (!paceRange.known)
        return ticks;
    // In seconds per the runner's unit, on whole 5, 10, 15, 30 seconds or minutes.
    const double perUnit = MetresPerUnit(unit) / 1000;
    const int most = std::clamp(plot.height / std::max(1, 2 * GetCharHeight()), 2, 6);
    // The steps have to be round in the runner's unit while the axis is in seconds per kilometre,
    // so the bounds are converted for RoundTicks and each tick is converted back. A tick at 480 s
    // a mile is placed at about 298 s a kilometre and labelled 8:00.
    for (double value : RoundTicks(paceRange.low * perUnit, paceRange.high * perUnit,
                                   {5, 10, 15, 20, 30, 60, 120, 300, 600}, most))
        if (value > 0)
            ticks.push_back({value / perUnit, PaceText(value / perUnit, unit).BeforeFirst(' ')});
    return ticks;
}

std::vector<RunChart::Tick> RunChart::PulseTicks(const wxRect& plot) const
{
    std::vector<Tick> ticks;
    if (!pulseRange.known)
        return ticks;
    // Allows two text lines for each label: a plot 181 high with text 16 high gives 5.
    const int most = std::clamp(plot.height / std::max(1, 2 * GetCharHeight()), 2, 6);
    for (double value : RoundTicks(pulseRange.low, pulseRange.high, {2, 5, 10, 20, 25, 50}, most))
        ticks.push_back({value, wxString::Format("%.0f", value)});
    return ticks;
}

std::vector<RunChart::Tick> RunChart::AxisTicks(const wxRect& plot) const
{
    std::vector<Tick> ticks;
    // Room for a label of some eight characters each.
    const int most = std::clamp(plot.width / std::max(1, 8 * GetCharWidth()), 2, 12);
    if (alongDistance)
    {
        // Ticks are chosen in kilometres or miles and stored in metres, the unit of the axis. For
        // 0 to 10 km and at most 9 ticks, steps up to 1 are too fine and 2 is taken: 0, 2, 4, 6, 8
        // and 10 km.
        const double perUnit = MetresPerUnit(unit);
        for (double value : RoundTicks(from / perUnit, to / perUnit,
                                       {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100}, most))
        {
            // A whole number shows no decimals; steps below one show one.
            const bool round = std::fabs(value - std::round(value)) < 1e-6;
            ticks.push_back({value * perUnit,
                             wxString::Format(round ? "%.0f %s" : "%.1f %s", value,
                                              unit == Miles ? _("miles") : _("km"))});
        }
        return ticks;
    }
    // Counted in minutes and stored in seconds. AxisText shows no seconds, so a step below one
    // minute would give neighbouring ticks the same label.
    for (double value :
         RoundTicks(from / 60, to / 60, {1, 2, 5, 10, 15, 20, 30, 60, 120, 240}, most))
        ticks.push_back({value * 60, AxisText(value * 60)});
    return ticks;
}

std::vector<wxString> RunChart::PaceLabels() const
{
    // Made by the same PaceTicks that Draw uses, so the labels are those painted at the window's
    // present size.
    std::vector<wxString> labels;
    for (const Tick& tick : PaceTicks(Plot()))
        labels.push_back(tick.label);
    return labels;
}

std::vector<wxString> RunChart::AxisLabels() const
{
    std::vector<wxString> labels;
    for (const Tick& tick : AxisTicks(Plot()))
        labels.push_back(tick.label);
    return labels;
}

void RunChart::DrawLegend(wxGraphicsContext& gc, const wxRect& plot) const
{
    struct Entry
    {
        bool shown;
        wxString name;
        wxColour colour;
    };
    const Entry entries[] = {
        {paceRange.known, _("Pace"), PaceColour},
        {pulseRange.known, _("Pulse"), PulseColour},
        {cadenceRange.known, _("Cadence"), CadenceColour},
        {heightRange.known, _("Height"), HeightColour},
    };
    // The font has to be set before the names are measured, as the extents depend on it.
    gc.SetFont(GetFont().Smaller(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const double swatch = FromDIP(14);
    const double gap = FromDIP(10);
    double x = plot.GetRight();
    // Right to left, the last entry at the right end.
    for (auto entry = std::rbegin(entries); entry != std::rend(entries); ++entry)
    {
        if (!entry->shown)
            continue;
        double width = 0, height = 0;
        gc.GetTextExtent(entry->name, &width, &height);
        // `x` moves left past the name, the swatch and a gap in turn. A curve without known values
        // takes no room, so the entries stay close together.
        x -= width;
        gc.DrawText(entry->name, x, plot.y - height - 2);
        x -= swatch + 4;
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(entry->colour));
        gc.DrawRectangle(x, plot.y - height / 2 - 3, swatch, 4);
        x -= gap;
    }
}

void RunChart::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void RunChart::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    // May give null, and then only the cleared background is left. The same goes for a plot too
    // small to read.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    const wxRect plot = Plot();
    const wxRect heights = HeightBand();
    if (!gc || plot.width < 20 || plot.height < 20)
        return;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    gc->SetFont(GetFont().Smaller(), text);
    if (curves.x.empty())
    {
        gc->DrawText(_("No samples were kept of this run: it was typed, or imported before "
                       "Strivora kept them."),
                     plot.x, plot.y);
        return;
    }
    const wxColour grid(220, 220, 220);
    gc->SetPen(wxPen(grid));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->DrawRectangle(plot.x, plot.y, plot.width, plot.height);

    // These bind by position, so the members of ValueRange must stay in the order known, low,
    // high.
    const auto [hasPace, paceLow, paceHigh] = paceRange;
    const auto [hasPulse, pulseLow, pulseHigh] = pulseRange;
    const auto [hasHeight, heightLow, heightHigh] = heightRange;

    // The plan's stretches: each zone's pace band, faint, over its time.
    if (!alongDistance && hasPace)
        for (const ChartStretch& stretch : stretches)
        {
            // A stretch is cut to the part in view. One that lies wholly outside ends up with x2
            // at or before x1 and is skipped.
            const double x1 = std::max<double>(plot.x, XOf(stretch.startSeconds, plot));
            const double x2 =
                std::min<double>(plot.GetRight(), XOf(stretch.startSeconds + stretch.seconds, plot));
            if (x2 <= x1)
                continue;
            gc->SetPen(*wxTRANSPARENT_PEN);
            // A stretch without both paces gets no band, but still its dotted line and its zone
            // number.
            if (stretch.fastestPace > 0 && stretch.slowestPace > 0)
            {
                const auto y = [&](double pace)
                {
                    return plot.y + std::clamp((pace - paceLow) / (paceHigh - paceLow), 0.0, 1.0) *
                                        plot.height;
                };
                gc->SetBrush(wxBrush(wxColour(90, 170, 90, 60)));
                // The fastest pace is the smaller number and so the upper edge. On an axis of 285
                // to 405, a stretch of 300 to 330 covers the shares 0.125 to 0.375. At least 2
                // pixels are drawn, so a very narrow band can still be seen.
                const double top = y(stretch.fastestPace);
                gc->DrawRectangle(x1, top, x2 - x1, std::max(2.0, y(stretch.slowestPace) - top));
            }
            gc->SetPen(wxPen(wxColour(90, 170, 90), 1, wxPENSTYLE_DOT));
            gc->StrokeLine(x1, plot.y, x1, plot.GetBottom());
            gc->DrawText(wxString::Format(_("Zone %d"), stretch.zone), x1 + 2, plot.y + 2);
        }

    const std::vector<Column> pace = Columns(curves.x, curves.pace, from, to, plot.width);
    const std::vector<Column> pulse = Columns(curves.x, curves.pulse, from, to, plot.width);
    if (hasHeight)
    {
        const std::vector<Column> height =
            Columns(curves.x, curves.altitude, from, to, heights.width);
        // The outline starts and ends on the band's floor, so that it can be filled. Columns
        // without a known height are passed over, and the area runs straight across them, unlike
        // the curves, which break.
        wxGraphicsPath area = gc->CreatePath();
        area.MoveToPoint(heights.x, heights.GetBottom());
        for (int column = 0; column < heights.width; ++column)
            if (std::isfinite(height[column].value))
            {
                // The few wildest heights left out of the axis stay inside its band.
                const double share = std::clamp(
                    (height[column].value - heightLow) / (heightHigh - heightLow), 0.0, 1.0);
                area.AddLineToPoint(heights.x + column + 0.5,
                                    heights.y + (1 - share) * heights.height);
            }
        area.AddLineToPoint(heights.GetRight(), heights.GetBottom());
        area.CloseSubpath();
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(HeightColour));
        gc->FillPath(area);
        gc->SetFont(GetFont().Smaller(), HeightColour);
        gc->DrawText(HeightText(heightHigh, unit), heights.GetRight() + 4, heights.y);
        gc->DrawText(HeightText(heightLow, unit), heights.GetRight() + 4,
                     heights.GetBottom() - GetCharHeight());
    }
    if (hasPace)
    {
        // Faster is higher: the pace axis runs from the fastest at the top.
        DrawCurve(*gc, pace, plot, paceLow, paceHigh, true, PaceColour);
        gc->SetFont(GetFont().Smaller(), PaceColour);
        for (const Tick& tick : PaceTicks(plot))
        {
            double width = 0, height = 0;
            gc->GetTextExtent(tick.label, &width, &height);
            // The same mapping as DrawCurve with `upIsLow`, so labels and curve agree; a change to
            // one needs the other.
            const double y = plot.y + (tick.value - paceLow) / (paceHigh - paceLow) * plot.height;
            gc->DrawText(tick.label, plot.x - width - 4, y - height / 2);
        }
    }
    if (hasPulse)
    {
        DrawCurve(*gc, pulse, plot, pulseLow, pulseHigh, false, PulseColour);
        gc->SetFont(GetFont().Smaller(), PulseColour);
        for (const Tick& tick : PulseTicks(plot))
        {
            // The other way up from the pace: the higher pulse is nearer the top, as in DrawCurve
            // without `upIsLow`.
            const double y =
                plot.y + (1 - (tick.value - pulseLow) / (pulseHigh - pulseLow)) * plot.height;
            gc->DrawText(tick.label, plot.GetRight() + 4, y - GetCharHeight() / 2.0);
        }
    }
    // Cadence has its own range but no labels, as both sides of the plot are taken. Its line is
    // thinner, and the number is read from the pointer's text.
    if (cadenceRange.known)
        DrawCurve(*gc, Columns(curves.x, curves.cadence, from, to, plot.width), plot,
                  cadenceRange.low, cadenceRange.high, false, CadenceColour, 1);
    // The axis under the heights.
    gc->SetFont(GetFont().Smaller(), text);
    for (const Tick& tick : AxisTicks(plot))
    {
        double width = 0, height = 0;
        gc->GetTextExtent(tick.label, &width, &height);
        const double x = XOf(tick.value, plot);
        gc->SetPen(wxPen(grid));
        gc->StrokeLine(x, heights.GetBottom(), x, heights.GetBottom() + 2);
        // Centred on its tick, but pushed inwards where it would stick out of the window.
        gc->DrawText(tick.label, std::clamp(x - width / 2, 0.0, GetClientSize().x - width),
                     heights.GetBottom() + 2);
    }
    DrawLegend(*gc, plot);
    // The split the keys marked.
    if (marked >= 0 && marked < static_cast<int>(steps.size()))
    {
        // When the view is zoomed in elsewhere, the marked split has no width left and is not
        // drawn, though the line at the top still describes it.
        const auto [first, last] = StepSpan(marked);
        const double x1 = std::max<double>(plot.x, XOf(first, plot));
        const double x2 = std::min<double>(plot.GetRight(), XOf(last, plot));
        if (x2 > x1)
        {
            gc->SetPen(HasFocus() ? wxPen(text, 1, wxPENSTYLE_DOT) : *wxTRANSPARENT_PEN);
            // Mostly transparent, since it is painted over the curves and they have to show
            // through.
            gc->SetBrush(wxBrush(wxColour(255, 200, 0, 50)));
            gc->DrawRectangle(x1, plot.y, x2 - x1, heights.GetBottom() - plot.y);
        }
    }
    // What is under the pointer, and the stretch being dragged.
    if (dragStart >= 0 && dragNow >= 0)
    {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(wxColour(0, 0, 0, 40)));
        gc->DrawRectangle(std::min(dragStart, dragNow), plot.y, std::abs(dragNow - dragStart),
                          heights.GetBottom() - plot.y);
    }
    // Outside the plot, and after the mouse has left (-1), the top line shows the marked split or
    // the hint instead.
    if (pointer >= plot.x && pointer <= plot.GetRight())
    {
        gc->SetPen(wxPen(text, 1, wxPENSTYLE_SHORT_DASH));
        gc->StrokeLine(pointer, plot.y, pointer, heights.GetBottom());
        gc->SetFont(GetFont().Smaller(), text);
        gc->DrawText(DescribeAt(ValueAtX(pointer)), plot.x, 2);
    }
    else
    {
        gc->SetFont(GetFont().Smaller(), text);
        gc->DrawText(marked >= 0 ? DescribeStep(marked)
                                 : _("Drag across to zoom, double-click to see the whole run; "
                                     "arrow keys step through the splits"),
                     plot.x, 2);
    }
}

void RunChart::OnMouse(wxMouseEvent& event)
{
    const int x = event.GetX();
    if (event.GetEventType() == wxEVT_LEFT_DCLICK)
    {
        // Ends the drag that the first press of the double click may have begun. The release that
        // follows then finds no drag and does not zoom.
        dragStart = dragNow = -1;
        ShowRange(0, 0);
        return;
    }
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
    {
        dragStart = dragNow = x;
        // With the mouse captured, its movement and release still arrive when the drag leaves the
        // window.
        CaptureMouse();
    }
    else if (event.GetEventType() == wxEVT_LEFT_UP && dragStart >= 0)
    {
        // Releasing a mouse that is not captured is an error in wxWidgets, hence the question
        // first.
        if (HasCapture())
            ReleaseMouse();
        // Sorted, so a drag to the left zooms just as one to the right does.
        const int a = std::min(dragStart, x);
        const int b = std::max(dragStart, x);
        dragStart = dragNow = -1;
        // Up to 4 pixels count as a click and change nothing. With 0 to 3600 s over 600 pixels
        // from 64, a drag from 64 to 364 shows 0 to 1800 s; what reaches beyond the run is cut off
        // by ShowRange.
        if (b - a > 4)
            ShowRange(ValueAtX(a), ValueAtX(b));
    }
    else if (event.GetEventType() == wxEVT_LEAVE_WINDOW)
        pointer = -1;
    if (event.Dragging() && dragStart >= 0)
        dragNow = x;
    if (event.GetEventType() == wxEVT_MOTION)
        pointer = x;
    // The dashed line, the readout and the drag's shading all follow the mouse, so these events
    // end in a repaint. The double click returns earlier because ShowRange has already asked for
    // one.
    Refresh();
}
