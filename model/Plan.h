#pragma once

#include "model/TrainingTypeCount.h"
#include "model/Vocabulary.h"
#include "model/Week.h"
#include "model/WeekDayOrder.h"

#include <wx/datetime.h>

#include <array>
#include <vector>

/// A dated training program built from one of the twelve plan texts. Built once by the
/// constructor and Generate, read-only afterwards; a new choice builds a new plan.
class Plan
{
public:
    /// weekDayOrder that is not a permutation of 0..6 is replaced by the identity.
    Plan(RaceDistance distance, Level level, const wxDateTime& raceDate,
         const WeekDayOrder& weekDayOrder);
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    /// Dates the weeks so the last one holds the race and reads the plan text; texts of the
    /// plan are in the display unit.
    void Generate(Unit displayUnit);
    /// Generate from a week-notation text of the caller's instead of the embedded plan.
    void GenerateFrom(const wxString& planText, Unit displayUnit);

    /// One day entry of the week notation; unknown abbreviations are logged and give Rest.
    static Training CreateTraining(const wxString& abbreviation, const wxString& levelText,
                                   const wxDateTime& date);

    /// "Plan for 10 km, Medium level. Dates ... to ... (12 weeks)".
    wxString GetSummary() const;
    /// Says how many trainings notKept holds; empty when all were kept.
    wxString GetNotKeptText() const;

    /// The trainings on a calendar day in plan order: none, one, or two on a "2X" day.
    std::vector<const Training*> GetTrainingsOn(const wxDateTime& day) const;
    /// The week that holds a training of this plan; null for one of another plan.
    const Week* WeekOf(const Training& training) const;

    using WeekDayCounts = std::array<std::array<int, TrainingTypeCount>, 7>;
    /// Rows are plan-text day entries, columns training types.
    WeekDayCounts CountByWeekDay() const;

    std::vector<Week> weeks;
    RaceDistance distance;
    Level level;
    Unit unit = Km;
    wxDateTime raceDate;
    wxDateSpan length;
    /// The Monday of week 1; invalid before Generate.
    wxDateTime startDate;
    WeekDayOrder weekDayOrder;
    /// Trainings of the week before a race before Sunday that found no rest day left before
    /// the race week began; in date order, each with the day the text gave it.
    std::vector<Training> notKept;
    /// Different for every plan of the run, so views can tell a new plan from the one
    /// they showed even when it reuses its memory. Never 0.
    const unsigned long generation;

private:
    void ParsePlanText(const wxString& text);
};

/// How many weeks the plan for a distance has.
wxDateSpan PlanLength(RaceDistance distance);

/// The Monday that begins a plan of `length` whose last week holds the race day.
wxDateTime PlanStartDate(const wxDateTime& raceDate, const wxDateSpan& length);
