#include "user/RunnerData.h"

#include "model/Pace.h"
#include "user/SettingsFile.h"

#include <algorithm>
#include <cmath>

RunnerData::RunnerData() : zones(MakeZoneArray()), weekDayOrder(IdentityWeekDayOrder())
{
    SelectUser("Default");
}

UserPtr RunnerData::CreateUser(const wxString& name)
{
    if (FindUser(name))
        return UserPtr();
    UserPtr user(new User);
    users[name] = user;
    return user;
}

UserPtr RunnerData::FindUser(const wxString& name) const
{
    const auto found = users.find(name);
    return found == users.end() ? UserPtr() : found->second;
}

void RunnerData::SelectUser(const wxString& name)
{
    current = FindUser(name);
    if (!current)
    {
        // A runner new to this program begins today.
        current = CreateUser(name);
        current->planMadeOn = wxDateTime::Today();
        zonesOfNewUser = true;
    }
    else
        zonesOfNewUser = false;
    currentName = name;
}

int RunnerData::Load(const SettingsFile& file)
{
    users.clear();
    int skipped = 0;
    for (const wxString& name : file.ReadUserNames(&skipped))
        if (const UserPtr user = CreateUser(name))
            file.ReadUser(name, *user);

    const wxString lastUser = file.ReadLastUser();
    SelectUser(FindUser(lastUser) ? lastUser : wxString("Default"));

    zones = MakeZoneArray();
    for (int zone = 0; zone < ZoneCount; ++zone)
        for (bool isMin : {true, false})
        {
            const wxString text = file.ReadPace(currentName, zone, isMin);
            (isMin ? zones[zone].minPace : zones[zone].maxPace) =
                text.empty() ? wxTimeSpan() : ParsePace(text);
        }
    weekDayOrder = file.ReadWeekDayOrder();
    BuildPlan();
    return skipped;
}

void RunnerData::Save(SettingsFile& file) const
{
    if (plan)
        file.WriteWeekDayOrder(plan->weekDayOrder);
    std::vector<wxString> names;
    for (const auto& [name, user] : users)
    {
        names.push_back(name);
        file.WriteUser(name, *user);
    }
    file.WriteUserNames(names);
    // Only the current user's paces are known; the others stay as stored.
    for (int zone = 0; zone < ZoneCount; ++zone)
        for (bool isMin : {true, false})
            file.WritePace(currentName, zone, isMin, GetPace(zone, isMin));
    file.WriteLastUser(currentName);
}

wxTimeSpan RunnerData::GetPace(int zone, bool isMin) const
{
    if (!IsZone(zone))
        return wxTimeSpan();
    return isMin ? zones[zone].minPace : zones[zone].maxPace;
}

bool RunnerData::HasPace(int zone) const
{
    return !GetPace(zone, true).IsNull() || !GetPace(zone, false).IsNull();
}

void RunnerData::SetTrainingPaces(const TrainingPaces& paces)
{
    const ZonePeriod before = ZonesNow();
    for (int zone = 1; zone < ZoneCount; ++zone)
    {
        zones[zone].minPace = paces.minPaces[zone];
        zones[zone].maxPace = paces.maxPaces[zone];
    }
    RememberZonesBefore(before);
    Notify(PacesChanged);
}

ZonePaces RunnerData::GetZonePaces() const
{
    ZonePaces paces;
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        paces.minPaces[zone] = GetPace(zone, true);
        paces.maxPaces[zone] = GetPace(zone, false);
    }
    return paces;
}

ZoneGuide RunnerData::GetZoneGuide(const wxDateTime& day) const
{
    ZoneGuide guide;
    static_cast<ZonePaces&>(guide) = GetZonePaces();
    guide.pulse = current->pulse;
    if (!day.IsValid())
        return guide;
    return ZonesOn(current->zoneHistory, guide, current->unit, day);
}

ZonePeriod RunnerData::ZonesNow() const
{
    return {wxDateTime::Today(), current->unit, GetZoneGuide()};
}

void RunnerData::RememberZonesBefore(const ZonePeriod& before)
{
    if (zonesOfNewUser)
    {
        zonesOfNewUser = SameZones(before.guide, before.unit, GetZoneGuide(), current->unit);
        return;
    }
    RememberZones(current->zoneHistory, before, GetZoneGuide(), current->unit,
                  wxDateTime::Today());
}

void RunnerData::SetPace(int zone, bool isMin, const wxTimeSpan& pace)
{
    if (!IsZone(zone) || GetPace(zone, isMin) == pace)
        return;
    const ZonePeriod before = ZonesNow();
    (isMin ? zones[zone].minPace : zones[zone].maxPace) = pace;
    RememberZonesBefore(before);
    Notify(PacesChanged);
}

void RunnerData::ConvertPaces(Unit from, Unit to)
{
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        zones[zone].minPace = ConvertPaceUnit(zones[zone].minPace, from, to);
        zones[zone].maxPace = ConvertPaceUnit(zones[zone].maxPace, from, to);
    }
}

bool MakesNewPlan(const User& user, const RaceSettings& settings)
{
    return settings.distance != user.distance || settings.level != user.level ||
           !user.raceDate.IsValid() || !settings.raceDate.IsValid() ||
           !settings.raceDate.IsSameDate(user.raceDate);
}

void RunnerData::ApplyRaceSettings(const RaceSettings& settings, const WeekDayOrder& order)
{
    unsigned changes = SettingsChanged | PlanChanged;
    const ZonePeriod before = ZonesNow();
    const Unit unit = IsDisplayUnit(settings.unit) ? settings.unit : Km;
    if (unit != current->unit)
    {
        ConvertPaces(current->unit, unit);
        changes |= PacesChanged;
    }
    if (MakesNewPlan(*current, settings))
        current->planMadeOn = wxDateTime::Today();
    current->unit = unit;
    current->level = settings.level;
    current->distance = settings.distance;
    current->pulse = settings.pulse;
    current->raceDate = settings.raceDate;
    weekDayOrder = ValidWeekDayOrder(order);
    RememberZonesBefore(before);
    BuildPlan();
    Notify(changes);
}

void RunnerData::Move(const PlanMove& move)
{
    Placement after{move.order ? ValidWeekDayOrder(*move.order) : weekDayOrder,
                    current->movedTrainings};
    // Where a training may go is a matter of the plan as its text lays it out: a training
    // already in the next week may not go on from there.
    Plan laidOut(current->distance, current->level, current->raceDate, after.order);
    laidOut.Generate(current->unit);
    for (const auto& [uid, day] : move.trainings)
        if (!day.IsValid())
            after.trainings.erase(uid);
        else if (!RefusalOfMove(laidOut, uid, day))
            after.trainings[uid] = day.GetDateOnly();
    if (after.order == weekDayOrder && after.trainings == current->movedTrainings)
        return;
    Placement before{weekDayOrder, current->movedTrainings};
    weekDayOrder = after.order;
    current->movedTrainings = after.trainings;
    BuildPlan();
    movesBefore.push_back(std::move(before));
    Notify(PlanChanged);
}

void RunnerData::UndoMove()
{
    if (movesBefore.empty())
        return;
    weekDayOrder = movesBefore.back().order;
    current->movedTrainings = movesBefore.back().trainings;
    movesBefore.pop_back();
    BuildPlan();
    Notify(PlanChanged);
}

void RunnerData::SetCalculatorPace(int minutes, int seconds)
{
    if (current->calcSpeedMin == minutes && current->calcSpeedSec == seconds)
        return;
    current->calcSpeedMin = minutes;
    current->calcSpeedSec = seconds;
    Notify(CalculatorChanged);
}

void RunnerData::SetRaceResult(int race, int seconds)
{
    if (current->resultRace == race && current->resultSeconds == seconds)
        return;
    current->resultRace = race;
    current->resultSeconds = seconds;
    Notify(CalculatorChanged);
}

void RunnerData::SetCalendarServer(const CalendarServerSettings& settings)
{
    current->calendarServer = settings;
}

void RunnerData::SetPlanAdjustments(std::vector<PlanAdjustment> accepted)
{
    if (accepted.empty() && adjustments.empty())
        return;
    adjustments = std::move(accepted);
    BuildPlan();
    Notify(PlanChanged);
}

void RunnerData::BuildPlan()
{
    // The old plan goes first: views recognise plans by generation, not by address.
    plan.reset();
    plan =
        std::make_unique<Plan>(current->distance, current->level, current->raceDate, weekDayOrder);
    plan->Generate(current->unit);
    ApplyAdjustments(*plan, adjustments);
    // Only the moves that still apply are kept: those of an earlier plan, or that this one
    // refuses, fall away.
    current->movedTrainings = MoveTrainings(*plan, current->movedTrainings);
}

RaceSettings RunnerData::StoredRaceSettings() const
{
    const User& user = GetUser();
    auto clamped = [](int value, int count) { return value < 0 || value >= count ? 0 : value; };
    RaceSettings settings;
    settings.distance = static_cast<RaceDistance>(clamped(user.distance, RaceDistanceCount));
    settings.level = static_cast<Level>(clamped(user.level, LevelCount));
    settings.unit = static_cast<Unit>(clamped(user.unit, 2));
    settings.pulse = std::clamp(user.pulse, 0, 220);
    settings.raceDate = user.raceDate.IsValid() ? user.raceDate.GetDateOnly() : wxDateTime::Today();
    return settings;
}
