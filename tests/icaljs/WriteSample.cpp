// Writes the .ics of a marathon High plan in miles with pulse and paces, and beside it the
// calendar's name and the events a reader must find: uid, start date (YYYY-MM-DD) and
// summary per line.
#include "SampleMarathon.h"
#include "model/ICalendar.h"
#include "model/TrainingUid.h"
#include "model/TrainingType.h"

#include <wx/ffile.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s plan.ics expected.tsv\n", argv[0]);
        return 2;
    }
    const auto samplePlan = SampleMarathonPlan();
    const Plan& plan = *samplePlan;
    const ZoneGuide guide = SampleMarathonGuide();
    wxString error;
    if (!SavePlanICalendar(plan, guide, wxString::FromUTF8(argv[1]), error))
    {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    // First the calendar's name, then the events.
    wxString expected = "name\t" + plan.GetSummary() + "\n";
    for (const Week& week : plan.weeks)
    {
        for (const Training& training : week.trainings)
        {
            if (training.type == 0)
                continue;
            expected << TrainingUid(plan, week, training) << "\t" << training.date.FormatISODate()
                     << "\t" << TrainingTypes()[training.type].name << " " << training.level
                     << "\n";
        }
    }
    wxFFile file(wxString::FromUTF8(argv[2]), "wb");
    return file.IsOpened() && file.Write(expected, wxConvUTF8) ? 0 : 1;
}
