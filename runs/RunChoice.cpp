/*
 * Picks the runs out of a set of activities, counts other sports and notes a reason for the rest
 * it leaves out. ChooseRuns sorts by start, joins neighbours that OneRun takes for one interrupted
 * run, then checks each result for sport, date, duration and lastly speed, which rests on
 * MovingSeconds. The sort must come first, since just neighbours are compared, and joining comes
 * before the checks so that they judge the whole run and not its pieces.
 */
#include "runs/RunChoice.h"

#include "runs/ActivityTotals.h"

#include <wx/datetime.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// Less than this between two tracks of a day is a pause of one run.
constexpr std::int64_t LongestPause = 30 * 60;
// 1980-01-01: before it, a date is a device's placeholder.
constexpr std::int64_t FirstRunDay = 315532800;
// A walk or a hike while moving stays under 5 km/h; the slowest jog goes faster.
constexpr double SlowestRun = 5;
constexpr double FastestRun = 25;
// Between two points: longer is a pause, slower (m/s) is standing.
constexpr std::int64_t LongestStep = 30;
constexpr double SlowestMoving = 0.5;

std::int64_t End(const Activity& activity)
{
    // Elapsed time, not the timer's: that one leaves pauses out and would put the end too early.
    return activity.start + static_cast<std::int64_t>(activity.elapsedSeconds);
}

bool OneRun(const Activity& first, const Activity& next)
{
    // After a track ending at 10:00:00, one starting at 10:29:59 continues it and one at 10:30:00
    // does not. Overlapping tracks pass too, their gap being negative, but a start on the next
    // local day does not.
    return first.dated && next.dated && first.isRun == next.isRun &&
           first.sportGiven == next.sportGiven && next.start >= first.start &&
           next.start - End(first) < LongestPause && LocalDayOf(first).IsSameDate(LocalDayOf(next));
}

void Join(Activity& run, const Activity& next)
{
    // Kept apart until the average is done, which needs the first track's own timer time as its
    // weight.
    const double timer = run.timerSeconds + next.timerSeconds;
    // 140 over 1800 s and 150 over 600 s give 342000 / 2400 = 142.5, which the added 0.5 rounds to
    // 143. When one track has no pulse, the other's stands.
    if (timer > 0 && run.averagePulse > 0 && next.averagePulse > 0)
        run.averagePulse = static_cast<int>(
            (run.averagePulse * run.timerSeconds + next.averagePulse * next.timerSeconds) / timer +
            0.5);
    else
        run.averagePulse = std::max(run.averagePulse, next.averagePulse);
    run.maximumPulse = std::max(run.maximumPulse, next.maximumPulse);
    run.distanceMetres += next.distanceMetres;
    run.timerSeconds = timer;
    // End(run) still uses the old elapsed time here. The later end counts, so a second track lying
    // within the first does not shorten the run.
    run.elapsedSeconds = static_cast<double>(std::max(End(run), End(next)) - run.start);
    run.pausesKnown = run.pausesKnown || next.pausesKnown;
    // One unknown climb makes the sum unknown, as half of it would pass for the whole.
    if (run.ascentMetres && next.ascentMetres)
        *run.ascentMetres += *next.ascentMetres;
    else
        run.ascentMetres.reset();
    // The second track goes on from the first one's distance; the way between them, while
    // the watch was stopped, is none.
    double reached = 0;
    for (const TrackPoint& point : run.points)
        reached = std::max(reached, point.distance.value_or(0));
    // With 5000 m reached, the second track's 0, 100 and 200 become 5000, 5100 and 5200.
    const size_t first = run.points.size();
    run.points.insert(run.points.end(), next.points.begin(), next.points.end());
    for (size_t i = first; i < run.points.size(); ++i)
        if (run.points[i].distance)
            *run.points[i].distance += reached;
    if (first > 0 && first < run.points.size())
        run.points[first].resumed = true;
    run.laps.insert(run.laps.end(), next.laps.begin(), next.laps.end());
}

// Seconds moving, from the points' positions or distances; the timer's without them.
double MovingSeconds(const Activity& activity)
{
    double moving = 0;
    bool measured = false;
    for (size_t i = 1; i < activity.points.size(); ++i)
    {
        const TrackPoint& a = activity.points[i - 1];
        const TrackPoint& b = activity.points[i];
        const std::int64_t step = b.time - a.time;
        // Negative stands for not measurable; a device distance that runs backwards ends up there
        // too, and its step is skipped.
        double metres = -1;
        if (a.distance && b.distance)
            metres = *b.distance - *a.distance;
        else if (a.latitude && a.longitude && b.latitude && b.longitude)
            metres = DistanceBetween(*a.latitude, *a.longitude, *b.latitude, *b.longitude);
        if (metres < 0)
            continue;
        measured = true;
        // 30 m in 10 s is 3 m/s and counts; 4 m in 10 s is 0.4 m/s, a standstill.
        if (step > 0 && step <= LongestStep && metres / static_cast<double>(step) >= SlowestMoving)
            moving += static_cast<double>(step);
    }
    // Points that could be measured but show no movement give 0, not the timer's time.
    return measured ? moving : activity.timerSeconds;
}

bool WithoutDuration(const Activity& activity)
{
    if (activity.points.size() == 1)
        return true;
    if (!activity.points.empty() && activity.points.front().time == activity.points.back().time)
        return true;
    return activity.timerSeconds <= 0 && activity.elapsedSeconds <= 0;
}
} // namespace

wxDateTime LocalDayOf(const Activity& activity)
{
    // A start at 23:30 UTC with an offset of 3600 falls on the next day.
    if (activity.utcOffset)
    {
        // The file's own local time: its calendar day, whatever this computer's zone.
        const wxDateTime::Tm fields =
            wxDateTime(static_cast<time_t>(activity.start + *activity.utcOffset))
                .GetTm(wxDateTime::UTC);
        return wxDateTime(fields.mday, fields.mon, fields.year);
    }
    return wxDateTime(static_cast<time_t>(activity.start)).GetDateOnly();
}

RunChoice ChooseRuns(std::vector<Activity> activities, std::int64_t now)
{
    // Stable, so activities with the same start keep the order they came in.
    std::stable_sort(activities.begin(), activities.end(),
                     [](const Activity& a, const Activity& b) { return a.start < b.start; });
    std::vector<Activity> joined;
    // The comparison is with the run joined so far, so a third track can continue the first two.
    for (Activity& activity : activities)
        if (!joined.empty() && OneRun(joined.back(), activity))
            Join(joined.back(), activity);
        else
            joined.push_back(std::move(activity));

    RunChoice choice;
    const std::int64_t latest = now + 86400;
    for (Activity& activity : joined)
    {
        if (!activity.isRun)
        {
            ++choice.otherSports;
            continue;
        }
        // Comes before the date range, where a device's count could be reported as a placeholder
        // date instead.
        if (!activity.dated)
        {
            choice.leftOut.Add(_("its times are a device's count since it was switched on, "
                                 "not dates"));
            continue;
        }
        if (activity.start < FirstRunDay || activity.start > latest)
        {
            choice.leftOut.Add(wxString::Format(
                _("its date %s is a placeholder, not the day of a run"),
                wxDateTime(static_cast<time_t>(activity.start)).FormatISODate()));
            continue;
        }
        if (WithoutDuration(activity))
        {
            choice.leftOut.Add(_("it has no duration"));
            continue;
        }
        // Moving time keeps long rests from making a run look like a walk: 10000 m in 3600 s
        // moving is 10 km/h. With no distance or no movement the speed is 0, which none of the
        // limits below catches.
        const double moving = activity.distanceMetres > 0 ? MovingSeconds(activity) : 0;
        const double kmh = moving > 0 ? activity.distanceMetres / moving * 3.6 : 0;
        // A file that calls it a run is still none beyond a runner's speed: a track of a
        // car, or of satellite fixes gone wrong.
        if (activity.sportGiven && kmh > FastestRun)
        {
            choice.leftOut.Add(
                wxString::Format(_("its speed of %.1f km/h is beyond a runner's"), kmh));
            continue;
        }
        // The lower limit applies just to a track without a named sport; a run the file names may
        // be slow.
        if (!activity.sportGiven && activity.distanceMetres > 0)
        {
            if (kmh > 0 && kmh < SlowestRun)
            {
                choice.leftOut.Add(wxString::Format(_("a walk or a hike (%.1f km/h)"), kmh));
                continue;
            }
            if (kmh > FastestRun)
            {
                choice.leftOut.Add(wxString::Format(_("a ride or a drive (%.1f km/h)"), kmh));
                continue;
            }
        }
        choice.runs.push_back(std::move(activity));
    }
    return choice;
}
