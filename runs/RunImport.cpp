#include "runs/RunImport.h"

#include "model/TrainingUid.h"
#include "platform/RegularFile.h"
#include "model/TrainingType.h"
#include "runs/RunSamplesOf.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunMeasures.h"
#include "platform/ContentHash.h"
#include "runs/FitActivity.h"
#include "runs/RunZones.h"
#include "runs/TrackRepair.h"
#include "runs/XmlTracks.h"
#include "traininglog/PlannedRun.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace
{
std::vector<Activity> Repaired(std::vector<Activity> activities)
{
    for (Activity& activity : activities)
        RepairTrack(activity);
    return activities;
}

std::vector<Activity> ReadAnyActivityFile(const std::string& bytes, const wxString& name,
                                          wxString& error, wxString* brokenParts,
                                          bool& nothingRun)
{
    const bool fitHeader = bytes.size() >= 12 && std::memcmp(bytes.data() + 8, ".FIT", 4) == 0;
    const wxString extension = wxFileName(name).GetExt().Lower();
    if (fitHeader || extension == "fit")
        return ReadFitActivities(bytes, error, brokenParts);
    if (extension == "gpx" || extension == "tcx")
    {
        const TrackReading reading = extension == "gpx" ? ReadGpx(bytes) : ReadTcx(bytes);
        error = reading.error;
        nothingRun = reading.noTrack;
        return reading.activities;
    }
    // Another name: whichever reader takes it.
    TrackReading reading = ReadGpx(bytes);
    if (reading.error.empty() || reading.noTrack)
    {
        error = reading.error;
        nothingRun = reading.noTrack;
        return reading.activities;
    }
    reading = ReadTcx(bytes);
    if (reading.error.empty())
        return reading.activities;
    error = _("not a FIT, GPX or TCX file");
    return {};
}
} // namespace

std::vector<Activity> ReadActivityFile(const std::string& bytes, const wxString& name,
                                       wxString& error, wxString* brokenParts, bool* nothingRun)
{
    bool nothing = false;
    std::vector<Activity> activities =
        Repaired(ReadAnyActivityFile(bytes, name, error, brokenParts, nothing));
    if (nothingRun)
        *nothingRun = nothing;
    return activities;
}

RunImporter::RunImporter(TrainingLog& runnerLog, const wxString& runner, const Plan* shownPlan,
                         const ZoneGuide& zoneGuide, Unit displayUnit, ZoneHistory zoneHistory)
    : log(runnerLog), user(runner), plan(shownPlan), guide(zoneGuide), unit(displayUnit),
      history(std::move(zoneHistory))
{
}

ReadActivities ReadActivitiesOfBytes(const std::string& bytes, const wxString& name)
{
    ReadActivities file;
    file.name = name;
    file.hash = ContentHash(bytes);
    file.activities =
        ReadActivityFile(bytes, name, file.error, &file.brokenParts, &file.nothingRun);
    return file;
}

ReadActivities ReadActivitiesOfFile(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName();
    // A file that fails here returns with an empty hash, which makes Import skip the duplicate
    // check and report the error.
    const RegularFileRead read = ReadRegularFile(path, RunImporter::MostBytes);
    if (!read.error.empty())
    {
        ReadActivities file;
        file.name = name;
        file.error = read.error;
        return file;
    }
    return ReadActivitiesOfBytes(read.bytes, name);
}

ImportResult RunImporter::ImportFile(const wxString& path)
{
    return Import(ReadActivitiesOfFile(path));
}

ImportResult RunImporter::ImportBytes(const std::string& bytes, const wxString& name)
{
    return Import(ReadActivitiesOfBytes(bytes, name));
}

namespace
{
// What the log keeps of a run besides its totals: its samples, their fastest stretches and
// the height climbed (as the watch counted it, where the file says).
void KeepSamples(LogEntry& entry, const Activity& activity,
                 std::shared_ptr<RunSamples> samples = nullptr)
{
    if (!samples)
        samples = std::make_shared<RunSamples>(SamplesOf(activity));
    entry.bestEfforts = BestEffortsOf(*samples);
    entry.ascentMetres =
        std::round(activity.ascentMetres ? *activity.ascentMetres : ClimbOf(*samples).ascent);
    entry.samples = std::move(samples);
}
} // namespace

ImportResult RunImporter::Import(const ReadActivities& file)
{
    ImportResult result;
    // A file that cannot be read has no content to know again.
    // A file imported before is read again only to keep the samples an older version left
    // out.
    if (!file.hash.empty() && log.HasSourceHash(file.hash) && !log.HasRunsWithoutSamples(file.hash))
    {
        result.kind = ImportResult::Kind::Duplicate;
        result.detail = _("imported before");
        return result;
    }
    if (!file.error.empty())
    {
        if (file.nothingRun)
            result.kind = ImportResult::Kind::NotARun;
        result.detail = file.error;
        return result;
    }
    const RunChoice choice = ChooseRuns(file.activities, wxDateTime::Now().GetTicks());
    const wxString& name = file.name;
    const wxString& hash = file.hash;
    std::vector<LogEntry> entries;
    // What each run became, for the report.
    wxArrayString became;
    // The runner's records so far, by distance, to say which a run of this file beats.
    std::map<int, double> fastest;
    for (const PersonalRecord& record : log.Records(user))
        fastest[record.effort.key] = record.effort.seconds;
    wxArrayString records;
    int duplicates = 0;
    const int others = choice.otherSports;
    for (const Activity& activity : choice.runs)
    {
        const wxDateTime day = LocalDayOf(activity);
        const std::vector<LogEntry> logged = log.Entries(user, day, day);
        // The same run from another file (the watch's FIT and its app's GPX): started within
        // a minute of one logged.
        const auto seen =
            std::find_if(logged.begin(), logged.end(),
                         [&](const LogEntry& entry) {
                             return entry.started.IsValid() &&
                                    std::llabs(entry.started.GetTicks() - activity.start) <= 60;
                         });
        if (seen != logged.end())
        {
            if (seen->hasSamples)
            {
                ++duplicates;
                continue;
            }
            // Logged by an older version without its samples: they are kept now, the entry
            // stays as it is.
            LogEntry completed = *seen;
            KeepSamples(completed, activity);
            entries.push_back(completed);
            became.Add(wxString::Format(_("the samples of the run of %s, imported before"),
                                        day.FormatISODate()));
            continue;
        }
        // The zones the runner had on the day, not those of the day the file came in.
        const ZoneGuide zonesOfDay = ZonesOn(history, guide, unit, day);
        LogEntry entry;
        entry.user = user;
        entry.day = day;
        entry.status = LogStatus::Extra;
        // The planned training of the day the run fits best, unless a run was imported for it.
        const Week* bestWeek = nullptr;
        const Training* best = nullptr;
        double bestGap = 0;
        double bestSeconds = 0;
        if (plan)
            for (const Training* training : plan->GetTrainingsOn(day))
            {
                const Week* week = plan->WeekOf(*training);
                if (training->type == 0 || !week)
                    continue;
                const LogEntry planned = PlannedRun(*plan, *week, *training, zonesOfDay, unit);
                const bool takenByImport =
                    std::any_of(logged.begin(), logged.end(),
                                [&](const LogEntry& other) {
                                    return other.plannedUid == planned.plannedUid &&
                                           other.started.IsValid();
                                }) ||
                    std::any_of(entries.begin(), entries.end(),
                                [&](const LogEntry& other)
                                { return other.plannedUid == planned.plannedUid; });
                if (takenByImport)
                    continue;
                const double gap = std::fabs(planned.durationSeconds - activity.timerSeconds);
                if (!best || gap < bestGap)
                {
                    best = training;
                    bestWeek = week;
                    bestGap = gap;
                    bestSeconds = planned.durationSeconds;
                }
            }
        const wxString dayText = day.FormatISODate();
        if (best)
        {
            // Less than two thirds of the planned time is a training cut short.
            constexpr double DoneShare = 2.0 / 3;
            const bool partly = activity.timerSeconds < DoneShare * bestSeconds;
            became.Add(wxString::Format(partly ? _("%s of %s partly done") : _("%s of %s done"),
                                        TrainingTypes()[best->type].name, dayText));
            entry.plannedUid = TrainingUid(*plan, *bestWeek, *best);
            entry.status = partly ? LogStatus::Partly : LogStatus::Done;
            // A training the runner marked by hand takes the run's actuals, keeping the notes.
            for (const LogEntry& typed : logged)
                if (typed.plannedUid == entry.plannedUid)
                {
                    entry.id = typed.id;
                    entry.notes = typed.notes;
                    entry.effort = typed.effort;
                }
        }
        else
            became.Add(wxString::Format(_("an extra run on %s"), dayText));
        // The watch says nothing of how hard it felt: its pulse against the threshold does,
        // until the runner says otherwise.
        if (entry.effort <= 0)
            entry.effort = EffortOfPulse(activity.averagePulse, zonesOfDay.pulse);
        entry.durationSeconds = static_cast<int>(std::lround(activity.timerSeconds));
        entry.distanceMetres = std::round(activity.distanceMetres);
        entry.averagePulse = activity.averagePulse;
        entry.maximumPulse = activity.maximumPulse;
        entry.source = name;
        entry.sourceHash = hash;
        entry.started = wxDateTime(static_cast<time_t>(activity.start));
        auto samples = std::make_shared<RunSamples>(SamplesOf(activity));
        const RunZones zones = ZonesOfRun(activity, *samples, zonesOfDay, unit);
        entry.movingSeconds = zones.movingSeconds;
        entry.pulseZoneSeconds = zones.pulseSeconds;
        entry.paceZoneSeconds = zones.paceSeconds;
        KeepSamples(entry, activity, std::move(samples));
        for (const BestEffort& effort : entry.bestEfforts)
        {
            const auto known = fastest.find(effort.key);
            // A first run over a distance sets its mark but is no record broken; a record
            // is broken by a whole second, as it is shown, not by the noise below it.
            if (known != fastest.end() &&
                std::lround(effort.seconds) < std::lround(known->second))
                records.Add(wxString::Format(_("new record: %s in %s"),
                                             RecordName(effort.key),
                                             RecordTimeText(effort.seconds)));
            if (known == fastest.end() || effort.seconds < known->second)
                fastest[effort.key] = effort.seconds;
        }
        entries.push_back(entry);
    }
    wxString leftOut;
    for (const wxString& reason : choice.leftOut)
        leftOut += (leftOut.empty() ? "" : "; ") + reason;
    if (entries.empty())
    {
        result.kind = duplicates > 0 ? ImportResult::Kind::Duplicate : ImportResult::Kind::NotARun;
        result.detail = duplicates > 0         ? _("the same run was imported from another file")
                        : !leftOut.empty()     ? wxString::Format(_("no run in it: %s"), leftOut)
                        : others > 0           ? _("no run in it (another sport)")
                                               : _("no activity in it");
        return result;
    }
    if (!log.Write(entries))
    {
        result.kind = log.DiskWasFull() ? ImportResult::Kind::LogFull : ImportResult::Kind::Unreadable;
        result.detail = log.DiskWasFull()
                            ? wxString::Format(_("the disk holding the training log %s is full"),
                                               log.Path())
                            : wxString::Format(_("the training log %s cannot be written"),
                                               log.Path());
        return result;
    }
    // Runs another program imported from the same file a moment before are in the log once,
    // by their identity: this import left them out.
    wxArrayString written;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id != 0)
            written.Add(became[i]);
        else
            ++duplicates;
    if (written.empty())
    {
        result.kind = ImportResult::Kind::Duplicate;
        result.detail = _("imported before");
        return result;
    }
    result.kind = ImportResult::Kind::Imported;
    result.runs = static_cast<int>(written.size());
    for (const wxString& run : written)
        result.detail += (result.detail.empty() ? "" : "; ") + run;
    for (const wxString& record : records)
        result.detail += "; " + record;
    result.newRecords = static_cast<int>(records.size());
    if (duplicates > 0)
        result.detail += "; " + wxString::Format(_("runs imported before: %d"), duplicates);
    if (!leftOut.empty())
        result.detail += "; " + wxString::Format(_("not imported: %s"), leftOut);
    if (!file.brokenParts.empty())
        result.detail += "; " + wxString::Format(_("broken and left out: %s"), file.brokenParts);
    return result;
}
