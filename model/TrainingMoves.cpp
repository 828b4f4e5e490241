#include "model/TrainingMoves.h"

#include "model/CivilDays.h"
#include "model/IsoDate.h"
#include "model/TrainingUid.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
/// The plan's days, each with the date as the plan writes it and the week that holds it,
/// and where a training may go.
class PlanDays
{
public:
    explicit PlanDays(const Plan& plan)
    {
        for (size_t w = 0; w < plan.weeks.size(); ++w)
            for (const Training& training : plan.weeks[w].trainings)
                if (training.date.IsValid())
                    days.emplace(CalendarDayKey(training.date), Day{training.date, w});
        if (!plan.weeks.empty() && !plan.weeks.back().trainings.empty())
            raceKey = CalendarDayKey(plan.weeks.back().trainings.back().date);
    }

    /// The plan's date of `day` when a training of week `week` may go there.
    std::optional<wxDateTime> Reachable(size_t week, const wxDateTime& day) const
    {
        if (!day.IsValid())
            return std::nullopt;
        const long key = CalendarDayKey(day);
        const auto found = days.find(key);
        if (found == days.end() || key >= raceKey ||
            (found->second.week != week && found->second.week != week + 1))
            return std::nullopt;
        return found->second.date;
    }

    struct Day
    {
        wxDateTime date;
        size_t week;
    };
    std::map<long, Day> days;
    long raceKey = 0;
};

bool IsRace(const Plan& plan, size_t week, const Training& training)
{
    return week + 1 == plan.weeks.size() && &training == &plan.weeks.back().trainings.back();
}
} // namespace

std::optional<MoveRefusal> RefusalOfMove(const Plan& plan, const wxString& uid,
                                         const wxDateTime& day)
{
    const wxString planPart = PlanUidPart(plan);
    const PlanDays days(plan);
    for (size_t w = 0; w < plan.weeks.size(); ++w)
        for (const Training& training : plan.weeks[w].trainings)
            if (training.type != 0 && TrainingUidOf(planPart, plan.weeks[w], training) == uid)
            {
                if (IsRace(plan, w, training))
                    return MoveRefusal::Race;
                return days.Reachable(w, day) ? std::nullopt
                                              : std::optional<MoveRefusal>(MoveRefusal::OutOfReach);
            }
    return MoveRefusal::OutOfReach;
}

TrainingMoves MoveTrainings(Plan& plan, const TrainingMoves& moves)
{
    TrainingMoves applied;
    if (moves.empty() || plan.weeks.empty())
        return applied;
    const wxString planPart = PlanUidPart(plan);
    const PlanDays days(plan);
    // Every training with its place in the plan's order, which breaks ties within a day.
    struct Placed
    {
        Training training;
        size_t order;
    };
    std::vector<Placed> all;
    for (size_t w = 0; w < plan.weeks.size(); ++w)
        for (const Training& training : plan.weeks[w].trainings)
        {
            Placed placed{training, all.size()};
            if (training.type != 0 && !IsRace(plan, w, training))
            {
                const wxString uid = TrainingUidOf(planPart, plan.weeks[w], training);
                const auto move = moves.find(uid);
                if (move != moves.end())
                    if (const std::optional<wxDateTime> day = days.Reachable(w, move->second))
                    {
                        placed.training.date = *day;
                        applied[uid] = *day;
                    }
            }
            all.push_back(placed);
        }
    if (applied.empty())
        return applied;

    // A day with a training has no rest entry; a day left with nothing is a rest day.
    std::set<long> trained;
    std::set<long> held;
    for (const Placed& placed : all)
        if (placed.training.type != 0)
            trained.insert(CalendarDayKey(placed.training.date));
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&trained](const Placed& placed)
                             {
                                 return placed.training.type == 0 &&
                                        trained.count(CalendarDayKey(placed.training.date)) > 0;
                             }),
              all.end());
    for (const Placed& placed : all)
        held.insert(CalendarDayKey(placed.training.date));
    for (const auto& [key, day] : days.days)
        if (held.count(key) == 0)
        {
            Training rest;
            rest.date = day.date;
            rest.templateWeek = plan.weeks[day.week].number;
            all.push_back({rest, all.size()});
        }
    std::stable_sort(all.begin(), all.end(),
                     [](const Placed& a, const Placed& b)
                     {
                         const long keyA = CalendarDayKey(a.training.date);
                         const long keyB = CalendarDayKey(b.training.date);
                         return keyA != keyB ? keyA < keyB : a.order < b.order;
                     });
    for (Week& week : plan.weeks)
        week.trainings.clear();
    for (const Placed& placed : all)
        plan.weeks[days.days.at(CalendarDayKey(placed.training.date)).week].trainings.push_back(
            placed.training);
    return applied;
}

wxString TrainingMovesText(const TrainingMoves& moves)
{
    wxString text;
    for (const auto& [uid, day] : moves)
    {
        if (!day.IsValid() || uid.empty() || uid.find_first_of("=;") != wxString::npos)
            continue;
        if (!text.empty())
            text << ';';
        text << uid << '=' << IsoDate(day);
    }
    return text;
}

TrainingMoves TrainingMovesFromText(const wxString& text)
{
    TrainingMoves moves;
    wxStringTokenizer parts(text, ";");
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        const wxString uid = part.BeforeFirst('=');
        wxDateTime day;
        if (uid.empty() || uid == part || !day.ParseISODate(part.AfterFirst('=')))
            continue;
        moves[uid] = day;
    }
    return moves;
}
