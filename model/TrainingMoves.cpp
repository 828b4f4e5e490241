/*
 * Moves single trainings of a plan to other days, keeps such moves as text, and words the
 * objections to a move. PlanDays indexes the plan's days and decides how far a training may go;
 * RefusalOfMove and MoveTrainings both ask it, so a move the first allows is one the second
 * applies. MoveTrainings rebuilds the trainings of the weeks in date order and returns the moves
 * it really made. TrainingMovesText and TrainingMovesFromText convert the moves to and from one
 * line. MoveConcern blocks nothing: it reads the plan as it stands before the move and returns
 * advice.
 */
#include "model/TrainingMoves.h"

#include "model/CivilDays.h"
#include "model/IsoDate.h"
#include "model/TrainingType.h"
#include "model/TrainingUid.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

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
        // Rest entries count too, so a rest day is a possible target. emplace keeps the first
        // entry of a day, so two trainings on one day give one Day.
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
        // The race day and whatever follows it are closed. Before it, a training may go to a day
        // of its own week or the next: from week index 3 to a day of 3 or 4, never back to 2.
        if (found == days.end() || key >= raceKey ||
            (found->second.week != week && found->second.week != week + 1))
            return std::nullopt;
        // The plan's own date is returned, not the caller's, so a time of day in `day` does not
        // get into the plan.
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

// Compares addresses, so `training` must be a reference into plan.weeks; a copy of the race would
// not be recognised.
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
    // An id that no training carries, for instance from another plan, is refused like a day too
    // far away.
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
            // The original is copied and the plan left untouched until the refill, because the
            // race check and the ids below need the plan as it was.
            Placed placed{training, all.size()};
            if (training.type != 0 && !IsRace(plan, w, training))
            {
                const wxString uid = TrainingUidOf(planPart, plan.weeks[w], training);
                const auto move = moves.find(uid);
                // Moves with an unknown id, of the race or to an unreachable day are skipped
                // silently; the caller sees this by their absence from the result.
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
    // Days whose last entry moved away get a rest entry. Its order may equal another's after the
    // erase above, which does no harm: it is alone on its day.
    for (const auto& [key, day] : days.days)
        if (held.count(key) == 0)
        {
            Training rest;
            rest.date = day.date;
            rest.templateWeek = plan.weeks[day.week].number;
            all.push_back({rest, all.size()});
        }
    // On a shared day the plan's old order decides: a Tuesday training moved to Thursday comes
    // before Thursday's own, one moved there from Saturday after it. The race stays last, as
    // nothing can move to its day or beyond.
    std::stable_sort(all.begin(), all.end(),
                     [](const Placed& a, const Placed& b)
                     {
                         const long keyA = CalendarDayKey(a.training.date);
                         const long keyB = CalendarDayKey(b.training.date);
                         return keyA != keyB ? keyA < keyB : a.order < b.order;
                     });
    for (Week& week : plan.weeks)
        week.trainings.clear();
    // The week is looked up by date, so a training moved into the next week is stored there. `at`
    // throws for a date that is not among the plan's days.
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
        // "=" and ";" separate the fields, so an id containing either could not be read back.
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
    // A plan has some 130 trainings; settings another program wrote may name millions of
    // moves (20 MB took seconds at every start), so only as many as plans can have are read.
    constexpr size_t MostMoves = 1000;
    constexpr size_t LongestMove = 96;
    // Beyond 96000 characters the text is cut, and BeforeLast drops the final piece, which the cut
    // may have left with half a date.
    const wxString read = text.length() <= MostMoves * LongestMove
                              ? text
                              : text.Left(MostMoves * LongestMove).BeforeLast(';');
    wxStringTokenizer parts(read, ";");
    while (parts.HasMoreTokens() && moves.size() < MostMoves)
    {
        const wxString part = parts.GetNextToken();
        const wxString uid = part.BeforeFirst('=');
        wxDateTime day;
        // `uid == part` means there was no "=". One bad piece is skipped and the rest still read;
        // for a repeated id the last date wins.
        if (uid.empty() || uid == part || !day.ParseISODate(part.AfterFirst('=')))
            continue;
        moves[uid] = day;
    }
    return moves;
}

namespace
{
// The hardest effort class of the trainings on `day` other than those `left` (-1 for none).
int HardestOnBut(const Plan& plan, const wxDateTime& day, const std::set<const Training*>& left)
{
    int hardest = -1;
    for (const Training* training : plan.GetTrainingsOn(day))
        if (training->type != 0 && IsTrainingType(training->type) && left.count(training) == 0)
            hardest = std::max(hardest, EffortClass(training->type));
    return hardest;
}

int WeekHolding(const Plan& plan, const wxDateTime& day)
{
    const wxDateTime date = day.GetDateOnly();
    for (size_t w = 0; w < plan.weeks.size(); ++w)
    {
        const Week& week = plan.weeks[w];
        // Takes the first and last entries as the week's bounds, so the trainings must be in date
        // order.
        if (!week.trainings.empty() && !date.IsEarlierThan(week.trainings.front().date.GetDateOnly()) &&
            !date.IsLaterThan(week.trainings.back().date.GetDateOnly()))
            return static_cast<int>(w);
    }
    return -1;
}

bool IsTaperOrRace(const Plan& plan, int week)
{
    // The last week counts whatever its phase; the -1 of a day outside the plan gives false.
    return week >= 0 && (plan.weeks[static_cast<size_t>(week)].phase == Taper ||
                         week + 1 == static_cast<int>(plan.weeks.size()));
}
} // namespace

wxString MoveConcern(const Plan& plan, const Training& moving, const wxDateTime& to,
                     const Training* swapped)
{
    if (!IsTrainingType(moving.type) || moving.type == 0)
        return wxString();
    const wxString name = TrainingTypes()[moving.type].name;
    // moving.date must still be the old day: `from` and `into` are compared to see whether the
    // training changes weeks.
    const int from = WeekHolding(plan, moving.date);
    const int into = WeekHolding(plan, to);
    if (from < 0 || into < 0)
        return wxString();
    // Matched by address, so both must point at the plan's own trainings. They leave their present
    // days and must not count against the move.
    std::set<const Training*> left{&moving};
    if (swapped)
        left.insert(swapped);
    wxArrayString reasons;
    const Week& week = plan.weeks[static_cast<size_t>(into)];
    if (IsTaperOrRace(plan, into) && !IsTaperOrRace(plan, from))
        reasons.Add(wxString::Format(_("%s stands in the taper now: the last weeks before the "
                                       "race are lighter on purpose, so that you start rested."),
                                     name));
    else if (week.recovery && !plan.weeks[static_cast<size_t>(from)].recovery)
        reasons.Add(wxString::Format(_("%s stands in week %d now, a recovery week: it is lighter "
                                       "on purpose, so that the weeks before it can work."),
                                     name, week.number));
    if (IsLongRunType(moving.type) && into != from)
    {
        // Starts at 1 for the moving run itself. A target week with one long run gives 2 and a
        // warning, unless that run is the one swapped out.
        int longRuns = 1;
        for (const Training& training : week.trainings)
            longRuns += IsLongRunType(training.type) && left.count(&training) == 0;
        if (longRuns > 1)
            reasons.Add(wxString::Format(_("Week %d holds %d long runs now: one a week is what "
                                           "the body takes in."),
                                         week.number, longRuns));
    }
    const int effort = EffortClass(moving.type);
    const int there = HardestOnBut(plan, to, left);
    if (effort >= 1 && there >= 1)
        reasons.Add(_("That day holds two quality trainings now."));
    else
        for (const int step : {-1, +1})
        {
            // A date span steps by calendar day, so a daylight-saving change cannot shift the
            // result to another date.
            const wxDateTime other = to + wxDateSpan::Days(step);
            const int neighbour = HardestOnBut(plan, other, left);
            // One of the two must be class 2 and the other at least 1: 2 beside 1 is reported, 1
            // beside 1 is not.
            if ((effort == 2 && neighbour >= 1) || (effort >= 1 && neighbour == 2))
            {
                reasons.Add(wxString::Format(
                    _("%s and %s are hard days next to each other now (a long run counts "
                      "as hard): an easy day between them helps you recover."),
                    wxDateTime::GetWeekDayName(std::min(other, to).GetWeekDay()),
                    wxDateTime::GetWeekDayName(std::max(other, to).GetWeekDay())));
                // One neighbour is enough; the day before is tried first.
                break;
            }
        }
    wxString text;
    for (const wxString& reason : reasons)
        text << (text.empty() ? "" : " ") << reason;
    return text;
}
