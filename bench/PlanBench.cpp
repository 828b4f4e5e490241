#include "model/Plan.h"
#include "model/TrainingType.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
void BM_GeneratePlan(benchmark::State& state)
{
    const auto distance = static_cast<RaceDistance>(state.range(0));
    const auto level = static_cast<Level>(state.range(1));
    const wxDateTime race(1, wxDateTime::Jun, 2025);
    TrainingTypes();
    for (auto _ : state)
    {
        Plan plan(distance, level, race, IdentityWeekDayOrder());
        plan.Generate(Km);
        benchmark::DoNotOptimize(plan.csvLines.GetLineCount());
    }
    state.SetLabel((DistanceNames()[distance] + " " + LevelNames()[level]).utf8_string());
}
BENCHMARK(BM_GeneratePlan)
    ->ArgsProduct({{Km5, Km10, HalfMarathon, Marathon}, {Low, Medium, High}})
    ->Unit(benchmark::kMicrosecond);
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
    const wxDateTime race(4, wxDateTime::Jun, 2025);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanStartDate(race, wxDateSpan::Weeks(18)));
}
BENCHMARK(BM_StartDate)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
