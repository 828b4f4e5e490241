/*
 * Translates between the program's typed settings and the text entries of one wxConfigBase. The
 * helpers at the top build the keys: a user's entries live in a group named after the user, while
 * layouts and program-wide choices sit outside these groups under plain or numbered keys. Each
 * Read method asks the store afresh and keeps no copy, and several replace a bad number by a
 * default before handing it out. The Write methods change the configuration object, and only
 * WriteFullscreen also flushes it. A reader and its writer must agree on key and text form, since
 * nothing else ties them together.
 */
#include "user/SettingsFile.h"

#include "model/NumberText.h"
#include "model/Pace.h"
#include "model/Zones.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <climits>

namespace
{
// Keys are made from wide literals: a narrow one is converted through the C library's
// multibyte functions on every use.
wxString UserKey(const wxString& name, const wxChar* key)
{
    // The slash makes the name a group in wxConfig paths: "Anna" and "Unit" give "Anna/Unit". An
    // empty name gives "/Unit", an entry of the root group.
    wxString path = name;
    path += wxS('/');
    path += key;
    return path;
}

wxString NumberedKey(const wxChar* prefix, int i)
{
    wxString key = prefix;
    AppendInteger(key, i);
    return key;
}

wxString PaceKey(const wxString& name, int zone, bool isMin)
{
    // Zone 3 of "Anna" gives "Anna/minPace3" or "Anna/maxPace3". The temporary behind wc_str()
    // lives until the end of the return statement, so the pointer is still valid while UserKey
    // copies from it.
    return UserKey(name, NumberedKey(isMin ? wxS("minPace") : wxS("maxPace"), zone).wc_str());
}

wxString PerspectiveNameKey(int i)
{
    return NumberedKey(wxS("PerspectiveName"), i);
}

wxString PerspectiveCodeKey(int i)
{
    return NumberedKey(wxS("PerspectiveCode"), i);
}
} // namespace

int SettingsFile::ReadInt(const wxString& key, int defaultValue) const
{
    // Read as long because that is the type wxConfig parses into. A long can be wider than an int,
    // so the value is held at the int limits before the cast: a stored 3000000000 comes back as
    // INT_MAX and still fails a later range check instead of wrapping round to some other number.
    long value = defaultValue;
    config.Read(key, &value, defaultValue);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool IsStorableUserName(const wxString& name)
{
    // The empty name passes all these tests and is storable; WriteUserNames has a special form for
    // it.
    if (name == "." || name == ".." || name.Strip(wxString::both) != name)
        return false;
    for (wxUniChar c : name)
        if (c == '/' || c == '\\' || c == '[' || c == ']' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// `skipped` is only added to, never reset, so the caller sets its starting value.
std::vector<wxString> SettingsFile::ReadUserNames(int* skipped) const
{
    std::vector<wxString> names;
    wxStringTokenizer tokens(config.Read(wxS("Users"), wxString()), ";");
    while (tokens.HasMoreTokens())
    {
        const wxString name = tokens.GetNextToken();
        // An exact repeat has to be caught before the comparison without case, which would match
        // it too and count it as skipped. "Anna;anna;Anna" gives just "Anna", with one name
        // skipped.
        if (std::find(names.begin(), names.end(), name) != names.end())
            continue;
        // Group names are compared without regard to case: "anna" would share "Anna"'s group.
        const bool sameGroup =
            std::any_of(names.begin(), names.end(),
                        [&](const wxString& other) { return other.CmpNoCase(name) == 0; });
        if (!IsStorableUserName(name) || sameGroup)
        {
            if (skipped)
                ++*skipped;
            continue;
        }
        names.push_back(name);
    }
    return names;
}

void SettingsFile::WriteUserNames(const std::vector<wxString>& names)
{
    wxString joined;
    for (size_t i = 0; i < names.size(); ++i)
        joined << (i == 0 ? "" : ";") << names[i];
    // A lone user with an empty name would read back as no user at all; ";" reads back
    // as exactly that one empty name.
    if (joined.empty() && !names.empty())
        joined = ";";
    config.Write(wxS("Users"), joined);
}

void SettingsFile::ReadUser(const wxString& name, User& user) const
{
    // A missing number reads as 0 and then passes through the same table checks below as a stored
    // one.
    const int unit = ReadInt(UserKey(name, wxS("Unit")), 0);
    const int level = ReadInt(UserKey(name, wxS("Level")), 0);
    const int distance = ReadInt(UserKey(name, wxS("Distance")), 0);
    const int pulse = ReadInt(UserKey(name, wxS("Pulse")), 0);
    // Minutes is no display unit; any value outside a table takes the key's default.
    user.unit = IsDisplayUnit(unit) ? static_cast<Unit>(unit) : Km;
    user.level = IsLevel(level) ? static_cast<Level>(level) : Low;
    user.distance = IsRaceDistance(distance) ? static_cast<RaceDistance>(distance) : Km5;
    // The settings' pulse control ends at 220.
    user.pulse = std::clamp(pulse, 0, 220);

    // A missing key means today, but a text that is no ISO date, such as the empty one WriteUser
    // stores for an invalid date, leaves the caller's raceDate as it was.
    const wxString dateText =
        config.Read(UserKey(name, wxS("RaceDate")), wxDateTime::Today().FormatISODate());
    wxDateTime date;
    if (date.ParseISODate(dateText))
        user.raceDate = date;
    // Without a readable date planMadeOn keeps the value the caller passed in; nothing here resets
    // it.
    wxDateTime madeOn;
    if (madeOn.ParseISODate(config.Read(UserKey(name, wxS("PlanMadeOn")), wxString())))
        user.planMadeOn = madeOn;

    user.movedTrainings =
        TrainingMovesFromText(config.Read(UserKey(name, wxS("MovedTrainings")), wxString()));
    user.zoneHistory =
        ZoneHistoryFromText(config.Read(UserKey(name, wxS("ZoneHistory")), wxString()));
    user.calcSpeedMin = ReadInt(UserKey(name, wxS("CalcSpeedMin")), 5);
    user.calcSpeedSec = ReadInt(UserKey(name, wxS("CalcSpeedSec")), 0);
    // The predictor offers five races and times below eight hours.
    const int race = ReadInt(UserKey(name, wxS("ResultRace")), 2);
    user.resultRace = race >= 0 && race < 5 ? race : 2;
    const int seconds = ReadInt(UserKey(name, wxS("ResultSeconds")), 45 * 60);
    // Both ends are exclusive: 28799 seconds is kept, while 0 and 28800 become 2700, that is 45
    // minutes.
    user.resultSeconds = seconds > 0 && seconds < 8 * 3600 ? seconds : 45 * 60;

    CalendarServerSettings& calendar = user.calendarServer;
    calendar.server = config.Read(UserKey(name, wxS("CalendarServer")), wxString());
    calendar.user = config.Read(UserKey(name, wxS("CalendarUser")), wxString());
    calendar.calendarUrl = config.Read(UserKey(name, wxS("CalendarUrl")), wxString());
    calendar.calendarName = config.Read(UserKey(name, wxS("CalendarName")), wxString());
    calendar.publishAfterUpdate = ReadInt(UserKey(name, wxS("PublishAfterUpdate")), 0) == 1;
}

void SettingsFile::WriteUser(const wxString& name, const User& user)
{
    // The enumerators are stored as their numbers, so giving them other values would change the
    // meaning of stores already written.
    config.Write(UserKey(name, wxS("Unit")), static_cast<int>(user.unit));
    config.Write(UserKey(name, wxS("Level")), static_cast<int>(user.level));
    config.Write(UserKey(name, wxS("Distance")), static_cast<int>(user.distance));
    config.Write(UserKey(name, wxS("Pulse")), user.pulse);
    config.Write(UserKey(name, wxS("RaceDate")),
                 user.raceDate.IsValid() ? user.raceDate.FormatISODate() : wxString());
    // Optional entries are deleted when unset, so that an old value does not come back at the next
    // read. The `false` keeps the user's group even if this was its last entry.
    if (user.planMadeOn.IsValid())
        config.Write(UserKey(name, wxS("PlanMadeOn")), user.planMadeOn.FormatISODate());
    else
        config.DeleteEntry(UserKey(name, wxS("PlanMadeOn")), false);
    if (user.movedTrainings.empty())
        config.DeleteEntry(UserKey(name, wxS("MovedTrainings")), false);
    else
        config.Write(UserKey(name, wxS("MovedTrainings")), TrainingMovesText(user.movedTrainings));
    if (user.zoneHistory.empty())
        config.DeleteEntry(UserKey(name, wxS("ZoneHistory")), false);
    else
        config.Write(UserKey(name, wxS("ZoneHistory")), ZoneHistoryText(user.zoneHistory));
    config.Write(UserKey(name, wxS("CalcSpeedMin")), user.calcSpeedMin);
    config.Write(UserKey(name, wxS("CalcSpeedSec")), user.calcSpeedSec);
    config.Write(UserKey(name, wxS("ResultRace")), user.resultRace);
    config.Write(UserKey(name, wxS("ResultSeconds")), user.resultSeconds);
    // A runner who never published has no calendar keys at all.
    const CalendarServerSettings& calendar = user.calendarServer;
    // The flag is written as the text "1" or "0" so that it fits in one table with the strings;
    // ReadInt turns it back into a number.
    const std::pair<const wxChar*, wxString> calendarKeys[] = {
        {wxS("CalendarServer"), calendar.server},
        {wxS("CalendarUser"), calendar.user},
        {wxS("CalendarUrl"), calendar.calendarUrl},
        {wxS("CalendarName"), calendar.calendarName},
        {wxS("PublishAfterUpdate"), calendar.publishAfterUpdate ? wxS("1") : wxS("0")}};
    for (const auto& [key, value] : calendarKeys)
        if (calendar.server.empty())
            config.DeleteEntry(UserKey(name, key), false);
        else
            config.Write(UserKey(name, key), value);
}

wxString SettingsFile::ReadPace(const wxString& name, int zone, bool isMin) const
{
    return config.Read(PaceKey(name, zone, isMin), wxString());
}

void SettingsFile::WritePace(const wxString& name, int zone, bool isMin, const wxTimeSpan& pace)
{
    wxString text;
    // A zero span is stored as empty text, which ReadPace returns just as it does for a missing
    // key.
    if (!pace.IsNull())
    {
        int minutes = 0;
        int seconds = 0;
        SplitPace(pace, minutes, seconds);
        // The seconds are not padded: five minutes and seven seconds become "5:7", so whoever
        // parses this must read numbers and not count digits.
        text = wxString::Format("%d:%d", minutes, seconds);
    }
    config.Write(PaceKey(name, zone, isMin), text);
}

WeekDayOrder SettingsFile::ReadWeekDayOrder() const
{
    // Starting from the identity lets a short text change only its first places: "1;0" gives 1, 0,
    // 2, 3, 4, 5, 6. Reading ends at the first token that is no number, and tokens after the
    // seventh are ignored.
    WeekDayOrder order = IdentityWeekDayOrder();
    wxStringTokenizer tokens(config.Read(wxS("WeekDayOrder"), wxString()), ";");
    for (size_t position = 0; position < order.size() && tokens.HasMoreTokens(); ++position)
    {
        unsigned long value = 0;
        if (!tokens.GetNextToken().ToULong(&value, 10))
            break;
        // A plain cast could wrap a huge number into 0..6 and make it look like a day. INT_MAX can
        // never be part of a permutation, so the check below turns the whole order down.
        order[position] = value > 6 ? INT_MAX : static_cast<int>(value);
    }
    return ValidWeekDayOrder(order);
}

void SettingsFile::WriteWeekDayOrder(const WeekDayOrder& order)
{
    config.Write(wxS("WeekDayOrder"),
                 wxString::Format("%d;%d;%d;%d;%d;%d;%d", order[0], order[1], order[2], order[3],
                                  order[4], order[5], order[6]));
}

bool SettingsFile::ReadFullscreen() const
{
    return config.Read(wxS("Fullscreen"), wxString()) == "1";
}

void SettingsFile::WriteFullscreen(bool fullscreen)
{
    config.Write(wxS("Fullscreen"), fullscreen ? "1" : "0");
    // The callback replaces config.Flush(). It is needed for a configuration like the one
    // SettingsStore builds from a stream, which has no file of its own that Flush could write.
    if (flush)
        flush();
    else
        config.Flush();
}

wxString SettingsFile::ReadLastDir() const
{
    return config.Read(wxS("LastDir"), wxString());
}

void SettingsFile::WriteLastDir(const wxString& dir)
{
    config.Write(wxS("LastDir"), dir);
}

wxString SettingsFile::ReadLastUser() const
{
    return config.Read(wxS("LastUser"), wxString());
}

void SettingsFile::WriteLastUser(const wxString& name)
{
    config.Write(wxS("LastUser"), name);
}

int SettingsFile::ReadLastMajorVersion() const
{
    return ReadInt(wxS("LastMajorVersion"), 0);
}

int SettingsFile::ReadLastMinorVersion() const
{
    return ReadInt(wxS("LastMinorVersion"), 0);
}

void SettingsFile::WriteLastVersion(int major, int minor)
{
    config.Write(wxS("LastMajorVersion"), major);
    config.Write(wxS("LastMinorVersion"), minor);
}

wxString SettingsFile::ReadPerspectiveName(int i) const
{
    return config.Read(PerspectiveNameKey(i), wxString());
}

wxString SettingsFile::ReadPerspectiveCode(int i) const
{
    return config.Read(PerspectiveCodeKey(i), wxString());
}

void SettingsFile::WritePerspective(int i, const wxString& name, const wxString& code)
{
    config.Write(PerspectiveNameKey(i), name);
    config.Write(PerspectiveCodeKey(i), code);
}

// Both keys go, so layout i reads back as empty name and empty code. Higher numbers do not move
// down to fill the gap.
void SettingsFile::DeletePerspective(int i)
{
    config.DeleteEntry(PerspectiveNameKey(i), true);
    config.DeleteEntry(PerspectiveCodeKey(i), true);
}

int SettingsFile::ReadLayoutGeneration() const
{
    // A missing, zero or negative entry gives 1. The literal is 1L because std::max needs both
    // arguments of one type and ReadLong returns long.
    return std::max(1L, config.ReadLong(wxS("LayoutGeneration"), 1));
}

void SettingsFile::WriteLayoutGeneration(int generation)
{
    config.Write(wxS("LayoutGeneration"), generation);
}

std::pair<int, int> SettingsFile::ReadLayoutScreen() const
{
    const wxString text = config.Read(wxS("LayoutScreen"), wxString());
    long width = 0;
    long height = 0;
    // No screen is wider or higher than this; anything else is a damaged value, not known.
    constexpr long Largest = 100000;
    // "1920x1080" gives 1920 and 1080. Without an "x" the second part is empty, and in "800x600x2"
    // it is "600x2"; neither converts, so the result is {0, 0}. The upper limit also guarantees
    // that the casts below fit an int.
    if (!text.BeforeFirst('x').ToLong(&width) || !text.AfterFirst('x').ToLong(&height) ||
        width <= 0 || height <= 0 || width > Largest || height > Largest)
        return {0, 0};
    return {static_cast<int>(width), static_cast<int>(height)};
}

void SettingsFile::WriteLayoutScreen(int width, int height)
{
    // A size that is not positive writes nothing, so the size stored earlier stays in force.
    if (width > 0 && height > 0)
        config.Write(wxS("LayoutScreen"), wxString::Format("%dx%d", width, height));
}

wxString SettingsFile::ReadLastPerspective() const
{
    return config.Read(wxS("LastPerspective"), wxString());
}

void SettingsFile::WriteLastPerspective(const wxString& name)
{
    config.Write(wxS("LastPerspective"), name);
}

wxString SettingsFile::ReadExitLayout() const
{
    return config.Read(wxS("ExitLayout"), wxString());
}

void SettingsFile::WriteExitLayout(const wxString& code)
{
    config.Write(wxS("ExitLayout"), code);
}

wxString SettingsFile::ReadBookPage() const
{
    // This class has no writer for the key; it only picks up what is already in the store.
    return config.Read(wxS("BookPage"), wxString());
}

const char* SettingsFile::HelpGroup()
{
    // A string literal, so the pointer stays valid for the whole run and the caller must not free
    // it.
    return "Help";
}
