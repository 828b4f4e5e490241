/*
 * Turns the trainings of a span of days into named workout files and finds the folders on mounted
 * watches that can take them. WorkoutsToSend makes the list, LeaveOutRunTrainings can thin it, and
 * WriteWorkouts encodes what remains and writes it to a folder. The list holds pointers into the
 * plan, so the plan must stay alive and its trainings in place until the files are written.
 * RemovableMountRoots supplies roots that FindWatchFolders can search.
 */
#include "workouts/WorkoutExport.h"

#include "model/AtomicFile.h"
#include "model/TrainingType.h"
#include "workouts/WorkoutFile.h"

#include <algorithm>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <set>

namespace
{
// Our training names make harmless file names; a translation with a slash or a control
// character must not make a path.
wxString SafeFileName(const wxString& name)
{
    wxString safe;
    for (const wxUniChar character : name)
        safe +=
            character == '/' || character == '\\' || character < 0x20 ? wxUniChar('-') : character;
    return safe;
}

// The entry of `folder` whose name is `name` in any case, or empty.
wxString EntryNamed(const wxString& folder, const wxString& name)
{
    // Only directories are looked at, and the first match wins. The path returned keeps the case
    // found on the volume, which a case-sensitive file system needs. A folder that can't be opened
    // gives empty too, just like no match.
    wxDir dir(folder);
    wxString entry;
    if (!dir.IsOpened())
        return wxString();
    for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_DIRS); more;
         more = dir.GetNext(&entry))
        if (entry.CmpNoCase(name) == 0)
            return folder + "/" + entry;
    return wxString();
}
} // namespace

std::vector<WorkoutToSend> WorkoutsToSend(const Plan& plan, const wxDateTime& first,
                                          const wxDateTime& last)
{
    std::vector<WorkoutToSend> workouts;
    std::set<wxString> names;
    // Times of day are dropped on both bounds and on each training, so a training late on the last
    // day still counts.
    const wxDateTime from = first.GetDateOnly();
    const wxDateTime to = last.GetDateOnly();
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
        {
            const wxDateTime day = training.date.GetDateOnly();
            // The type must be checked before it is used as an index into TrainingTypes() below.
            if (training.type == 0 || !IsTrainingType(training.type) || day.IsEarlierThan(from) ||
                day.IsLaterThan(to))
                continue;
            const wxString stem =
                SafeFileName(wxString::Format("%s %s %d", day.FormatISODate(),
                                              TrainingTypes()[training.type].name, training.level));
            wxString name = stem + ".fit";
            // Three trainings with the same stem get "stem.fit", "stem (2).fit" and "stem
            // (3).fit". Names must differ within a list, as a later file would replace an earlier
            // one and the serial number comes from the name.
            for (int number = 2; names.count(name); ++number)
                name = wxString::Format("%s (%d).fit", stem, number);
            names.insert(name);
            workouts.push_back({&training, name});
        }
    return workouts;
}

int LeaveOutRunTrainings(std::vector<WorkoutToSend>& workouts, const Plan& plan,
                         const PlanProgress& progress)
{
    const auto run = [&](const WorkoutToSend& workout)
    {
        const Week* week = plan.WeekOf(*workout.training);
        // A training whose week the plan can't find has no outcome to look up, so it stays in the
        // list.
        if (!week)
            return false;
        const Outcome outcome = progress.OutcomeOf(*week, *workout.training);
        return outcome == Outcome::Done || outcome == Outcome::Partly;
    };
    const auto kept = std::remove_if(workouts.begin(), workouts.end(), run);
    // Counted before the erase, which invalidates `kept`. The remaining workouts keep their order
    // and their names, so a "(2)" can stay without its first.
    const int leftOut = static_cast<int>(workouts.end() - kept);
    workouts.erase(kept, workouts.end());
    return leftOut;
}

SendResult WriteWorkouts(const std::vector<WorkoutToSend>& workouts, const ZoneGuide& guide,
                         Unit unit, TargetKind kind, const wxString& folder, std::int64_t created)
{
    SendResult result;
    for (const WorkoutToSend& workout : workouts)
    {
        const std::string bytes =
            WorkoutFile(WorkoutOf(*workout.training, guide, unit, kind), created,
                        WorkoutSerial(workout.fileName));
        if (bytes.empty())
        {
            // A workout our encoder refused is a fault of ours, not a file to send.
            result.error = wxString::Format(_("The workout file %s could not be made."),
                                            workout.fileName);
            wxLogError("%s", result.error);
            return result;
        }
        // The first failure ends the export: `written` then counts the files already in the
        // folder, and they are left there.
        if (!WriteChosenFileAtomically(folder + "/" + workout.fileName, bytes, result.error))
            return result;
        ++result.written;
    }
    return result;
}

wxArrayString FindWatchFolders(const wxArrayString& mountRoots)
{
    // A volume we may not read is no watch of ours: nothing to tell the runner.
    wxLogNull quiet;
    wxArrayString folders;
    for (wxString root : mountRoots)
    {
        // "/media//" becomes "/media", so paths built from it compare equal below; the length
        // check keeps a bare "/" whole.
        while (root.length() > 1 && root.EndsWith("/"))
            root.RemoveLast();
        if (!wxDirExists(root))
            continue;
        wxDir dir(root);
        if (!dir.IsOpened())
            continue;
        wxString volume;
        for (bool more = dir.GetFirst(&volume, wxEmptyString, wxDIR_DIRS); more;
             more = dir.GetNext(&volume))
        {
            const wxString maker = EntryNamed(root + "/" + volume, "GARMIN");
            const wxString newFiles = maker.empty() ? wxString() : EntryNamed(maker, "NewFiles");
            // A root given twice would yield the same path again; it is listed once.
            if (!newFiles.empty() && folders.Index(newFiles) == wxNOT_FOUND)
                folders.Add(newFiles);
        }
    }
    return folders;
}

wxArrayString RemovableMountRoots()
{
    const wxString user = wxGetUserId();
    wxArrayString roots;
    // The search goes just one level below a root, so "/media" alone would miss volumes mounted
    // under "/media/<user>".
    roots.Add("/media/" + user);
    roots.Add("/run/media/" + user);
    roots.Add("/media");
    return roots;
}
