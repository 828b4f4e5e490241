#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>
#include <vector>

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
