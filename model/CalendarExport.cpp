/*
 * Turns a plan into calendar text and saves it. PlanCsvLines picks the trainings, PlanCsv joins
 * their records as UTF-8, and SavePlanCsv passes the bytes to the atomic writer.
 */
#include "model/CalendarExport.h"

#include "model/AtomicFile.h"
#include "model/CalendarRecord.h"
#include "model/IsoDate.h"
#include "model/RaceCountdown.h"
#include "model/TrainingType.h"

#include <wx/intl.h>

wxArrayString PlanCsvLines(const Plan& plan, Unit displayUnit)
{
    wxArrayString lines;
    lines.Add(CalendarHeader());
    // Type 0 is the rest day. The IsTrainingType check must come before CalendarRecord, which uses
    // the type as an index.
    for (const Week& week : plan.weeks)
        for (const Training& training : week.trainings)
            if (training.type != 0 && IsTrainingType(training.type))
                lines.Add(CalendarRecord(training, displayUnit));
    return lines;
}

std::string PlanCsv(const Plan& plan, Unit displayUnit)
{
    wxString text;
    for (const wxString& line : PlanCsvLines(plan, displayUnit))
        text << line << '\n';
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

bool SavePlanCsv(const Plan& plan, Unit displayUnit, const wxString& path, wxString& error)
{
    return WriteFileAtomically(path, PlanCsv(plan, displayUnit), error);
}

wxString ExportFileStem(const Plan& plan)
{
    // The distance is checked before it serves as an index; other plans get a general name.
    const wxString distance =
        IsRaceDistance(plan.distance) ? ShortDistanceNames()[plan.distance] : _("Training plan");
    const wxDateTime raceDay = RaceDay(plan);
    return raceDay.IsValid() ? distance + " " + IsoDate(raceDay) : distance;
}
