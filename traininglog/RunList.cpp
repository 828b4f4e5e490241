/*
 * Turns log entries into rows for a list of runs, and gives the texts, year filter, sort order and
 * totals for them. MakeRunRows builds the rows, taking training names from the map
 * TrainingNamesByUid makes of the plan; the other functions work on rows alone. Rows hold metres,
 * seconds and seconds per kilometre, and the runner's unit comes in only when a text is made. A
 * number of zero or less counts as not known: its cell stays empty and its row sorts last.
 */
#include "traininglog/RunList.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "model/TrainingType.h"
#include "model/TrainingUid.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <wx/intl.h>

wxString HeightText(double metres, Unit unit)
{
    if (unit == Miles)
        return wxString::Format(_("%.0f ft"), metres * FeetPerMetre);
    return wxString::Format(_("%.0f m"), metres);
}

// Rounding comes before the split into hours, minutes and seconds, so 59.6 s reads 0:01:00 and not
// 0:00:60. As an example, 3725.4 s becomes 3725 and reads 1:02:05.
wxString RunTimeText(double seconds)
{
    const long whole = std::lround(seconds);
    return wxString::Format("%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
}

wxString RunColumnTitle(RunColumn column, Unit unit)
{
    switch (column)
    {
    case RunColumn::Date:
        return _("Date");
    case RunColumn::Training:
        return _("Training");
    case RunColumn::Distance:
        return wxString::Format(_("Distance (%s)"), unit == Miles ? _("miles") : _("km"));
    case RunColumn::Time:
        return _("Time");
    case RunColumn::Moving:
        return _("Moving time");
    case RunColumn::Pace:
        return _("Pace");
    case RunColumn::Pulse:
        return _("Average pulse");
    case RunColumn::Ascent:
        return _("Climb");
    case RunColumn::Effort:
        return _("Effort");
    case RunColumn::Source:
        return _("Source");
    }
    return wxString();
}

wxString RunCellText(const RunRow& row, RunColumn column, Unit unit)
{
    switch (column)
    {
    case RunColumn::Date:
        return row.day.IsValid() ? row.day.FormatISODate() : wxString();
    case RunColumn::Training:
    {
        // An empty name on a run that is not extra means that MakeRunRows did not find its
        // identifier among the plan's names.
        const wxString name = row.extra              ? _("extra run")
                              : row.training.empty() ? _("a training of an earlier plan")
                                                     : row.training;
        return row.skipped ? wxString::Format(_("%s (skipped)"), name) : name;
    }
    case RunColumn::Distance:
        return row.metres > 0 ? wxString::Format("%.2f", row.metres / MetresPerUnit(unit))
                              : wxString();
    case RunColumn::Time:
        return row.seconds > 0 ? RunTimeText(row.seconds) : wxString();
    case RunColumn::Moving:
        return row.movingSeconds > 0 ? RunTimeText(row.movingSeconds) : wxString();
    case RunColumn::Pace:
        // The pace is scaled to the unit before it is rounded to whole seconds: 300 s per
        // kilometre is 482.8 s per mile, shown as 483 s.
        return row.secondsPerKm > 0
                   ? FormatPace(wxTimeSpan::Seconds(std::lround(row.secondsPerKm *
                                                                MetresPerUnit(unit) / 1000)),
                                unit)
                   : wxString();
    case RunColumn::Pulse:
        return row.averagePulse > 0 ? wxString::Format("%d", row.averagePulse) : wxString();
    case RunColumn::Ascent:
        return row.ascent > 0 ? HeightText(row.ascent, unit) : wxString();
    case RunColumn::Effort:
        return row.effort > 0 ? wxString::Format("%d", row.effort) : wxString();
    case RunColumn::Source:
        // Only the stored word "typed" is translated; other sources appear as they were logged.
        return row.source == "typed" ? _("typed") : row.source;
    }
    return wxString();
}

wxString RunTotalsText(const RunTotals& totals, Unit unit)
{
    wxString text = wxString::Format(wxPLURAL("%d run", "%d runs", totals.runs), totals.runs);
    text += wxString::Format(", %.2f %s, %s", totals.metres / MetresPerUnit(unit),
                             unit == Miles ? _("miles") : _("km"), RunTimeText(totals.seconds));
    if (totals.ascent > 0)
        text += ", " + wxString::Format(_("%s climbed"), HeightText(totals.ascent, unit));
    return text;
}

// Trainings whose type is not a training type get no name, so an entry pointing to one is listed
// like a run of an earlier plan.
std::map<wxString, wxString> TrainingNamesByUid(const Plan& plan)
{
    std::map<wxString, wxString> names;
    for (const auto& [training, uid] : TrainingUids(plan))
        if (IsTrainingType(training->type))
            names[uid] = TrainingTypes()[training->type].name;
    return names;
}

std::vector<RunRow> MakeRunRows(const std::vector<LogEntry>& entries,
                                const std::map<wxString, wxString>& names)
{
    std::vector<RunRow> rows;
    rows.reserve(entries.size());
    for (const LogEntry& entry : entries)
    {
        RunRow row;
        row.id = entry.id;
        row.day = entry.day;
        // An entry without a planned identifier is extra whatever its status, so a skipped one is
        // both extra and skipped.
        row.extra = entry.status == LogStatus::Extra || entry.plannedUid.empty();
        row.skipped = entry.status == LogStatus::Skipped;
        if (!row.extra)
        {
            const auto name = names.find(entry.plannedUid);
            if (name != names.end())
                row.training = name->second;
        }
        row.metres = entry.distanceMetres;
        row.seconds = entry.durationSeconds;
        row.movingSeconds = entry.movingSeconds;
        // Moving time is preferred, so pauses do not slow the pace: 10 km in 3300 s, 3000 s of
        // them moving, gives 300 s per kilometre. Without a time or a distance no pace is set,
        // which also avoids dividing by zero.
        const int timed = entry.movingSeconds > 0 ? entry.movingSeconds : entry.durationSeconds;
        if (timed > 0 && entry.distanceMetres > 0)
            row.secondsPerKm = timed / (entry.distanceMetres / 1000);
        row.averagePulse = entry.averagePulse;
        row.ascent = entry.ascentMetres;
        row.effort = entry.effort;
        row.source = entry.source;
        row.hasSamples = entry.hasSamples;
        rows.push_back(row);
    }
    return rows;
}

namespace
{
// The year of a day, remembering the last year's bounds: the rows come by day, and asking
// the clock for the year of every one of ten years of runs costs more than the rest.
class YearOfDay
{
public:
    int operator()(const wxDateTime& day)
    {
        // Year 0 marks an empty memory. The bounds are half open: 1 January belongs to the year it
        // starts, and the next 1 January makes the bounds move. The day must be valid, which both
        // callers check first.
        if (!(year != 0 && !day.IsEarlierThan(start) && day.IsEarlierThan(end)))
        {
            year = day.GetYear();
            start = wxDateTime(1, wxDateTime::Jan, year);
            end = wxDateTime(1, wxDateTime::Jan, year + 1);
        }
        return year;
    }

private:
    int year = 0;
    wxDateTime start;
    wxDateTime end;
};
} // namespace

// Year 0 asks for all rows, those without a valid day included; any other year leaves such rows
// out.
std::vector<RunRow> RowsOfYear(const std::vector<RunRow>& rows, int year)
{
    if (year == 0)
        return rows;
    std::vector<RunRow> shown;
    YearOfDay yearOf;
    // The lambda holds yearOf by reference, so the remembered bounds last even if the algorithm
    // copies the lambda.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(shown),
                 [year, &yearOf](const RunRow& row)
                 { return row.day.IsValid() && yearOf(row.day) == year; });
    return shown;
}

std::vector<int> YearsOf(const std::vector<RunRow>& rows)
{
    // The set drops repeated years and, by its descending order, puts the latest year first.
    std::set<int, std::greater<int>> years;
    YearOfDay yearOf;
    for (const RunRow& row : rows)
        if (row.day.IsValid())
            years.insert(yearOf(row.day));
    return {years.begin(), years.end()};
}

namespace
{
// The value a column sorts by; nothing for a value not known.
std::optional<double> Number(const RunRow& row, RunColumn column)
{
    // The same test as in RunCellText, more than zero, so the rows that sort as unknown are those
    // with an empty cell.
    const auto known = [](double value) -> std::optional<double>
    {
        if (value > 0)
            return value;
        return std::nullopt;
    };
    switch (column)
    {
    case RunColumn::Distance:
        return known(row.metres);
    case RunColumn::Time:
        return known(row.seconds);
    case RunColumn::Moving:
        return known(row.movingSeconds);
    case RunColumn::Pace:
        return known(row.secondsPerKm);
    case RunColumn::Pulse:
        return known(row.averagePulse);
    case RunColumn::Ascent:
        return known(row.ascent);
    case RunColumn::Effort:
        return known(row.effort);
    default:
        return std::nullopt;
    }
}

// Negative, zero or positive as a sorts before, with or after b, in ascending order. Both rows
// must be Known for the column, since the numeric case reads the optionals without checking them;
// RunSortsBefore sees to that.
int Compare(const RunRow& a, const RunRow& b, RunColumn column)
{
    switch (column)
    {
    case RunColumn::Date:
        return a.day.IsEarlierThan(b.day) ? -1 : b.day.IsEarlierThan(a.day) ? 1 : 0;
    case RunColumn::Training:
        return a.training.CmpNoCase(b.training);
    case RunColumn::Source:
        return a.source.CmpNoCase(b.source);
    default:
    {
        const double x = *Number(a, column);
        const double y = *Number(b, column);
        return x < y ? -1 : y < x ? 1 : 0;
    }
    }
}

// Extra runs carry no training name, so they count as unknown in the training column although
// their cell shows a text.
bool Known(const RunRow& row, RunColumn column)
{
    switch (column)
    {
    case RunColumn::Date:
        return row.day.IsValid();
    case RunColumn::Training:
        return !row.training.empty();
    case RunColumn::Source:
        return !row.source.empty();
    default:
        return Number(row, column).has_value();
    }
}
} // namespace

// Rows with an unknown value go last in both directions, because that test comes before
// `ascending` is looked at. Two unknown rows, or two equal ones, give false both ways round, as a
// standard sort requires; descending therefore asks for order > 0 and not for the negation of
// ascending.
bool RunSortsBefore(const RunRow& a, const RunRow& b, RunColumn column, bool ascending)
{
    const bool knownA = Known(a, column);
    const bool knownB = Known(b, column);
    if (knownA != knownB)
        return knownA;
    if (!knownA)
        return false;
    const int order = Compare(a, b, column);
    return ascending ? order < 0 : order > 0;
}

// A stable sort keeps equal rows in the order they had: sorting by date and then by effort leaves
// runs of the same effort by date.
void SortRuns(std::vector<RunRow>& rows, RunColumn column, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [column, ascending](const RunRow& a, const RunRow& b)
                     { return RunSortsBefore(a, b, column, ascending); });
}

// Skipped rows add neither to the count nor to the sums. The time summed is the whole duration,
// not the moving time that the pace prefers.
RunTotals TotalOf(const std::vector<RunRow>& rows)
{
    RunTotals totals;
    for (const RunRow& row : rows)
    {
        if (row.skipped)
            continue;
        ++totals.runs;
        totals.metres += row.metres;
        totals.seconds += row.seconds;
        totals.ascent += row.ascent;
    }
    return totals;
}
