#pragma once

#include "model/Plan.h"
#include "model/PlanAdjustment.h"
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

/// What the runner chooses in the settings panel.
struct RaceSettings
{
    RaceDistance distance = Km10;
    Level level = Low;
    Unit unit = Km;
    int pulse = 160;
    wxDateTime raceDate;
};

/// A change of where trainings stand: the week days in another order, single trainings on
/// other days, or both at once (a swap is two single moves).
struct PlanMove
{
    std::optional<WeekDayOrder> order;
    /// By identity, the new day; an invalid day puts the training back on its plan day.
    TrainingMoves trainings;
};

/// Whether these settings make another plan than the user's: another distance, level or race
/// date (a unit or a pulse only shows the same plan otherwise).
bool MakesNewPlan(const User& user, const RaceSettings& settings);

/// The one owner of the runner's data: the users, the current user's settings and zone
/// paces, and the plan built from them. Views read it, change it only through it, and are
/// told of every change by the observers they register with it (its notifier, which the
/// log's owner, `RunnerLog`, shares).
class RunnerData : public ChangeNotifier
{
public:
    RunnerData();

    /// Reads users, the last user (or "Default") with its paces and the week-day order,
    /// and builds the plan. Returns how many stored user names had to be left out.
    int Load(const SettingsFile& file);
    /// Writes the week-day order, every user, the current user's paces and its name.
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

    /// Takes the panel's choices and the week-day order and builds a new plan. A change of
    /// unit converts the zone paces, so they keep meaning the same speed.
    void ApplyRaceSettings(const RaceSettings& settings, const WeekDayOrder& order);
    /// Moves trainings: the plan again from the same settings in the move's week-day order,
    /// with the user's single moves and the move's. What stood before is kept for UndoMove;
    /// a move that changes nothing is none.
    void Move(const PlanMove& move);
    bool CanUndoMove() const { return !movesBefore.empty(); }
    /// Back to the order and the single moves before the last move.
    void UndoMove();
    /// The current user's stored race settings as the settings pane takes them: choices out
    /// of range clamped, no race date meaning today.
    RaceSettings StoredRaceSettings() const;

    /// The pace per km the pace converter shows.
    void SetCalculatorPace(int minutes, int seconds);
    /// The race result entered in the predictor: its race and the time in seconds.
    void SetRaceResult(int race, int seconds);
    /// Where the current user's plan is published; kept with the user's settings.
    void SetCalendarServer(const CalendarServerSettings& settings);

    /// The changes the runner accepted for the plan's coming weeks (kept in the log), laid
    /// onto every plan built from now on; the plan is built again with them.
    void SetPlanAdjustments(std::vector<PlanAdjustment> adjustments);

    const Plan* GetPlan() const { return plan.get(); }

    const WeekDayOrder& GetWeekDayOrder() const { return weekDayOrder; }

private:
    bool HasPace(int zone) const;
    ZonePeriod ZonesNow() const;
    /// Keeps the zones that held before today's change in the user's zone history.
    void RememberZonesBefore(const ZonePeriod& before);
    void BuildPlan();
    void ConvertPaces(Unit from, Unit to);

    UserTable users;
    UserPtr current;
    wxString currentName;
    /// The current user's zones; their paces reach the estimates only through GetZonePaces.
    ZoneArray zones;
    WeekDayOrder weekDayOrder;
    /// What stood before each move, the last one last.
    struct Placement
    {
        WeekDayOrder order;
        TrainingMoves trainings;
    };
    std::vector<Placement> movesBefore;
    std::vector<PlanAdjustment> adjustments;
    std::unique_ptr<Plan> plan;
    /// A user new to the program has the program's zones until they enter their own: those
    /// are no zones the runner had.
    bool zonesOfNewUser = false;
};

