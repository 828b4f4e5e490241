#pragma once

#include "model/Plan.h"
#include "traininglog/LogEntry.h"

#include <wx/datetime.h>

#include <vector>

/// How hard a training was, in load points: a minute easy is about one point, a minute all
/// out five. A run with time in the runner's pulse zones counts those minutes, weighted by
/// zone (zone 0 half a point, zones 1 to 5 one to five points: the zone method of the
/// training impulse); a run without them counts its minutes times half its effort (the
/// session-effort method on the same scale; an effort not given counts as 3, an easy run).
/// A skipped training is 0.
double LoadOfRun(const LogEntry& entry);

/// The load a planned training asks for: its sections' planned minutes weighted by zone as
/// a run's pulse zones are. A distance whose time the runner's paces cannot give counts at
/// 6:00 min/km.
double LoadOfPlanned(const Training& training, const ZonePaces& paces, Unit unit);
/// The minutes a planned training asks for, a distance the paces cannot give at 6:00 min/km.
double PlannedMinutes(const Training& training, const ZonePaces& paces, Unit unit);

/// One day of the fitness chart.
struct FitnessDay
{
    wxDateTime day;
    double load = 0;
    /// The 42-day exponentially weighted average of the daily load.
    double fitness = 0;
    /// The same over 7 days.
    double fatigue = 0;
    /// Fitness minus fatigue as the day begins (before its own load): positive when rested.
    /// On race day, the form the runner starts with.
    double form = 0;
    /// A day after today: its load is the plan's.
    bool planned = false;
};

/// Fitness, fatigue and form each day from `first` to `last`: the logged runs' loads up to
/// and including `today`, the plan's trainings after it (none without a plan). Both averages
/// start from nothing on the day before `first`: begin some months before the first day
/// shown.
std::vector<FitnessDay> FitnessSeries(const std::vector<LogEntry>& entries, const Plan* plan,
                                      const ZonePaces& paces, Unit unit, const wxDateTime& first,
                                      const wxDateTime& today, const wxDateTime& last);
