#include "model/Plan.h"

#include "data/PlanTexts.h"
#include "model/CommaFields.h"
#include "model/IsoDate.h"
#include "model/LocalFields.h"
#include "model/Trace.h"
#include "model/TrainingType.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

wxDateSpan PlanLength(RaceDistance distance)
{
    switch (distance)
    {
    case Km5:
        return wxDateSpan::Weeks(9);
    case Km10:
        return wxDateSpan::Weeks(12);
    case HalfMarathon:
        return wxDateSpan::Weeks(15);
    case Marathon:
        return wxDateSpan::Weeks(18);
    }
    return wxDateSpan();
}


static_assert(PlanTextDistances == RaceDistanceCount && PlanTextLevels == LevelCount,
              "a plan text for every distance and level");
namespace
{
constexpr unsigned long MaxLevel = 1000;

unsigned long NextGeneration()
{
    static unsigned long last = 0;
    return ++last;
}

// Monday = 0 ... Sunday = 6.
int MondayBasedWeekDay(const wxDateTime& date)
{
    return (date.GetWeekDay() + 6) % 7;
}

// The embedded texts as wxStrings, converted once rather than on every plan.
const wxString& PlanText(RaceDistance distance, Level level)
{
    static const auto texts = []
    {
        std::array<std::array<wxString, LevelCount>, RaceDistanceCount> converted;
        for (int d = 0; d < RaceDistanceCount; ++d)
            for (int l = 0; l < LevelCount; ++l)
                converted[d][l] = wxString::FromAscii(PlanTexts[d][l]);
        return converted;
    }();
    return texts[distance][level];
}

// start + days on the local calendar, keeping the time of day. Plain arithmetic is exact
// except across a daylight-saving change, where the calendar addition (which asks the C
// library for the time zone on every call) takes over.
wxDateTime AddDays(const wxDateTime& start, const LocalFields& startTime, int days)
{
    const wxDateTime date = start + wxTimeSpan::Days(days);
    const LocalFields time = LocalFieldsOf(date);
    if (time.hour == startTime.hour && time.minute == startTime.minute)
        return date;
    return start + wxDateSpan::Days(days);
}

wxString NameOr(const wxString* names, int count, int value)
{
    return value >= 0 && value < count ? names[value] : wxString::Format("%d", value);
}

// The race week of a race before Sunday begins inside the week before. That week's days from
// there on are the race week's; their trainings move to the latest rest day before, latest
// first so the long run keeps its place nearest the weekend, and one with no rest day left
// is handed back to be said rather than dropped.
void KeepBeforeRaceWeek(Week& before, const wxDateTime& raceWeekStart,
                        std::vector<Training>& notKept)
{
    std::vector<Training> kept;
    std::vector<Training> displaced;
    for (Training& training : before.trainings)
    {
        if (training.date < raceWeekStart)
            kept.push_back(std::move(training));
        else if (training.type != 0)
            displaced.push_back(std::move(training));
    }
    // A day is free while every entry on it is a rest; the kept trainings stand in date order.
    const auto freeDay = [&kept](size_t i)
    {
        for (const Training& other : kept)
            if (other.date.IsSameDate(kept[i].date) && other.type != 0)
                return false;
        return true;
    };
    for (auto moving = displaced.rbegin(); moving != displaced.rend(); ++moving)
    {
        size_t i = kept.size();
        while (i > 0 && !freeDay(i - 1))
            --i;
        if (i == 0)
        {
            notKept.push_back(std::move(*moving));
            continue;
        }
        const wxDateTime day = kept[i - 1].date;
        kept[i - 1] = std::move(*moving);
        kept[i - 1].date = day;
    }
    std::reverse(notKept.begin(), notKept.end());
    before.trainings = std::move(kept);
}
} // namespace

Plan::Plan(RaceDistance raceDistance, Level planLevel, const wxDateTime& race,
           const WeekDayOrder& order)
    : distance(raceDistance), level(planLevel), raceDate(race), length(PlanLength(raceDistance)),
      weekDayOrder(ValidWeekDayOrder(order)), generation(NextGeneration())
{
    for (int d = 0; d < 7; ++d)
        wxLogTrace(TraceMask, "plan %d: -> %d", d, this->weekDayOrder[d]);
}

static int RaceWeekLeadDays(const wxDateTime& raceDate)
{
    // Days from the race to the Sunday that ends its week: 0 for a Sunday race.
    const int shift = raceDate.IsValid() ? (7 - raceDate.GetWeekDay()) % 7 : 0;
    // A race on Thursday to Saturday takes the last days of the week before, whose trainings
    // move to its rest days; one on Monday to Wednesday would leave that week too few days,
    // so the weeks before end a week earlier and the race week begins with rest days.
    return shift >= 4 ? 7 - shift : -shift;
}

wxDateTime PlanStartDate(const wxDateTime& raceDate, const wxDateSpan& length)
{
    // The race's weekday N weeks back, then forward to the Sunday and on to the Monday.
    const LocalFields raceTime = LocalFieldsOf(raceDate);
    const int lengthDays = length.GetTotalDays();
    const wxDateTime first = AddDays(raceDate, raceTime, -lengthDays);
    const int daysToSunday = (7 - first.GetWeekDay()) % 7;
    const int earlier = RaceWeekLeadDays(raceDate) > 0 ? 7 : 0;
    return AddDays(raceDate, raceTime, daysToSunday + 1 - lengthDays - earlier);
}

void Plan::Generate(Unit displayUnit)
{
    // A distance or level outside the tables has no text, so the plan has no weeks.
    const bool known = IsRaceDistance(distance) && IsLevel(level);
    GenerateFrom(known ? PlanText(distance, level) : wxString(), displayUnit);
}

void Plan::GenerateFrom(const wxString& planText, Unit displayUnit)
{
    unit = displayUnit;
    weeks.clear();
    if (raceDate.IsValid())
    {
        startDate = PlanStartDate(raceDate, length);
        ParsePlanText(planText);
    }
}

void Plan::ParsePlanText(const wxString& text)
{
    // Empty fields between commas count; trailing commas end the text.
    CommaFields fields(text);
    const WeekDayOrder position = InverseWeekDayOrder(weekDayOrder);
    const LocalFields startTime = LocalFieldsOf(startDate);
    const int raceLead = RaceWeekLeadDays(raceDate);
    int dayCount = 0;
    notKept.clear();
    std::vector<Week> parsed;
    // Kept across weeks: clearing keeps their room, so a week costs no new slots.
    std::array<std::vector<Training>, 7> slots;
    while (fields.HasMore())
    {
        Week week;
        unsigned long number = 0;
        fields.Next().ToULong(&number, 10);
        week.number = static_cast<int>(number);
        week.SetPhase(fields.Next());

        // Slot position[k] collects entry k, so calendar day d holds entry weekDayOrder[d].
        for (std::vector<Training>& slot : slots)
            slot.clear();
        for (int entry = 0; entry < 7; ++entry)
        {
            wxString abbreviation = fields.Next();
            std::vector<Training>& slot = slots[position[entry]];
            if (abbreviation == wxS("2X"))
            {
                const wxString first = fields.Next();
                slot.push_back(CreateTraining(first, fields.Next(), wxDateTime()));
                abbreviation = fields.Next();
            }
            slot.push_back(CreateTraining(abbreviation, fields.Next(), wxDateTime()));
            for (size_t part = 0; part < slot.size(); ++part)
            {
                slot[part].templateDay = entry;
                slot[part].templatePart = static_cast<int>(part);
                slot[part].templateWeek = week.number;
            }
        }

        // The race week keeps the text's order whatever the runner's order, and each of its
        // entries its distance in days to the race: on a race day before Sunday the week
        // begins earlier, or after rest days of its own.
        const bool finalWeek = !fields.HasMore();
        week.trainings.reserve(11);
        if (finalWeek)
            for (int d = 0; d < raceLead; ++d, ++dayCount)
            {
                Training rest;
                rest.date = AddDays(startDate, startTime, dayCount);
                rest.templateDay = d - raceLead;
                rest.templateWeek = week.number;
                week.trainings.push_back(rest);
            }
        for (int d = 0; d < 7; ++d, ++dayCount)
        {
            const wxDateTime day =
                AddDays(startDate, startTime, dayCount + (finalWeek ? std::min(raceLead, 0) : 0));
            for (Training& training : slots[finalWeek ? position[d] : d])
            {
                training.date = day;
                week.trainings.push_back(training);
            }
        }
        if (finalWeek && raceLead < 0 && !parsed.empty())
            KeepBeforeRaceWeek(parsed.back(), week.trainings.front().date, notKept);
        parsed.push_back(std::move(week));
    }
    weeks = std::move(parsed);
}

Training Plan::CreateTraining(const wxString& abbreviation, const wxString& levelText,
                              const wxDateTime& date)
{
    // Converted once: comparing against the narrow literals would convert on every entry.
    static const std::vector<wxString> abbreviations(TrainingAbbreviations.begin(),
                                                     TrainingAbbreviations.end());
    Training training;
    training.date = date;
    training.type = 0;
    const auto found = std::find(abbreviations.begin(), abbreviations.end(), abbreviation);
    if (found != abbreviations.end())
        training.type = static_cast<int>(found - abbreviations.begin());
    else
        wxLogError(_("Unparsed training: %s"), abbreviation);

    training.level = 1;
    if (!levelText.empty())
    {
        unsigned long level = 0;
        const bool read = levelText.ToULong(&level, 10);
        if (!read)
            wxLogError(_("Unparsed intensity: %s"), levelText);
        // Leading digits count ("3a" is 3); no digits at all means level 1. Any level beyond
        // a type's ladder has no workout, so huge values need not be kept exactly.
        if (read || level > 0)
            training.level = level > MaxLevel ? MaxLevel : static_cast<int>(level);
    }
    return training;
}

wxString Plan::GetSummary() const
{
    const wxString from = startDate.IsValid() ? IsoDate(startDate) : wxString();
    const wxString to = !weeks.empty() && !weeks.back().trainings.empty()
                            ? IsoDate(weeks.back().trainings.back().date)
                        : raceDate.IsValid() ? IsoDate(raceDate)
                                             : wxString();
    return wxString::Format(_("Plan for %s, %s level. Dates %s to %s (%d weeks)"),
                            NameOr(DistanceNames().data(), RaceDistanceCount, distance),
                            NameOr(LevelNames().data(), LevelCount, level), from, to,
                            static_cast<int>(weeks.size()));
}

wxString Plan::GetNotKeptText() const
{
    if (notKept.empty())
        return wxString();
    const int count = static_cast<int>(notKept.size());
    return wxString::Format(wxPLURAL("%d training of the week before the race found no rest "
                                     "day before the race week and is left out",
                                     "%d trainings of the week before the race found no rest "
                                     "day before the race week and are left out",
                                     count),
                            count);
}

const Week* Plan::WeekOf(const Training& training) const
{
    for (const Week& week : weeks)
        if (!week.trainings.empty() && &training >= &week.trainings.front() &&
            &training <= &week.trainings.back())
            return &week;
    return nullptr;
}

std::vector<const Training*> Plan::GetTrainingsOn(const wxDateTime& day) const
{
    std::vector<const Training*> found;
    if (!day.IsValid())
        return found;
    // Breaking a date into calendar fields asks the C library for the time zone; only the
    // trainings within a day's length (25 hours at most) of the instant can share its
    // calendar day, and the trainings stand in date order.
    const LocalFields wanted = LocalFieldsOf(day);
    const wxDateTime earliest = day - wxTimeSpan::Hours(26);
    const wxDateTime latest = day + wxTimeSpan::Hours(26);
    for (const Week& week : weeks)
    {
        if (week.trainings.empty() || !week.trainings.back().date.IsValid() ||
            week.trainings.back().date < earliest)
            continue;
        for (const Training& training : week.trainings)
        {
            if (!training.date.IsValid() || training.date < earliest)
                continue;
            if (training.date > latest)
                return found;
            const LocalFields fields = LocalFieldsOf(training.date);
            if (fields.day == wanted.day && fields.month == wanted.month &&
                fields.year == wanted.year)
                found.push_back(&training);
        }
    }
    return found;
}

Plan::WeekDayCounts Plan::CountByWeekDay() const
{
    WeekDayCounts counts{};
    if (!startDate.IsValid())
        return counts;
    // Every training's date is whole days after the start at the start's time of day, so
    // its weekday follows from the days between, rounded over a daylight-saving hour,
    // without asking the C library for the calendar fields of each date.
    const int startDay = MondayBasedWeekDay(startDate);
    for (size_t w = 0; w < weeks.size(); ++w)
    {
        // Counted under the entry shown at the training's calendar day, the race week's
        // included: the panel shows its columns in that order.
        for (const Training& training : weeks[w].trainings)
        {
            if (!IsTrainingType(training.type) || !training.date.IsValid())
                continue;
            const double seconds = (training.date - startDate).GetSeconds().ToDouble();
            const long long days = std::llround(seconds / 86400);
            const int day = static_cast<int>(((startDay + days) % 7 + 7) % 7);
            ++counts[weekDayOrder[day]][training.type];
        }
    }
    return counts;
}
