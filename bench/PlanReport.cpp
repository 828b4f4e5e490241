// Prints, for each of the twelve plans, the weekly training time and the share of it run
// in zones 0-2, so a coach can review the plans. Paces are those of a typical recreational
// runner; race entries are left out of the weekly figures.
#include "model/Plan.h"
#include "model/TrainingType.h"

#include "PlanMetrics.h"
#include "TypicalPaces.h"

#include <wx/init.h>

#include <cstdio>

int main()
{
    wxInitializer wx;
    const ZonePaces& paces = TypicalPacesPerKm();
    const wxDateTime race(1, wxDateTime::Jun, 2025);
    const char phaseLetters[] = {'B', 'P', 'T'};
    for (int distance = 0; distance < RaceDistanceCount; ++distance)
        for (int level = 0; level < LevelCount; ++level)
        {
            Plan plan(static_cast<RaceDistance>(distance), static_cast<Level>(level), race,
                      IdentityWeekDayOrder());
            plan.Generate(Km);
            double totalMinutes = 0;
            double easyMinutes = 0;
            std::printf("%s, %s\n", DistanceNames()[distance].utf8_string().c_str(),
                        LevelNames()[level].utf8_string().c_str());
            std::printf("  week phase  minutes  zones 0-2\n");
            for (const Week& week : plan.weeks)
            {
                const ZoneSplit split = TrainingSplit(week, paces, Km);
                const double minutes = split.total.GetSeconds().ToDouble() / 60;
                const double easy = split.easy.GetSeconds().ToDouble() / 60;
                totalMinutes += minutes;
                easyMinutes += easy;
                // "BR", "PR": a recovery week.
                std::printf("  %4d   %c%c   %6.0f     %5.1f %%\n", week.number,
                            phaseLetters[week.phase], week.recovery ? 'R' : ' ', minutes,
                            minutes > 0 ? 100 * easy / minutes : 100.0);
            }
            std::printf("  mean %.0f minutes a week, %.1f %% in zones 0-2\n\n",
                        totalMinutes / plan.weeks.size(), 100 * easyMinutes / totalMinutes);
        }
    return 0;
}
