/*
 * Looks up a logged run by its id, finds the training it was planned as, and shows both in a new
 * page; an unknown id opens nothing.
 */
#include "app/RunPages.h"

#include "model/TrainingUid.h"
#include "user/RunnerData.h"
#include "user/RunnerPlan.h"
#include "user/RunnerLog.h"
#include "views/RunPage.h"

void OpenRunPage(wxWindow* parent, const RunnerData& data, const RunnerPlan& runnerPlan,
                 const RunnerLog& log, long long id, const RunCommands& commands)
{
    const std::optional<LogEntry> entry = log.Get().EntryWithId(id);
    if (!entry)
        return;
    // Stays null without a plan, for a run with no planned uid, or when no training in the current
    // plan has that uid; the page opens all the same.
    const Training* planned = nullptr;
    if (const Plan* plan = runnerPlan.GetPlan(); plan && !entry->plannedUid.empty())
        for (const auto& [training, uid] : TrainingUids(*plan))
            if (uid == entry->plannedUid)
                planned = training;
    auto* page = new RunPage(parent, *entry, log.Get().Samples(id), planned,
                             data.GetZoneGuide(entry->day),
                             data.GetUser().unit, commands);
    page->CentreOnParent();
    page->Show();
    page->Raise();
}
