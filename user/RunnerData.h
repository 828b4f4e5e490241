#pragma once

#include "model/ThresholdPaces.h"
#include "model/ZoneGuide.h"
#include "model/Zones.h"
#include "user/ChangeNotifier.h"
#include "user/User.h"

#include <wx/arrstr.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SettingsFile;

/// The one owner of the runner's data: the users, the current user's zones with their
/// history and the calculator's state. Views read it, change it only through it, and are
/// told of every change by the observers they register with it (its notifier, which the
/// log's owner, `RunnerLog`, and the plan's, `RunnerPlan`, share). The current user's race
/// settings and moves are kept in the user's record but written by the plan's owner only.
class RunnerData : public ChangeNotifier
{
public:
    RunnerData();

    /// Reads users and the last user (or "Default") with its paces. Returns how many stored
    /// user names had to be left out.
    int Load(const SettingsFile& file);
    /// Writes every user, the current user's paces and its name.
    void Save(SettingsFile& file) const;

    /// A new user with the creation defaults, or an empty handle when the name exists.
    UserPtr CreateUser(const wxString& name);
    UserPtr FindUser(const wxString& name) const;
    const User& GetUser() const { return *current; }
    const wxString& GetUserName() const { return currentName; }
    /// Makes the named user current (created when missing, its plan begun today); its paces
    /// are not loaded.
    void SelectUser(const wxString& name);

    /// Zone pace in the user's unit; zero when none was entered.
    wxTimeSpan GetPace(int zone, bool isMin) const;
    void SetPace(int zone, bool isMin, const wxTimeSpan& pace);
    /// Replaces the paces of zones 1..5 (zone 0 stays) and tells the observers once.
    void SetTrainingPaces(const TrainingPaces& paces);
    /// The zone paces of the current user, as every estimate takes them.
    ZonePaces GetZonePaces() const;
    /// The current user's pulse and paces of `day` (today's when it is invalid), for texts
    /// that list every zone's bounds; a change of either applies from its day on.
    ZoneGuide GetZoneGuide(const wxDateTime& day = wxDefaultDateTime) const;

    /// The pace per km the pace converter shows.
    void SetCalculatorPace(int minutes, int seconds);
    /// The race result entered in the predictor: its race and the time in seconds.
    void SetRaceResult(int race, int seconds);
    /// Where the current user's plan is published; kept with the user's settings.
    void SetCalendarServer(const CalendarServerSettings& settings);

private:
    // The plan's owner writes the current user's race settings and moves.
    friend class RunnerPlan;
    User& CurrentUser() { return *current; }
    /// Sets the unit (the paces converted, so they keep meaning the same speed) and the
    /// threshold pulse, the zones before kept in the history; what changed, untold.
    unsigned ChangeZoneBasis(Unit unit, int pulse);
    /// Makes the named user current without telling anyone.
    void Choose(const wxString& name);
    bool HasPace(int zone) const;
    ZonePeriod ZonesNow() const;
    /// Keeps the zones that held before today's change in the user's zone history.
    void RememberZonesBefore(const ZonePeriod& before);
    void ConvertPaces(Unit from, Unit to);

    UserTable users;
    UserPtr current;
    wxString currentName;
    /// The current user's zones; their paces reach the estimates only through GetZonePaces.
    ZoneArray zones;
    /// A user new to the program has the program's zones until they enter their own: those
    /// are no zones the runner had.
    bool zonesOfNewUser = false;
};

