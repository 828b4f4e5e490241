#include "FuzzSetup.h"

#include "model/Plan.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A week-notation text, built into a dated plan with a shuffled week-day order, counted and
// turned into calendar lines as the program does; each week's first day and the race day
// looked up as the day view does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Plan plan(Marathon, High, wxDateTime(18, wxDateTime::Apr, 2027), {6, 0, 1, 2, 3, 4, 5});
    plan.GenerateFrom(FuzzText(data, size), Miles);
    plan.CountByWeekDay();
    plan.GetSummary();
    for (const Week& week : plan.weeks)
        if (!week.trainings.empty())
            plan.GetTrainingsOn(week.trainings.front().date);
    plan.GetTrainingsOn(plan.raceDate);
    return 0;
}
