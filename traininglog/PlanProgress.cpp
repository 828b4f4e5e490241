#include "traininglog/PlanProgress.h"

#include "model/ICalendar.h"

PlanProgress::PlanProgress(const Plan& shown, const std::vector<LogEntry>& entries,
                           const wxDateTime& day)
    : plan(shown), today(day.GetDateOnly()), all(entries)
{
    std::map<wxString, bool> planned;
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            if (training.type != 0)
                planned[TrainingUid(plan, week, training)] = true;
    for (const LogEntry& entry : entries)
    {
        // The latest entry for a training is what counts; an entry for a training this plan
        // does not have is an extra run.
        if (!entry.plannedUid.empty() && planned.count(entry.plannedUid) &&
            entry.status != LogStatus::Extra)
            byUid[entry.plannedUid] = entry;
        else
            extras.push_back(entry);
    }
}

const LogEntry* PlanProgress::EntryOf(const Week& week, const Training& training) const
{
    if (training.type == 0)
        return nullptr;
    const auto found = byUid.find(TrainingUid(plan, week, training));
    return found == byUid.end() ? nullptr : &found->second;
}

Outcome PlanProgress::OutcomeOf(const Week& week, const Training& training) const
{
    if (const LogEntry* entry = EntryOf(week, training))
    {
        switch (entry->status)
        {
        case LogStatus::Done:
        case LogStatus::Extra:
            return Outcome::Done;
        case LogStatus::Partly:
            return Outcome::Partly;
        case LogStatus::Skipped:
            return Outcome::Skipped;
        }
    }
    return training.date.GetDateOnly().IsEarlierThan(today) ? Outcome::Missed : Outcome::Upcoming;
}

WeekProgress PlanProgress::ProgressOf(size_t index) const
{
    WeekProgress progress;
    if (index >= plan.weeks.size())
        return progress;
    const Week& week = plan.weeks[index];
    wxDateTime first;
    wxDateTime last;
    for (const Training& training : week.trainings)
    {
        if (!first.IsValid() || training.date.IsEarlierThan(first))
            first = training.date.GetDateOnly();
        if (!last.IsValid() || training.date.IsLaterThan(last))
            last = training.date.GetDateOnly();
        if (training.type == 0)
            continue;
        ++progress.planned;
        const Outcome outcome = OutcomeOf(week, training);
        progress.run += outcome == Outcome::Done || outcome == Outcome::Partly;
    }
    for (const LogEntry& entry : all)
        if (first.IsValid() && entry.day.IsValid() && entry.day.IsBetween(first, last) &&
            entry.status != LogStatus::Skipped)
            progress.metresRun += entry.distanceMetres;
    return progress;
}
