/*
 * Writes the plan's trainings as workout files into a folder, such as that of a watch plugged in.
 * Send proposes dates, target kind and folder, lets the runner change them, leaves out trainings
 * already logged as done, writes the rest and reports the outcome. The folder chosen is remembered
 * in lastFolder and proposed again when no watch is found.
 */
#include "app/WorkoutCommands.h"

#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"
#include "workouts/WorkoutExport.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <algorithm>

// The mount roots are kept as a function and asked for at each Send, so a watch plugged in later
// is found. The frame is likewise fetched only when a dialog needs it.
WorkoutCommands::WorkoutCommands(std::function<wxWindow*()> frameWindow,
                                 std::function<void(const wxString& status)> statusShower)
    : mountRoots(RemovableMountRoots), frame(std::move(frameWindow)),
      showStatus(std::move(statusShower))
{
}

// When askChoice or showResult is set, it takes the place of the dialog or the message box.
void WorkoutCommands::Send(RunnerData& data, const RunnerPlan& runnerPlan)
{
    const Plan* plan = runnerPlan.GetPlan();
    if (!plan || plan->weeks.empty() || plan->weeks.front().trainings.empty())
        return;
    const ZoneGuide guide = data.GetZoneGuide();
    // The first entry is passed over; one positive pace among the others is enough.
    const bool pacesKnown = std::any_of(guide.maxPaces.begin() + 1, guide.maxPaces.end(),
                                        [](const wxTimeSpan& pace) { return pace.IsPositive(); });

    WorkoutChoice proposed;
    proposed.first = plan->weeks.front().trainings.front().date;
    proposed.last = plan->weeks.back().trainings.back().date;
    // Pace is proposed only when there is no pulse but a pace is known. With neither, the proposal
    // is Pulse.
    proposed.kind = guide.pulse > 0 || !pacesKnown ? TargetKind::Pulse : TargetKind::Pace;
    // A watch plugged in now is where the runner wants the files.
    const wxArrayString watches = FindWatchFolders(mountRoots());
    proposed.folder = !watches.empty()      ? watches.front()
                      : !lastFolder.empty() ? lastFolder
                                            : wxStandardPaths::Get().GetDocumentsDir();

    std::optional<WorkoutChoice> choice;
    if (askChoice)
        choice = askChoice(proposed, pacesKnown);
    else
    {
        SendWorkoutsDialog dialog(frame(), proposed.first, proposed.last, pacesKnown, proposed.kind,
                                  proposed.folder);
        if (dialog.ShowModal() == wxID_OK)
            choice = dialog.GetChoice();
    }
    if (!choice)
        return;
    // Stored only once the choice is confirmed, so a cancelled dialog keeps the earlier folder.
    lastFolder = choice->folder;

    std::vector<WorkoutToSend> workouts = WorkoutsToSend(*plan, choice->first, choice->last);
    const PlanProgress* progress = runnerPlan.GetProgress();
    // Counted before the test for an empty list. If all three trainings of a range are logged as
    // done, nothing is left to write but leftOut is 3, so the runner reads that three were left
    // out, not that the plan has none.
    const int leftOut = progress ? LeaveOutRunTrainings(workouts, *plan, *progress) : 0;
    wxString message;
    bool failed = false;
    if (workouts.empty() && leftOut == 0)
        message = wxString::Format(_("The plan has no trainings from %s to %s."),
                                   choice->first.FormatISODate(), choice->last.FormatISODate());
    else
    {
        const SendResult sent = WriteWorkouts(workouts, guide, data.GetUser().unit, choice->kind,
                                              choice->folder, wxDateTime::Now().GetTicks());
        failed = !sent.error.empty();
        message = wxString::Format(
            wxPLURAL("%d workout written to %s.", "%d workouts written to %s.", sent.written),
            sent.written, choice->folder);
        if (leftOut > 0)
            message += " " + wxString::Format(wxPLURAL("%d training logged as done was left out.",
                                                       "%d trainings logged as done were left out.",
                                                       leftOut),
                                              leftOut);
        if (failed)
            message = sent.error + "\n" + message;
    }
    // The status bar has room for one line. After a failure the error stands before the line
    // break, so the bar shows the count written and the full message carries the error.
    showStatus(message.AfterLast('\n'));
    if (showResult)
        showResult(message, failed);
    else
        wxMessageBox(message, _("Send workouts to watch"),
                     wxOK | (failed ? wxICON_ERROR : wxICON_INFORMATION), frame());
}
