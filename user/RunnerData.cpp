/*
 * Holds the users in a table and, for the current user alone, the zone paces in memory. A change
 * to the zones takes a snapshot with ZonesNow, writes the new values and hands the snapshot to
 * RememberZonesBefore, so the history gets what held before. The pace setters then tell the
 * observers once; SetPace and the calculator's setters stay quiet when nothing differs.
 * ChangeZoneBasis only returns its change bits, for the caller to tell together with its own.
 */
#include "user/RunnerData.h"

#include "model/Pace.h"
#include "user/SettingsFile.h"

#include <algorithm>
#include <cmath>

RunnerData::RunnerData() : zones(MakeZoneArray())
{
    Choose("Default");
}

UserPtr RunnerData::CreateUser(const wxString& name)
{
    // Load counts on this to skip a name that is already in the table instead of reading it a
    // second time.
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
    Choose(name);
    Notify(UserChanged);
}

void RunnerData::Choose(const wxString& name)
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
    // The user the constructor created must go first: CreateUser would refuse a stored "Default"
    // and its record would not be read.
    users.clear();
    int skipped = 0;
    for (const wxString& name : file.ReadUserNames(&skipped))
        if (const UserPtr user = CreateUser(name))
            file.ReadUser(name, *user);

    const wxString lastUser = file.ReadLastUser();
    Choose(FindUser(lastUser) ? lastUser : wxString("Default"));

    zones = MakeZoneArray();
    for (int zone = 0; zone < ZoneCount; ++zone)
        for (bool isMin : {true, false})
        {
            // Paces are stored under the user's name, so the current user must be chosen by now;
            // an empty text means no pace, zero.
            const wxString text = file.ReadPace(currentName, zone, isMin);
            (isMin ? zones[zone].minPace : zones[zone].maxPace) =
                text.empty() ? wxTimeSpan() : ParsePace(text);
        }
    Notify(UserChanged);
    return skipped;
}

void RunnerData::Save(SettingsFile& file) const
{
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
    // Assigns the pace part of the guide only; the pulse comes from the user's record.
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
    // The first real change of a new user only ends the flag and leaves no history. A change that
    // alters nothing keeps the flag up, so the program's own zones do not end up in the history as
    // zones the runner once had.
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

unsigned RunnerData::ChangeZoneBasis(Unit unit, int pulse)
{
    unsigned changes = 0;
    // Taken while unit, pulse and paces still belong together; the paces below are rewritten in
    // place.
    const ZonePeriod before = ZonesNow();
    if (unit != current->unit)
    {
        // Needs the old unit, so it runs before the record gets the new one.
        ConvertPaces(current->unit, unit);
        current->unit = unit;
        changes |= UnitChanged | PacesChanged;
    }
    if (pulse != current->pulse)
    {
        current->pulse = pulse;
        changes |= PulseChanged;
    }
    RememberZonesBefore(before);
    // From kilometres at pulse 165 to miles at 170 this is 128 + 2 + 64 = 194; with both unchanged
    // it is 0.
    return changes;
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
