/*
 * Builds the callbacks that act on logged runs: delete and undo, show the day, edit, open the
 * page. Delete, show and edit look the run up by its id when called, so an id without a run does
 * nothing there. Outcomes are said through the callback handed in, while failed writes go to the
 * log as errors. The callbacks hold references to the window, data, plan, log and chosen day,
 * which must outlive them.
 */
#include "app/RunEditing.h"

#include "user/RunnerPlan.h"

#include "app/RunPages.h"
#include "model/TrainingType.h"
#include "model/TrainingUid.h"
#include "traininglog/OutcomeText.h"
#include "user/ChosenDay.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "views/LogRunDialog.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <memory>

namespace
{
// The trainings a run may be logged for: the plan's of the run's week, Monday to Sunday,
// named with their day ("Tue 2027-01-12: Tempo Run").
std::vector<TrainingChoice> TrainingsOfTheWeek(const Plan* plan, const wxDateTime& day)
{
    std::vector<TrainingChoice> choices;
    if (!plan)
        return choices;
    for (const auto& [training, uid] : TrainingUids(*plan))
    {
        const wxDateTime date = training->date.GetDateOnly();
        // Week numbers come back every year and a distance alone reaches into the next week, so
        // both are tested. For a run on Tue 2027-01-12, in week 2, Sun 2027-01-10 is two days away
        // but in week 1, and week 2 of 2026 is about a year away. The type is checked before it
        // serves as an index below.
        if (!IsTrainingType(training->type) || training->type == 0 ||
            date.GetWeekOfYear(wxDateTime::Monday_First) !=
                day.GetWeekOfYear(wxDateTime::Monday_First) ||
            std::abs((date - day.GetDateOnly()).GetDays()) > 6)
            continue;
        choices.push_back({uid, wxDateTime::GetWeekDayName(date.GetWeekDay(), wxDateTime::Name_Abbr) +
                                    " " + date.FormatISODate() + ": " +
                                    TrainingTypes()[training->type].name});
    }
    return choices;
}

wxString RunNamed(const LogEntry& entry)
{
    return wxString::Format(_("the run of %s"), entry.day.FormatISODate());
}
} // namespace

RunCommands MakeRunCommands(wxWindow& parent, RunnerData& data, const RunnerPlan& runnerPlan,
                            RunnerLog& log, ChosenDay& chosen,
                            std::function<void(const wxString&)> say)
{
    RunCommands commands;
    commands.remove = [&data, &log, say](long long id)
    {
        // Fetched before the removal, as the message afterwards still names the run and its
        // figures.
        const std::optional<LogEntry> entry = log.Get().EntryWithId(id);
        if (!entry)
            return;
        if (!log.Remove(id))
        {
            wxLogError(_("%s cannot be deleted: the training log cannot be written."),
                       RunNamed(*entry));
            return;
        }
        say(wxString::Format(_("Deleted %s (%s). \"Undo delete\" in the runs list brings it "
                               "back."),
                             RunNamed(*entry), ActualsText(*entry, data.GetUser().unit)));
    };
    commands.undoRemove = [&log, say]
    {
        const LogEntry* removed = log.LastRemoved();
        if (!removed)
            return;
        // Named before the undo, since the pointer comes from the log, whose record of the removal
        // the undo may change.
        const wxString named = RunNamed(*removed);
        if (log.UndoRemove())
            say(wxString::Format(_("Brought back %s."), named));
        else
            wxLogError(_("%s cannot be brought back: the training log cannot be written."),
                       named);
    };
    commands.showDay = [&log, &chosen, say](long long id)
    {
        if (const std::optional<LogEntry> entry = log.Get().EntryWithId(id))
        {
            chosen.Choose(entry->day, 0);
            say(wxString::Format(_("Showing %s."), entry->day.FormatISODate()));
        }
    };
    // The remove command is captured as a copy, because the local commands is gone by the time the
    // form opens.
    commands.edit = [&parent, &data, &runnerPlan, &log, say, remove = commands.remove](long long id)
    {
        const std::optional<LogEntry> entry = log.Get().EntryWithId(id);
        if (!entry)
            return;
        LogRunDialog dialog(&parent, *entry, data.GetUser().unit, _("Edit run"),
                            TrainingsOfTheWeek(runnerPlan.GetPlan(), entry->day), true);
        const int answer = dialog.ShowModal();
        if (answer == wxID_DELETE)
            remove(id);
        else if (answer == wxID_OK)
        {
            // CountsForRecords is the opposite of leftOutOfRecords, so the two differ when the
            // choice is unchanged, and the second write is skipped. A run that counted and is now
            // left out gives false and false, and LeaveOutOfRecords is called with true.
            if (log.Save(dialog.GetEntry()) &&
                (dialog.CountsForRecords() != entry->leftOutOfRecords ||
                 log.LeaveOutOfRecords(id, !dialog.CountsForRecords())))
                say(wxString::Format(_("Saved %s."), RunNamed(*entry)));
            else
                wxLogError(_("%s cannot be saved: the training log cannot be written."),
                           RunNamed(*entry));
        }
    };
    // The page's buttons: all but Open, which the page is.
    const RunCommands forPage = commands;
    commands.open = [&parent, &data, &runnerPlan, &log, forPage](long long id)
    { OpenRunPage(&parent, data, runnerPlan, log, id, forPage); };
    return commands;
}
