/*
 * Shows a month as a grid of weeks, lets a day be chosen by mouse or keyboard, and moves a
 * training when it is dragged to another day. MonthGrid keeps the selected day, the shown month
 * and a cache of described days; a data change marks the cache stale, and it is refilled at once
 * if the grid is on screen, otherwise when it is drawn or asked. Select changes the day quietly,
 * while MoveTo also reports it through onDayChosen. MonthCalendar adds the title and buttons
 * around the grid and passes the day chosen elsewhere to Select.
 */
#include "views/MonthCalendar.h"

#include "traininglog/OutcomeText.h"
#include "views/Accessibility.h"
#include "views/FocusRepaint.h"
#include "views/Colours.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int Columns = 7;
// Weeks start on Monday, so a month of 31 days that begins on a Sunday needs 6 + 31 = 37 cells,
// which reach into a sixth week.
constexpr int Rows = 6;

// All days of a month give the same value, which lets Select tell whether the month changes.
wxDateTime FirstOfMonth(const wxDateTime& day)
{
    return wxDateTime(1, day.GetMonth(), day.GetYear());
}

// The mark of an outcome, in the shape the training table draws it.
wxString MarkText(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Done:
        return wxString::FromUTF8("\xE2\x9C\x93");
    case Outcome::Partly:
        return wxString::FromUTF8("\xE2\x97\x90");
    case Outcome::Skipped:
        return wxString::FromUTF8("\xE2\x8A\x98");
    case Outcome::Missed:
        return wxString::FromUTF8("\xE2\x9C\x97");
    // Named rather than left to a default, so a compiler can warn when an outcome is added without
    // a mark.
    case Outcome::BeforeStart:
    case Outcome::Upcoming:
        break;
    }
    return wxString();
}
} // namespace

MonthGrid::MonthGrid(wxWindow* parent, RunnerData& runnerData, RunnerPlan& plannedBy, const RunnerLog& log)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      data(runnerData), runnerPlan(plannedBy), runnerLog(log)
{
    // The buffered paint DC needs this style; it also stops the background from being erased
    // before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Four weeks at least, so a month reads as one; a lower pane shows the weeks around the
    // chosen day. A layout with less room leaves the calendar out.
    SetMinSize(wxSize(FromDIP(7 * 40), HeaderHeight() + 4 * RowFloor()));
    Accessibility::SetRole(*this, Accessibility::Role::Calendar);
    Bind(wxEVT_PAINT, &MonthGrid::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &MonthGrid::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &MonthGrid::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MonthGrid::OnLeftUp, this);
    Bind(wxEVT_MOTION, &MonthGrid::OnDrag, this);

    // The chosen day's frame shows whether the calendar has the keyboard.
    RepaintOnFocusChange(*this);
    // Any of these changes can alter what a cell shows, so the handler ignores which one came and
    // refills the whole month.
    subscription = data.Subscribe(RunnerData::PlanChanged | RunnerData::LogChanged |
                                      RunnerData::SettingsChanged | RunnerData::PacesChanged,
                                  [this](unsigned) { ReloadWhenSeen(); });
    // The month is still invalid here, so this first Select also loads the days or marks them
    // stale. No callback is set yet, so the owner is not told.
    Select(wxDateTime::Today());
}

wxSize MonthGrid::DoGetBestSize() const
{
    return FromDIP(wxSize(Columns * 104, Rows * 58 + 20));
}

int MonthGrid::HeaderHeight() const
{
    return GetCharHeight() + FromDIP(4);
}

int MonthGrid::RowFloor() const
{
    // A day's number and its mark.
    return GetCharHeight() + FromDIP(8);
}

// With room for 130 pixels and a floor of 24, five rows are shown and share the height. A window
// lower than its header still gives one row, so Measure does not divide by zero.
int MonthGrid::RowsShown() const
{
    const int room = GetClientSize().y - HeaderHeight();
    return std::clamp(room / RowFloor(), 1, Rows);
}

int MonthGrid::FirstRowShown() const
{
    const int shown = RowsShown();
    if (shown >= Rows)
        return 0;
    // The chosen day's week, with the weeks after it as far as they fit.
    const int index = IndexOf(selected);
    // With four rows shown, a chosen day in row 4 gives min(4, 2) = 2, so rows 2 to 5 are seen and
    // no space is left below the last week.
    return index < 0 ? 0 : std::min(index / Columns, Rows - shown);
}

// Returns the cell of a date, or -1 for an invalid date, days not yet filled, or a date outside
// the grid. Days of the neighbouring months that the grid shows have an index too.
int MonthGrid::IndexOf(const wxDateTime& date) const
{
    if (!date.IsValid() || !days[0].date.IsValid())
        return -1;
    // Whole days from the first, rounded: a day across a change of daylight-saving time is
    // 23 or 25 hours long.
    const long index =
        std::lround((date.GetDateOnly() - days[0].date).GetSeconds().ToDouble() / 86400);
    return index >= 0 && index < Columns * Rows ? static_cast<int>(index) : -1;
}

// Gathers the layout once, so a loop over the cells need not work out the shown rows again for
// each one. The first row depends on the selected day and the filled days, so a Geometry is not to
// be kept after either changes.
MonthGrid::Geometry MonthGrid::Measure() const
{
    Geometry g;
    const wxSize size = GetClientSize();
    g.header = HeaderHeight();
    g.rowsShown = RowsShown();
    g.firstRow = FirstRowShown();
    g.width = size.x / static_cast<double>(Columns);
    g.height = (size.y - g.header) / static_cast<double>(g.rowsShown);
    return g;
}

// An empty rectangle means the cell is not shown: a negative index, or a week outside the visible
// rows.
wxRect MonthGrid::CellRect(int index, const Geometry& g) const
{
    if (index < 0)
        return wxRect();
    const int column = index % Columns;
    const int row = index / Columns - g.firstRow;
    if (row < 0 || row >= g.rowsShown)
        return wxRect();
    // Both edges are rounded from the exact width, so neighbours share an edge. At 100 pixels the
    // first edges are 0, 14, 29 and 43: widths of 14, 15 and 14 without gaps.
    const int x0 = static_cast<int>(std::lround(column * g.width));
    const int y0 = g.header + static_cast<int>(std::lround(row * g.height));
    return wxRect(x0, y0, static_cast<int>(std::lround((column + 1) * g.width)) - x0,
                  g.header + static_cast<int>(std::lround((row + 1) * g.height)) - y0);
}

// Ignores an invalid day. Choosing a day of a neighbouring month, also one of the grey cells,
// switches the grid to that month.
void MonthGrid::Select(const wxDateTime& day)
{
    if (!day.IsValid())
        return;
    const wxDateTime first = FirstOfMonth(day);
    selected = day.GetDateOnly();
    if (!month.IsValid() || !first.IsSameDate(month))
    {
        // Set before reloading, because Fill reads the month to know which days to make.
        month = first;
        ReloadWhenSeen();
        if (onMonthShown)
            onMonthShown();
    }
    else
    {
        // Days waiting to be filled get their name when they are.
        if (!stale)
            UpdateAccessibleName();
        Refresh();
    }
}

// A mouse press comes this way. The arrow keys use Select, and the day they reach is reported when
// Enter or Space is pressed.
void MonthGrid::MoveTo(const wxDateTime& day)
{
    Select(day);
    if (onDayChosen)
        onDayChosen(selected);
}

void MonthGrid::Reload()
{
    Fill();
    UpdateAccessibleName();
    Refresh();
}

// Rebuilds the days without repainting, so it can run in the middle of a paint.
void MonthGrid::Fill()
{
    // Cleared before the accessible name is updated: DescribeDay calls EnsureFresh, which would
    // otherwise fill again and recurse.
    stale = false;
    const auto [first, last] = MonthDaysSpan(month);
    days = MakeMonthDays(month, runnerPlan.GetPlan(), runnerPlan.GetProgress(),
                         runnerLog.Entries(first, last), data.GetZonePaces(), data.GetUser().unit);
}

void MonthGrid::ReloadWhenSeen()
{
    // A pane not on screen is filled when it is painted or asked.
    stale = true;
    if (IsShownOnScreen())
        Reload();
}

void MonthGrid::EnsureFresh() const
{
    // The days are a cache of the runner's data: filling them changes nothing one can see
    // from outside.
    if (stale)
    {
        // No Refresh here: Draw calls this, and a repaint asked for by each paint is not wanted.
        // The name is updated because Select leaves it alone while the days are stale.
        auto* self = const_cast<MonthGrid*>(this);
        self->Fill();
        self->UpdateAccessibleName();
    }
}

// Joins the plan after a colon, the outcome after a semicolon and the distance run after a comma,
// leaving out what is empty. A date outside the grid gives only its weekday and date.
wxString MonthGrid::DescribeDay(const wxDateTime& date) const
{
    EnsureFresh();
    wxString text = wxDateTime::GetWeekDayName(date.GetWeekDay()) + " " + date.FormatISODate();
    for (const Day& day : days)
        if (day.date.IsSameDate(date))
        {
            text += ": " + (day.planned.empty() ? _("No training")
                                                : day.planned + ", " + day.plannedAmount);
            const wxString word = OutcomeWord(day.outcome);
            if (!word.empty())
                text += "; " + word;
            if (day.distanceRun > 0)
                text += ", " + DistanceText(day.distanceRun, data.GetUser().unit);
            break;
        }
    return text;
}

void MonthGrid::UpdateAccessibleName()
{
    Accessibility::SetName(*this, wxString::Format(_("Calendar: %s"), DescribeDay(selected)));
}

// Empty when the date is not in the grid or its week is not among the rows shown.
wxRect MonthGrid::DayRect(const wxDateTime& date) const
{
    EnsureFresh();
    return CellRect(IndexOf(date), Measure());
}

void MonthGrid::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void MonthGrid::Draw(wxDC& dc) const
{
    EnsureFresh();
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour grey = ToColour(OtherMonthText);
    dc.SetBackground(wxBrush(window));
    dc.Clear();
    dc.SetFont(GetFont());
    const int header = HeaderHeight();
    const wxSize size = GetClientSize();
    const double width = size.x / static_cast<double>(Columns);
    dc.SetTextForeground(text);
    for (int column = 0; column < Columns; ++column)
    {
        // The toolkit counts Sunday as 0: column 0 gives 1, Monday, and column 6 gives 7 % 7 = 0,
        // Sunday.
        const wxDateTime::WeekDay weekDay = static_cast<wxDateTime::WeekDay>((column + 1) % 7);
        dc.DrawLabel(wxDateTime::GetWeekDayName(weekDay, wxDateTime::Name_Abbr),
                     wxRect(static_cast<int>(column * width), 0, static_cast<int>(width), header),
                     wxALIGN_CENTER);
    }
    const wxDateTime today = wxDateTime::Today();
    const int pad = FromDIP(3);
    const int line = GetCharHeight();
    wxFont bold = GetFont();
    bold.MakeBold();
    const Geometry geometry = Measure();
    // Looked up once instead of comparing dates in each cell. A day outside the grid is -1 and
    // matches no cell.
    const int todayIndex = IndexOf(today);
    const int selectedIndex = IndexOf(selected);
    for (int index = 0; index < Columns * Rows; ++index)
    {
        const Day& day = days[static_cast<size_t>(index)];
        wxRect cell = CellRect(index, geometry);
        if (cell.IsEmpty())
            continue;
        // A planned day is tinted with its training's colour, so a short cell still shows it.
        dc.SetPen(wxPen(wxColour(200, 200, 200)));
        const wxColour plain = day.inMonth ? window : ToColour(OtherMonthBackground);
        dc.SetBrush(
            wxBrush(day.planned.empty()
                        ? plain
                        : ToColour(IntensityColours[static_cast<size_t>(day.colourIndex)])));
        dc.DrawRectangle(cell);
        const wxRect inner = wxRect(cell).Deflate(pad);
        // Keeps the texts inside the padding. It is lifted before the chosen day's frame is drawn,
        // since that runs along the cell's edge, outside this region.
        dc.SetClippingRegion(inner);
        // The day's number; today's in bold.
        dc.SetFont(index == todayIndex ? bold : GetFont());
        dc.SetTextForeground(day.inMonth ? text : grey);
        const wxString number = wxString::Format("%d", day.date.GetDay());
        dc.DrawText(number, inner.GetTopLeft());
        const int numberWidth = dc.GetTextExtent(number + " ").x;
        const wxString mark = MarkText(day.outcome);
        // A missed day is marked without a log entry; the other outcomes need one.
        if (!mark.empty() && (day.logged || day.outcome == Outcome::Missed))
        {
            dc.SetFont(bold);
            // A logged skipped day shares the colour of a missed one and differs by its sign.
            dc.SetTextForeground(ToColour(day.outcome == Outcome::Done     ? DoneMarkColour
                                          : day.outcome == Outcome::Partly ? PartlyMarkColour
                                                                           : MissedMarkColour));
            wxString run = mark;
            const wxString distance = " " + DistanceText(day.distanceRun, data.GetUser().unit);
            // The distance where it fits beside the day's number; the mark always.
            if (day.distanceRun > 0 &&
                numberWidth + dc.GetTextExtent(run + distance).x <= inner.width)
                run += distance;
            dc.DrawText(run, inner.GetRight() - dc.GetTextExtent(run).x, inner.y);
        }
        dc.SetFont(GetFont());
        dc.SetTextForeground(day.inMonth ? *wxBLACK : grey);
        // Only lines that fit whole: a cut line reads as noise.
        if (!day.planned.empty() && inner.height >= 2 * line)
        {
            // A name wider than the day ends in an ellipsis rather than a cut letter.
            dc.DrawText(wxControl::Ellipsize(day.planned, dc, wxELLIPSIZE_END, inner.width),
                        inner.x, inner.y + line);
            if (inner.height >= 3 * line)
                dc.DrawText(day.plannedAmount, inner.x, inner.y + 2 * line);
        }
        dc.DestroyClippingRegion();
        if (index == selectedIndex)
        {
            const bool focused = HasFocus();
            dc.SetPen(wxPen(focused ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                    : wxColour(120, 120, 120),
                            focused ? FromDIP(3) : 1));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            // A thick pen is centred on the outline, so the frame is drawn one pixel further in to
            // reach less into the neighbouring cells.
            dc.DrawRectangle(wxRect(cell).Deflate(focused ? 1 : 0));
        }
    }
}

// Movement keys change a copy of the day and end in Select, which turns the page when the month
// changes. A month's step keeps the day where it exists: from 31 March, Page Up goes to the last
// day of February.
void MonthGrid::OnKeyDown(wxKeyEvent& event)
{
    wxDateTime day = selected;
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        day -= wxDateSpan::Day();
        break;
    case WXK_RIGHT:
        day += wxDateSpan::Day();
        break;
    case WXK_UP:
        day -= wxDateSpan::Week();
        break;
    case WXK_DOWN:
        day += wxDateSpan::Week();
        break;
    case WXK_PAGEUP:
        day -= wxDateSpan::Month();
        break;
    case WXK_PAGEDOWN:
        day += wxDateSpan::Month();
        break;
    case WXK_HOME:
        day = wxDateTime::Today();
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        if (onDayChosen)
            onDayChosen(selected);
        return;
    default:
        // Tab and the window's own keys go on.
        event.Skip();
        return;
    }
    Select(day);
}

// Returns an invalid date for the weekday header and for points outside the cells, which the mouse
// handlers test for.
wxDateTime MonthGrid::DayAt(const wxPoint& point) const
{
    const Geometry geometry = Measure();
    for (int index = 0; index < Columns * Rows; ++index)
        if (CellRect(index, geometry).Contains(point))
            return days[static_cast<size_t>(index)].date;
    return wxDateTime();
}

void MonthGrid::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    // Forgets an earlier drag first, so a press beside the days cannot continue it.
    dragged = wxDateTime();
    const wxDateTime day = DayAt(event.GetPosition());
    if (!day.IsValid())
        return;
    MoveTo(day);
    // A day with a training may be dragged onto another.
    const Plan* plan = runnerPlan.GetPlan();
    bool training = false;
    if (plan)
        for (const Training* each : plan->GetTrainingsOn(day))
            training = training || each->type != 0;
    // The toolkit sends the release to the window that had the press: no capture needed.
    if (training)
        dragged = day;
}

void MonthGrid::OnDrag(wxMouseEvent& event)
{
    // Motion with the button up means the drag is over, even if its release was not seen here.
    if (!event.LeftIsDown())
        dragged = wxDateTime();
    if (!dragged.IsValid())
        return;
    const wxDateTime over = DayAt(event.GetPosition());
    // The hand shows only where a release would move the training; the null cursor brings back the
    // default.
    SetCursor(over.IsValid() && !over.IsSameDate(dragged) ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

void MonthGrid::OnLeftUp(wxMouseEvent& event)
{
    const wxDateTime from = dragged;
    // Cleared before MoveTraining is called, so events that arrive while it runs find no drag
    // under way.
    dragged = wxDateTime();
    SetCursor(wxNullCursor);
    const wxDateTime to = DayAt(event.GetPosition());
    if (!from.IsValid() || !to.IsValid() || to.IsSameDate(from))
        return;
    const wxString said = MoveTraining(runnerPlan, from, 0, to, this, askAboutOccupiedDay).said;
    // The target day is chosen whatever came of the move; a message is passed on only if there is
    // one.
    Select(to);
    if (onMoveSaid && !said.empty())
        onMoveSaid(said);
}

MonthCalendar::MonthCalendar(wxWindow* parent, RunnerData& data, RunnerPlan& plan, const RunnerLog& log,
                             const ChosenDay& chosen)
    : wxPanel(parent, wxID_ANY)
{
    grid = new MonthGrid(this, data, plan, log);
    // Without automatic resizing the title keeps the width the sizer gives it, so a longer or
    // shorter month name stays centred.
    title = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    title->SetFont(title->GetFont().Bold());
    auto* previous = new wxButton(this, wxID_ANY, wxString::FromUTF8("\xE2\x97\x80"),
                                  wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto* next = new wxButton(this, wxID_ANY, wxString::FromUTF8("\xE2\x96\xB6"), wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT);
    auto* today =
        new wxButton(this, wxID_ANY, _("Today"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    previous->SetToolTip(_("Previous month"));
    next->SetToolTip(_("Next month"));
    today->SetToolTip(_("Show today"));
    Accessibility::SetName(*previous, _("Previous month"));
    Accessibility::SetName(*next, _("Next month"));
    // The month buttons and Today use Select, so looking through the months does not report a
    // chosen day.
    previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&)
                   { grid->Select(grid->GetSelected() - wxDateSpan::Month()); });
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&)
               { grid->Select(grid->GetSelected() + wxDateSpan::Month()); });
    today->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { grid->Select(wxDateTime::Today()); });
    // Set after the grid's constructor has already chosen today, which is why the title is first
    // filled by hand below.
    grid->onMonthShown = [this] { ShowMonthTitle(); };

    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(previous, 0, wxALIGN_CENTER_VERTICAL);
    bar->Add(title, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, FromDIP(4));
    bar->Add(next, 0, wxALIGN_CENTER_VERTICAL);
    bar->Add(today, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(8));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bar, 0, wxEXPAND | wxALL, FromDIP(2));
    sizer->Add(grid, 1, wxEXPAND);
    SetSizer(sizer);
    // Kept for DoGetBestSize: the bar's own height plus its border above and below.
    barHeight = bar->CalcMin().y + 2 * FromDIP(2);
    // The month bar and the grid's four weeks: the least a layout may give the pane.
    SetMinSize(wxSize(grid->GetMinSize().x, barHeight + grid->GetMinSize().y));
    ShowMonthTitle();
    // The subscription tells of later choices only, so a day chosen before the pane existed is
    // taken over here.
    if (chosen.Day().IsValid())
        ShowDay(chosen.Day());
    // `chosen` is captured by reference and so must live as long as this subscription.
    followDay = data.Subscribe(RunnerData::DayChosen,
                               [this, &chosen](unsigned) { ShowDay(chosen.Day()); });
}

wxSize MonthCalendar::DoGetBestSize() const
{
    const wxSize gridSize = grid->GetBestSize();
    return wxSize(gridSize.x, barHeight + gridSize.y);
}

void MonthCalendar::ShowDay(const wxDateTime& day)
{
    // Select rather than MoveTo, which would report the day as if it had been chosen here.
    grid->Select(day);
}

void MonthCalendar::ShowMonthTitle()
{
    const wxDateTime& month = grid->GetMonth();
    title->SetLabel(wxDateTime::GetMonthName(month.GetMonth()) +
                    wxString::Format(" %d", month.GetYear()));
}
