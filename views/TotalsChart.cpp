/*
 * Draws a filled bar of what was done beside an outline of what was planned for each period in
 * view, and lets the pointer or the keys mark one. SetTotals stores the data and ends in Mark,
 * which bounds the mark, updates the accessible description and asks for a repaint. The periods in
 * view are worked out afresh from the window's width and the mark, so a resize leaves nothing to
 * update. Drawing and pointer both take a period's place from GetBarRect and so agree.
 */
#include "views/TotalsChart.h"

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
const wxColour DoneColour(40, 120, 200);
const wxColour PlannedColour(120, 120, 120);
// The narrowest slot a period's two bars still read in.
constexpr int LeastSlot = 10;

wxString MeasureAxis(TotalsMeasure measure, Unit unit)
{
    switch (measure)
    {
    case TotalsMeasure::Distance:
        return unit == Miles ? _("miles") : _("km");
    case TotalsMeasure::Time:
        return _("hours");
    case TotalsMeasure::Runs:
        return _("runs");
    case TotalsMeasure::Climb:
        return unit == Miles ? _("ft") : _("m");
    }
    return wxString();
}
} // namespace

TotalsChart::TotalsChart(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(240, 140)));
    Bind(wxEVT_PAINT, &TotalsChart::OnPaint, this);
    Bind(wxEVT_MOTION, &TotalsChart::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &TotalsChart::OnKey, this);
    // The mark's outline is solid with the focus and dashed without it, so a focus change has to
    // redraw.
    RepaintOnFocusChange(*this);
    Accessibility::SetRole(*this, Accessibility::Role::Chart);
    Accessibility::SetName(*this, _("Totals chart"));
}

wxSize TotalsChart::DoGetBestSize() const
{
    return FromDIP(wxSize(480, 200));
}

void TotalsChart::SetTotals(std::vector<PeriodTotal> shown, TotalsPeriod shownPeriod,
                            TotalsMeasure shownMeasure, Unit shownUnit)
{
    totals = std::move(shown);
    period = shownPeriod;
    measure = shownMeasure;
    unit = shownUnit;
    // Comes after the assignments because Mark reads them. The mark is kept by index, not by date;
    // one that no longer fits goes to the latest period. Without totals the index is -1, and Mark
    // leaves nothing marked.
    Mark(marked < 0 || marked >= static_cast<int>(totals.size())
             ? static_cast<int>(totals.size()) - 1
             : marked);
}

void TotalsChart::Mark(int index)
{
    // Empty totals are answered first because std::clamp needs a lower bound that is not above the
    // upper. Otherwise the index is drawn into range: of five periods, 7 marks 4 and -1 marks 0.
    marked = totals.empty() ? -1 : std::clamp(index, 0, static_cast<int>(totals.size()) - 1);
    Accessibility::SetDescription(
        *this, marked >= 0 ? DescribePeriod(totals[marked], period, unit) : wxString());
    Refresh();
}

void TotalsChart::MarkByRunner(int index)
{
    const int before = marked;
    Mark(index);
    // Compared after clamping, so Left on the first period reports nothing. Mark itself does not
    // call onMarked, so a listener can answer with Mark without starting a loop.
    if (marked != before && onMarked)
        onMarked(marked);
}

wxRect TotalsChart::Plot() const
{
    const wxSize size = GetClientSize();
    const int left = FromDIP(44);
    // Room for the line of values and the unit above the top tick's label.
    const int top = FromDIP(30);
    return wxRect(left, top, std::max(1, size.x - left - FromDIP(8)),
                  std::max(1, size.y - top - FromDIP(20)));
}

int TotalsChart::Fitting() const
{
    // A plot 400 wide with slots of 10 fits 40 periods. At least one, as GetBarRect divides by
    // this.
    return std::max(1, Plot().width / FromDIP(LeastSlot));
}

int TotalsChart::FirstShown() const
{
    const int count = static_cast<int>(totals.size());
    // The latest periods that fit, and always the marked one.
    int first = std::max(0, count - Fitting());
    // An earlier mark pulls the view back to start at it: with 100 periods and room for 40 the
    // view starts at 60, but a mark on 10 shows 10 to 49.
    if (marked >= 0 && marked < first)
        first = marked;
    return first;
}

wxRect TotalsChart::GetBarRect(int index) const
{
    const int first = FirstShown();
    const int shown = std::min(static_cast<int>(totals.size()) - first, Fitting());
    if (index < first || index >= first + shown)
        return wxRect();
    const wxRect plot = Plot();
    // Divided by the periods that fit, not by those present, so a few bars are not stretched over
    // the plot. Each start is rounded from the product, so lost fractions do not add up: slots of
    // 10.125 put the ninth 81 pixels in, not 80.
    const double slot = plot.width / static_cast<double>(Fitting());
    return wxRect(static_cast<int>(plot.x + (index - first) * slot), plot.y,
                  std::max(1, static_cast<int>(slot)), plot.height);
}

void TotalsChart::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void TotalsChart::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    const wxRect plot = Plot();
    if (!gc || totals.empty() || plot.width < 20 || plot.height < 20)
        return;
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const int first = FirstShown();
    const int last = std::min(static_cast<int>(totals.size()), first + Fitting()) - 1;
    // Only the periods in view set the scale, so it can change as the view moves. A planned value
    // that is not finite is left out.
    double high = 0;
    for (int i = first; i <= last; ++i)
    {
        high = std::max(high, DoneValue(totals[i], measure, unit));
        const double planned = PlannedValue(totals[i], measure, unit);
        if (std::isfinite(planned))
            high = std::max(high, planned);
    }
    // Keeps y from dividing by zero when no value in view is above 0; the ticks then read 0.0, 0.5
    // and 1.0.
    if (high <= 0)
        high = 1;
    // Window coordinates grow downwards, so the value is taken off the bottom: with the bottom at
    // 179 and a height of 150, half of `high` lies at 104.
    const auto y = [&](double value) { return plot.GetBottom() - value / high * plot.height; };

    gc->SetFont(GetFont().Smaller(), text);
    gc->SetPen(wxPen(wxColour(200, 200, 200)));
    for (double value : {0.0, high / 2, high})
    {
        gc->StrokeLine(plot.x, y(value), plot.GetRight(), y(value));
        gc->DrawText(wxString::Format(high < 10 ? "%.1f" : "%.0f", value), 2,
                     y(value) - GetCharHeight() / 2.0);
    }
    const wxString axis = MeasureAxis(measure, unit);
    double axisWidth = 0, axisHeight = 0;
    gc->GetTextExtent(axis, &axisWidth, &axisHeight);
    gc->DrawText(axis, 2, 2);
    // The line of values begins after the unit, wherever the plot begins.
    const double valuesAt = std::max<double>(plot.x, 2 + axisWidth + FromDIP(8));

    // Labels far enough apart to read, the first of each year for weeks and months.
    double lastLabelEnd = -1;
    for (int i = first; i <= last; ++i)
    {
        const wxRect slot = GetBarRect(i);
        // A slot 20 wide gets gaps of 3 and bars of 7: done from 3 to 10, planned from 10 to 17.
        const double gap = std::max(1.0, slot.width * 0.15);
        const double width = (slot.width - 2 * gap) / 2;
        const double planned = PlannedValue(totals[i], measure, unit);
        if (std::isfinite(planned) && planned > 0)
        {
            gc->SetPen(wxPen(PlannedColour, 1));
            gc->SetBrush(*wxTRANSPARENT_BRUSH);
            gc->DrawRectangle(slot.x + gap + width, y(planned), width, plot.GetBottom() - y(planned));
        }
        const double done = DoneValue(totals[i], measure, unit);
        if (done > 0)
        {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(DoneColour));
            gc->DrawRectangle(slot.x + gap, y(done), width, plot.GetBottom() - y(done));
        }
        const wxString label = PeriodLabel(totals[i].first, period);
        double labelWidth = 0, labelHeight = 0;
        gc->GetTextExtent(label, &labelWidth, &labelHeight);
        if (slot.x > lastLabelEnd + FromDIP(6))
        {
            gc->SetFont(GetFont().Smaller(), text);
            gc->DrawText(label, slot.x, plot.GetBottom() + 2);
            lastLabelEnd = slot.x + labelWidth;
        }
    }

    // The marked period's values, or the legend.
    if (marked >= first && marked <= last)
    {
        const wxRect slot = GetBarRect(marked);
        gc->SetPen(wxPen(text, 1, HasFocus() ? wxPENSTYLE_SOLID : wxPENSTYLE_SHORT_DASH));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->DrawRectangle(slot.x, plot.y, slot.width - 1, plot.height);
        gc->SetFont(GetFont().Smaller(), text);
        gc->DrawText(DescribePeriod(totals[marked], period, unit), valuesAt, 2);
    }
}

void TotalsChart::OnMotion(wxMouseEvent& event)
{
    const int first = FirstShown();
    // GetBarRect is empty for a period that is not drawn, and an empty rectangle contains no
    // point. A pointer outside the slots leaves the mark as it was.
    for (int i = first; i < static_cast<int>(totals.size()); ++i)
        if (GetBarRect(i).Contains(event.GetPosition()))
        {
            MarkByRunner(i);
            return;
        }
}

void TotalsChart::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        MarkByRunner(marked - 1);
        break;
    case WXK_RIGHT:
        MarkByRunner(marked + 1);
        break;
    case WXK_HOME:
        MarkByRunner(0);
        break;
    case WXK_END:
        MarkByRunner(static_cast<int>(totals.size()) - 1);
        break;
    default:
        event.Skip();
    }
}
