#pragma once

#include "model/Plan.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

/// The plan as a comma-separated calendar, made when it is exported: the header and one
/// all-day record per training that is not a rest day, each line ended by "\n", UTF-8
/// without a byte-order mark. The iCalendar form of the same plan is in ICalendar.h.
std::string PlanCsv(const Plan& plan, Unit displayUnit);

/// The lines of PlanCsv, without their ends.
wxArrayString PlanCsvLines(const Plan& plan, Unit displayUnit);

/// "Half marathon 2027-04-11": a name for the plan's files that a file manager shows whole,
/// the distance and the race's day.
wxString ExportFileStem(const Plan& plan);

/// Writes PlanCsv in one atomic step; false with the reason in `error` when the file cannot
/// be written (the old file, if any, is then untouched).
bool SavePlanCsv(const Plan& plan, Unit displayUnit, const wxString& path, wxString& error);
