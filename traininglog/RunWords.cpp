/*
 * Puts a logged run into words: one summary sentence for the whole run and a short text for each
 * split. Both draw on ChartSteps, so the pace range in the summary comes from the same splits the
 * steps read out. Figures stored in the log entry win over those worked out from the samples, and
 * a part with no data drops out of the sentence. Nothing is kept between calls.
 */
#include "traininglog/RunWords.h"

#include "model/Converter.h"
#include "model/Pace.h"
#include "traininglog/RunList.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

namespace
{
// A split this much shorter than a whole one is the rest of the way, not a split of its
// own pace: left out of the pace range.
constexpr double WholeSplitShare = 0.9;

// Scales the pace to one unit and keeps what FormatPace writes before the first space: 1500 s over
// 5000 m gives 300 s a kilometre, "5:00". Divides by `metres`, so callers check it first or pass
// 1.
wxString PaceOnly(double seconds, double metres, Unit unit)
{
    return FormatPace(wxTimeSpan::Seconds(std::lround(seconds / metres * MetresPerUnit(unit))),
                      unit)
        .BeforeFirst(' ');
}

wxString SplitName(Unit unit)
{
    return unit == Miles ? _("mile") : _("km");
}
} // namespace

std::vector<Split> ChartSteps(const RunSamples& run, Unit unit)
{
    return SplitsOf(run, MetresPerUnit(unit));
}

wxString ClockTimeText(const wxDateTime& started, double seconds)
{
    if (!started.IsValid())
        return wxString();
    // Rounds before the seconds are cut off: 59.6 s after 07:12:00 reads 07:13. Format without a
    // zone writes local time.
    return (started + wxTimeSpan::Seconds(std::lround(seconds))).Format("%H:%M");
}

wxString SplitStepText(const Split& split, Unit unit)
{
    const double whole = MetresPerUnit(unit);
    wxString name = wxString::Format("%s %d", SplitName(unit), split.number);
    if (split.metres < whole * WholeSplitShare)
        name += " " + wxString::Format(_("(%.2f %s)"), split.metres / whole,
                                       unit == Miles ? _("miles") : _("km"));
    wxString text = name + ": ";
    // A split can hold distance but no moving time, and that has no pace.
    text += split.metres > 0 && split.seconds > 0 ? PaceOnly(split.seconds, split.metres, unit)
                                                  : _("no pace");
    if (split.averagePulse > 0)
        text += ", " + wxString::Format(_("pulse %d"), split.averagePulse);
    // Net height, not the climb alone: 12 m up and 5 m down read "+7 m". The sign is written here,
    // so HeightText gets the absolute value.
    const double climbed = split.climb.ascent - split.climb.descent;
    text += ", " + wxString(climbed < 0 ? "-" : "+") + HeightText(std::fabs(climbed), unit);
    return text;
}

wxString RunChartSummary(const LogEntry& entry, const RunSamples& run, Unit unit)
{
    std::vector<wxString> parts;
    // Without a logged distance the last sample stands for the whole run; if it lacks one, the
    // distance counts as unknown.
    const double metres = entry.distanceMetres > 0 ? entry.distanceMetres
                          : run.samples.empty() || !std::isfinite(run.samples.back().metres)
                              ? 0
                              : run.samples.back().metres;
    const double seconds = entry.durationSeconds > 0 ? entry.durationSeconds
                           : run.samples.empty()     ? 0
                                                     : run.samples.back().seconds;
    wxString what;
    if (metres > 0)
        what = wxString::Format("%.2f %s", metres / MetresPerUnit(unit),
                                unit == Miles ? _("miles") : _("km"));
    if (seconds > 0)
        what = what.empty() ? RunTimeText(seconds)
                            : wxString::Format(_("%s in %s"), what, RunTimeText(seconds));
    if (entry.started.IsValid())
        what += (what.empty() ? wxString() : wxString(", ")) +
                wxString::Format(_("started at %s"), ClockTimeText(entry.started, 0));
    if (!what.empty())
        parts.push_back(what);

    // The pace range of the whole splits: what a runner holds a kilometre long, not a
    // moment's surge.
    double fastest = 0, slowest = 0;
    for (const Split& split : ChartSteps(run, unit))
    {
        if (split.metres < MetresPerUnit(unit) * WholeSplitShare || !(split.seconds > 0))
            continue;
        const double pace = split.seconds / split.metres;
        fastest = fastest == 0 ? pace : std::min(fastest, pace);
        slowest = std::max(slowest, pace);
    }
    if (fastest > 0)
    {
        // The 60 seconds are a dummy: only the unit after the space is used.
        const wxString unitName = FormatPace(wxTimeSpan::Seconds(60), unit).AfterFirst(' ');
        // These paces are already seconds per metre, hence a distance of 1.
        const wxString low = PaceOnly(fastest, 1, unit);
        const wxString high = PaceOnly(slowest, 1, unit);
        // Compares the written texts, so paces that differ by less than a second read as one.
        parts.push_back(low == high
                            ? wxString::Format(_("pace %s %s"), low, unitName)
                            : wxString::Format(_("pace %s to %s %s"), low, high, unitName));
    }
    // The pulse's range without its wildest moments (a strap's spike at the start).
    std::vector<int> pulses;
    for (const RunSample& sample : run.samples)
        if (sample.heartRate > 0)
            pulses.push_back(sample.heartRate);
    if (!pulses.empty())
    {
        std::sort(pulses.begin(), pulses.end());
        // Leaves out a hundredth at each end: of 250 pulses, the entries at 2 and 247 are taken.
        // Below 100 pulses nothing is cut.
        const int low = pulses[pulses.size() / 100];
        const int high = pulses[pulses.size() - 1 - pulses.size() / 100];
        parts.push_back(low == high ? wxString::Format(_("pulse %d"), low)
                                    : wxString::Format(_("pulse %d to %d"), low, high));
    }
    const double climbed = entry.ascentMetres > 0 ? entry.ascentMetres : ClimbOf(run).ascent;
    if (climbed > 0)
        parts.push_back(wxString::Format(_("climbed %s"), HeightText(climbed, unit)));
    wxString summary;
    for (const wxString& part : parts)
        summary += (summary.empty() ? wxString() : wxString("; ")) + part;
    return summary.empty() ? summary : summary + ".";
}
