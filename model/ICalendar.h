#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>

/// "20270103-0-strivora-3-2-20270418-0123456@strivora": the same for the same training of
/// the same plan, so a calendar that imports the plan again updates its events instead of
/// adding them twice. A new race date, plan or week-day order gives new identifiers.
wxString TrainingUid(const Plan& plan, const Training& training, int indexInDay);

/// The plan as an RFC 5545 calendar: one all-day, transparent event per training that is
/// not a rest day, described with the workout and the runner's bounds. `stamp` is the
/// moment of the export (written as DTSTAMP in UTC).
std::string PlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxDateTime& stamp);

/// Writes PlanICalendar in one atomic step; false with the reason in `error`.
bool SavePlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxString& path,
                       wxString& error);

/// How many events the calendar of `plan` holds: its trainings that are not rest days.
int CountCalendarEvents(const Plan& plan);
