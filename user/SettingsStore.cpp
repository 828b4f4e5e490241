#include "user/SettingsStore.h"

#include "model/Pace.h"
#include "model/Plan.h"
#include "model/Zones.h"
#include "user/User.h"

#include <wx/tokenzr.h>

#include <climits>

namespace
{
void ReadUser(wxConfigBase& config, const wxString& name, User& user)
{
    const int unit = ReadInt(config, name + "/Unit", 0);
    const int level = ReadInt(config, name + "/Level", 0);
    const int distance = ReadInt(config, name + "/Distance", 0);
    const int pulse = ReadInt(config, name + "/Pulse", 0);
    // Minutes is no display unit; any value outside a table takes the key's default.
    user.unit = IsDisplayUnit(unit) ? unit : 0;
    user.level = IsLevel(level) ? level : 0;
    user.distance = IsRaceDistance(distance) ? distance : 0;
    user.pulse = pulse < 0 ? 0 : pulse;

    const wxString dateText = config.Read(name + "/RaceDate", wxDateTime::Today().FormatISODate());
    wxDateTime date;
    if (date.ParseISODate(dateText))
        user.raceDate = date;

    user.calcSpeedMin = ReadInt(config, name + "/CalcSpeedMin", 5);
    user.calcSpeedSec = ReadInt(config, name + "/CalcSpeedSec", 0);
}

wxString PaceKey(const wxString& name, bool isMin, int zone)
{
    return wxString::Format(isMin ? "%s/minPace%d" : "%s/maxPace%d", name, zone);
}
} // namespace

int ReadInt(wxConfigBase& config, const wxString& key, int defaultValue)
{
    long value = defaultValue;
    config.Read(key, &value, defaultValue);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void LoadUsers(wxConfigBase& config)
{
    ClearUsers();
    wxStringTokenizer names(config.Read("Users", wxString()), ";");
    while (names.HasMoreTokens())
    {
        const wxString name = names.GetNextToken();
        // A repeated name gets no second user and no second reading.
        if (const UserPtr user = CreateUser(name))
            ReadUser(config, name, *user);
    }
}

void ReadWeekDayOrder(wxConfigBase& config, WeekDayOrder& order)
{
    wxStringTokenizer tokens(config.Read("WeekDayOrder", wxString()), ";");
    for (size_t position = 0; position < order.size() && tokens.HasMoreTokens(); ++position)
    {
        unsigned long value = 0;
        if (!tokens.GetNextToken().ToULong(&value, 10))
            break;
        order[position] = value > 6 ? INT_MAX : static_cast<int>(value);
    }
    order = ValidWeekDayOrder(order);
}

void LoadPaces(wxConfigBase& config, const wxString& name, const PaceReceiver& receive)
{
    const Unit unit = static_cast<Unit>(GetCurrentUser()->unit);
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        for (bool isMin : {true, false})
        {
            const wxString text = config.Read(PaceKey(name, isMin, zone), wxString());
            receive(text.empty() ? wxTimeSpan() : ParsePace(text), isMin, zone, unit);
        }
    }
}

void SavePaces(wxConfigBase& config, const wxString& name)
{
    const ZoneArray zones = GetZones();
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        for (bool isMin : {true, false})
        {
            const wxTimeSpan& pace = isMin ? zones[zone].minPace : zones[zone].maxPace;
            wxString text;
            if (!pace.IsNull())
            {
                int minutes = 0;
                int seconds = 0;
                SplitPace(pace, minutes, seconds);
                text = wxString::Format("%d:%d", minutes, seconds);
            }
            config.Write(PaceKey(name, isMin, zone), text);
        }
    }
}

void SaveSettings(wxConfigBase& config, const Plan* plan)
{
    if (plan)
    {
        const WeekDayOrder& order = plan->weekDayOrder;
        config.Write("WeekDayOrder",
                     wxString::Format("%d;%d;%d;%d;%d;%d;%d", order[0], order[1], order[2],
                                      order[3], order[4], order[5], order[6]));
    }

    wxString names;
    bool first = true;
    for (const auto& entry : GetUsers())
    {
        if (!first)
            names += ";";
        names += entry.first;
        first = false;
    }
    // A lone user with an empty name would read back as no user at all; ";" reads back
    // as exactly that one empty name.
    if (names.empty() && !GetUsers().empty())
        names = ";";
    config.Write("Users", names);

    for (const auto& [name, user] : GetUsers())
    {
        config.Write(name + "/Unit", user->unit);
        config.Write(name + "/Level", user->level);
        config.Write(name + "/Distance", user->distance);
        config.Write(name + "/Pulse", user->pulse);
        config.Write(name + "/RaceDate",
                     user->raceDate.IsValid() ? user->raceDate.FormatISODate() : wxString());
        config.Write(name + "/CalcSpeedMin", user->calcSpeedMin);
        config.Write(name + "/CalcSpeedSec", user->calcSpeedSec);
    }

    SavePaces(config, GetUserName(GetCurrentUser()));
}
