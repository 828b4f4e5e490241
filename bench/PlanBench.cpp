/*
 * Times building training plans, finding a start date and producing a plan's calendar files. The
 * numbers registered with a benchmark reach it through state.range: distance and level for plan
 * generation, 0 for CSV and 1 for iCalendar in the calendar pair. Race dates are fixed, and the
 * calendar benchmarks make their sample plan before the loop, so its cost is not counted.
 */
#include "SampleMarathon.h"
#include "model/CalendarExport.h"
#include "model/ICalendar.h"
#include "model/Plan.h"
#include "model/TrainingType.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
void BM_GeneratePlan(benchmark::State& state)
{
    const auto distance = static_cast<RaceDistance>(state.range(0));
    const auto level = static_cast<Level>(state.range(1));
    const wxDateTime race(1, wxDateTime::Jun, 2025);
    // Called ahead of the loop so that anything its first call sets up stays out of the timing.
    TrainingTypes();
    for (auto _ : state)
    {
        Plan plan(distance, level, race, IdentityWeekDayOrder());
        plan.Generate(Km);
        benchmark::DoNotOptimize(plan.weeks.size());
    }
    state.SetLabel((DistanceNames()[distance] + " " + LevelNames()[level]).utf8_string());
}
// Four distances by three levels make twelve runs. The order of the lists must match the casts
// above: the first list arrives as range(0), the second as range(1).
BENCHMARK(BM_GeneratePlan)
    ->ArgsProduct({{Km5, Km10, HalfMarathon, Marathon}, {Low, Medium, High}})
    ->Unit(benchmark::kMicrosecond);
// The constructor without Generate; set against the marathon High run above, it shows how much of
// that time is generation.
void BM_ConstructPlan(benchmark::State& state)
{
    const wxDateTime race(1, wxDateTime::Jun, 2025);
    for (auto _ : state)
    {
        Plan plan(Marathon, High, race, IdentityWeekDayOrder());
        benchmark::DoNotOptimize(plan.weeks.size());
    }
}
BENCHMARK(BM_ConstructPlan)->Unit(benchmark::kMicrosecond);

void BM_StartDate(benchmark::State& state)
{
    // A Wednesday, while the plans above race on a Sunday.
    const wxDateTime race(4, wxDateTime::Jun, 2025);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanStartDate(race, wxDateSpan::Weeks(18)));
}
BENCHMARK(BM_StartDate)->Unit(benchmark::kMicrosecond);
// The two calendar files of a marathon High plan in miles with pulse and paces: the text
// alone, and the whole atomic save (temporary file, flush to disk, rename).

void BM_CalendarText(benchmark::State& state)
{
    const bool ics = state.range(0) == 1;
    const auto samplePlan = SampleMarathonPlan();
    const Plan& plan = *samplePlan;
    const ZoneGuide guide = SampleMarathonGuide();
    // Taken once, so that reading the clock is not timed and each round writes the same stamp.
    const wxDateTime stamp = wxDateTime::Now();
    for (auto _ : state)
    {
        if (ics)
            benchmark::DoNotOptimize(PlanICalendar(plan, guide, stamp));
        else
        {
            benchmark::DoNotOptimize(PlanCsv(plan, plan.unit));
        }
    }
    state.SetLabel(ics ? "iCalendar" : "CSV");
}
BENCHMARK(BM_CalendarText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CalendarSave(benchmark::State& state)
{
    const bool ics = state.range(0) == 1;
    const auto samplePlan = SampleMarathonPlan();
    const Plan& plan = *samplePlan;
    const ZoneGuide guide = SampleMarathonGuide();
    // This creates an empty file to reserve the name, so even the first save replaces an existing
    // file; it is removed after the loop.
    const wxString path = wxFileName::CreateTempFileName("strivora-bench");
    wxString error;
    for (auto _ : state)
    {
        const bool saved =
            ics ? SavePlanICalendar(plan, guide, path, error)
                : SavePlanCsv(plan, plan.unit, path, error);
        if (!saved)
            state.SkipWithError(error.utf8_str());
    }
    wxRemoveFile(path);
    state.SetLabel(ics ? "iCalendar" : "CSV");
}
BENCHMARK(BM_CalendarSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
