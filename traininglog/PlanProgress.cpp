#include "traininglog/PlanProgress.h"

#include "model/TrainingUid.h"

PlanProgress::PlanProgress(const Plan& shown, const std::vector<LogEntry>& entries,
                           const wxDateTime& day, const wxDateTime& started)
    : plan(shown), today(day.GetDateOnly()),
      startedOn(started.IsValid() ? started.GetDateOnly() : wxDateTime())
{
    // Without entries no training is logged: the identifiers are not needed.
    const std::map<const Training*, wxString> uids =
        entries.empty() ? std::map<const Training*, wxString>() : TrainingUids(plan);
    std::map<wxString, const Training*> planned;
    for (const auto& [training, uid] : uids)
        planned[uid] = training;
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

    // A training is compared with `today` (a midnight) as it is, without asking the time zone
    // for each: one earlier than today's midnight is past.
    weeks.resize(plan.weeks.size());
    std::vector<std::pair<wxDateTime, wxDateTime>> spans(plan.weeks.size());
    for (size_t w = 0; w < plan.weeks.size(); ++w)
    {
        auto& [first, last] = spans[w];
        for (const Training& training : plan.weeks[w].trainings)
        {
            if (!first.IsValid() || training.date.IsEarlierThan(first))
                first = training.date;
            if (!last.IsValid() || training.date.IsLaterThan(last))
                last = training.date;
            if (training.type == 0)
                continue;
            const auto uid = uids.find(&training);
            const auto logged = uid == uids.end() ? byUid.end() : byUid.find(uid->second);
            Found found;
            found.entry = logged == byUid.end() ? nullptr : &logged->second;
            found.outcome = OutcomeOfEntry(found.entry, training);
            byTraining[&training] = found;
            if (found.outcome == Outcome::BeforeStart)
                continue;
            ++weeks[w].planned;
            weeks[w].run += found.outcome == Outcome::Done || found.outcome == Outcome::Partly;
        }
    }
    // A plan made from a moment in the day has its trainings at that time: a week's span is
    // its calendar days.
    for (auto& [first, last] : spans)
        if (first.IsValid())
        {
            first = first.GetDateOnly();
            last = last.GetDateOnly();
        }
    for (const LogEntry& entry : entries)
    {
        if (!entry.day.IsValid() || entry.status == LogStatus::Skipped)
            continue;
        for (size_t w = 0; w < spans.size(); ++w)
            if (spans[w].first.IsValid() && entry.day.IsBetween(spans[w].first, spans[w].second))
            {
                weeks[w].metresRun += entry.distanceMetres;
                break;
            }
    }
}

Outcome PlanProgress::OutcomeOfEntry(const LogEntry* entry, const Training& training) const
{
    if (entry)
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
    if (startedOn.IsValid() && training.date.IsEarlierThan(startedOn))
        return Outcome::BeforeStart;
    return training.date.IsEarlierThan(today) ? Outcome::Missed : Outcome::Upcoming;
}

const LogEntry* PlanProgress::EntryOf(const Week& week, const Training& training) const
{
    if (training.type == 0)
        return nullptr;
    const auto known = byTraining.find(&training);
    if (known != byTraining.end())
        return known->second.entry;
    // A training asked for by a copy of the plan: found by its identity.
    const auto found = byUid.find(TrainingUid(plan, week, training));
    return found == byUid.end() ? nullptr : &found->second;
}

Outcome PlanProgress::OutcomeOf(const Week& week, const Training& training) const
{
    const auto known = byTraining.find(&training);
    if (known != byTraining.end())
        return known->second.outcome;
    return OutcomeOfEntry(EntryOf(week, training), training);
}

WeekProgress PlanProgress::ProgressOf(size_t index) const
{
    return index < weeks.size() ? weeks[index] : WeekProgress();
}
