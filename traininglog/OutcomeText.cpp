/*
 * Puts outcomes, logged values and week progress into translated text for display. Small builders
 * each return one piece and leave out what is not known, where zero stands for not known;
 * OutcomeDetails and ThisWeekText join those pieces into longer texts. An empty result means there
 * is nothing to say, and the callers here test for it before they add a separator or a line break.
 */
#include "traininglog/OutcomeText.h"

#include "model/Converter.h"

#include <wx/intl.h>

#include <cmath>

wxString OutcomeWord(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Done:
        return _("Done");
    case Outcome::Partly:
        return _("Partly done");
    case Outcome::Skipped:
        return _("Skipped");
    case Outcome::Missed:
        return _("Missed");
    case Outcome::BeforeStart:
        return _("Before you started");
    case Outcome::Upcoming:
        break;
    }
    // Reached for Upcoming. The switch has no default, so a compiler can warn when a new outcome
    // has no word.
    return wxString();
}

wxString ActualsText(const LogEntry& entry, Unit unit)
{
    wxArrayString parts;
    if (entry.durationSeconds > 0)
        parts.Add(wxTimeSpan::Seconds(entry.durationSeconds).Format("%H:%M:%S"));
    if (entry.distanceMetres > 0)
        parts.Add(DistanceText(entry.distanceMetres / MetresPerUnit(unit), unit));
    // Average and maximum are known independently of each other: both give "pulse 148 / 171", one
    // alone gets its own wording, none adds nothing.
    if (entry.averagePulse > 0 && entry.maximumPulse > 0)
        parts.Add(wxString::Format(_("pulse %d / %d"), entry.averagePulse, entry.maximumPulse));
    else if (entry.averagePulse > 0)
        parts.Add(wxString::Format(_("pulse %d"), entry.averagePulse));
    else if (entry.maximumPulse > 0)
        parts.Add(wxString::Format(_("maximum pulse %d"), entry.maximumPulse));
    if (entry.effort > 0)
        parts.Add(wxString::Format(_("effort %d"), entry.effort));
    wxString joined;
    for (const wxString& part : parts)
        joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

namespace
{
// "47:30", "1:02:05".
wxString ClockText(int seconds)
{
    const wxTimeSpan span = wxTimeSpan::Seconds(seconds);
    // 2850 seconds give "47:30"; from 3600 on the hours are needed, as %M alone would drop them.
    return span.Format(seconds >= 3600 ? "%H:%M:%S" : "%M:%S");
}

// "1 10:00, 2 37:30": the zones with time in them.
wxString ZoneList(const ZoneSeconds& seconds)
{
    wxString text;
    // The array index is the zone number shown: 600 seconds at index 1 and 2250 at index 2 give "1
    // 10:00, 2 37:30".
    for (size_t zone = 0; zone < seconds.size(); ++zone)
        if (seconds[zone] > 0)
            text += wxString::Format(text.empty() ? "%zu %s" : ", %zu %s", zone,
                                     ClockText(seconds[zone]));
    return text;
}
} // namespace

wxString ZoneTimesText(const LogEntry& entry)
{
    wxArrayString lines;
    if (entry.movingSeconds > 0)
        lines.Add(wxString::Format(_("Moving time %s"), ClockText(entry.movingSeconds)));
    const wxString pulse = ZoneList(entry.pulseZoneSeconds);
    if (!pulse.empty())
        lines.Add(wxString::Format(_("Pulse zones: %s"), pulse));
    const wxString pace = ZoneList(entry.paceZoneSeconds);
    if (!pace.empty())
        lines.Add(wxString::Format(_("Pace zones: %s"), pace));
    return wxJoin(lines, '\n', '\0');
}

wxString OutcomeDetails(Outcome outcome, const LogEntry* entry, Unit unit)
{
    wxString text = OutcomeWord(outcome);
    // A skipped training has no actuals worth showing, but its notes may say why, so they are
    // kept. Without an entry the word stands alone.
    if (!entry || outcome == Outcome::Skipped)
        return entry && !entry->notes.empty() ? text + "\n" + entry->notes : text;
    const wxString actuals = ActualsText(*entry, unit);
    if (!actuals.empty())
        text += ": " + actuals;
    const wxString zones = ZoneTimesText(*entry);
    if (!zones.empty())
        text += "\n" + zones;
    if (!entry->notes.empty())
        text += "\n" + entry->notes;
    return text;
}

wxString WeekProgressText(const WeekProgress& progress, double plannedDistance, Unit unit)
{
    wxString text = wxString::Format(_("%d of %d done"), progress.run, progress.planned);
    // plannedDistance is already in the runner's unit, while metresRun still has to be converted.
    // A distance that is not finite is one the paces could not tell.
    if (std::isfinite(plannedDistance) && plannedDistance > 0)
        text +=
            ", " + wxString::Format(_("%.1f of %.1f %s"), progress.metresRun / MetresPerUnit(unit),
                                    plannedDistance, UnitNames()[unit]);
    return text;
}

wxString ThisWeekText(const Plan& plan, const PlanProgress& progress, const wxDateTime& today,
                      const ZonePaces& paces, Unit unit)
{
    const wxDateTime day = today.GetDateOnly();
    for (size_t index = 0; index < plan.weeks.size(); ++index)
    {
        const Week& week = plan.weeks[index];
        // Takes front and back as the week's first and last day, so the trainings must be in date
        // order. Times of day are cut off, so a training later today still counts as today.
        if (week.trainings.empty() || week.trainings.front().date.GetDateOnly().IsLaterThan(day) ||
            week.trainings.back().date.GetDateOnly().IsEarlierThan(day))
            continue;
        // `index` is a position in `plan`, so `progress` must have been built from a plan with the
        // same weeks.
        return wxString::Format(
            _("This week: %s"),
            WeekProgressText(progress.ProgressOf(index), week.GetDistance(paces, unit).mean, unit));
    }
    return wxString();
}
