#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

/// "w7-d2-0-3-2-20270418@strivora" (week 7, Wednesday's entry, its first training, of the
/// marathon plan at level High racing on 2027-04-18): the same for the same training of the
/// same plan, so a calendar that imports the plan again updates its events instead of adding
/// them twice. Moving trainings to other days, another pulse or unit keep the identifiers;
/// another race day, distance or level gives new ones.
wxString TrainingUid(const Plan& plan, const Week& week, const Training& training);
/// Every training's identifier in one pass, by training (rest days left out): the plan's
/// part of the identifiers is made once.
std::map<const Training*, wxString> TrainingUids(const Plan& plan);

/// The plan as an RFC 5545 calendar: one all-day, transparent event per training that is
/// not a rest day, described with the workout and the runner's bounds. `stamp` is the
/// moment of the export (written as DTSTAMP in UTC).
std::string PlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxDateTime& stamp);

/// One training's event as a calendar of its own, as a calendar server keeps each event.
struct EventCalendar
{
    wxString uid;
    /// The iCalendar text: the calendar's properties and the one event of PlanICalendar.
    std::string text;
};

/// Every event of PlanICalendar, each in a calendar of its own, in the plan's order.
std::vector<EventCalendar> PlanEventCalendars(const Plan& plan, const ZoneGuide& guide,
                                              const wxDateTime& stamp);

/// Writes PlanICalendar in one atomic step; false with the reason in `error`.
bool SavePlanICalendar(const Plan& plan, const ZoneGuide& guide, const wxString& path,
                       wxString& error);

/// A content line as RFC 5545 wants it: at most 75 octets, the rest on lines that begin with
/// a blank, never inside a UTF-8 sequence; ends in CRLF.
std::string FoldedLine(const std::string& line);

/// How many events the calendar of `plan` holds: its trainings that are not rest days.
int CountCalendarEvents(const Plan& plan);
