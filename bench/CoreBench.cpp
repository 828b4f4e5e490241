#include "RecordedRun.h"

#include "model/SectionNotation.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunMeasures.h"
#include "traininglog/SampleCodec.h"
#include "traininglog/PlanAdaptation.h"
#include "traininglog/TrainingLoad.h"
#include "model/Zones.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
// Fifteen levels of a long run ladder, the longest type in the catalogue.
wxString FifteenLevels()
{
    wxString text = "1,";
    // The fifth number grows with the level, from 5.5 at level 1 to 19.5 at level 15.
    for (int level = 1; level <= 15; ++level)
        text += wxString::Format("\t\t\t%d,1,0.5,2,%d.5,4X,3,0.25,1,0.25,1X,1,0.5,-1,", level,
                                 4 + level);
    return text;
}

void BM_ParseSectionsFifteenLevels(benchmark::State& state)
{
    const wxString text = FifteenLevels();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSections(text));
    // The rate, 15 times the iterations per second, is inverted into time per level: a parse of 3
    // µs gives 0.2 µs.
    state.counters["ns_per_level"] = benchmark::Counter(
        15, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseSectionsFifteenLevels);

void BM_IntensityEstimates(benchmark::State& state)
{
    ZonePaces paces;
    for (int i = 0; i < ZoneCount; ++i)
    {
        paces.minPaces[i] = wxTimeSpan::Seconds(420 - 30 * i);
        paces.maxPaces[i] = wxTimeSpan::Seconds(450 - 30 * i);
    }
    const auto levels = ParseSections("2,1,1,10,2,5,4X,3,5,1,3,1X,2,5,1,5,-1");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(levels[0]->GetTime(paces, Km));
        benchmark::DoNotOptimize(levels[0]->GetDistance(paces, Km));
    }
}
BENCHMARK(BM_IntensityEstimates);


// What an import works out for one run besides reading it: its fastest stretches over the
// record distances, its climb, its load and its samples' encoding; a three-hour run.
void BM_RecordsAndLoadOfAThreeHourRun(benchmark::State& state)
{
    const RunSamples run = RecordedRun(3 * 3600);
    LogEntry entry;
    entry.durationSeconds = 3 * 3600;
    entry.pulseZoneSeconds = {600, 3000, 6000, 1200, 0, 0};
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(BestEffortsOf(run));
        benchmark::DoNotOptimize(ClimbOf(run));
        benchmark::DoNotOptimize(LoadOfRun(entry));
    }
}
BENCHMARK(BM_RecordsAndLoadOfAThreeHourRun)->Unit(benchmark::kMillisecond);

void BM_EncodeThreeHourRun(benchmark::State& state)
{
    const RunSamples run = RecordedRun(3 * 3600);
    size_t bytes = 0;
    for (auto _ : state)
        bytes = EncodeSamples(run).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeThreeHourRun)->Unit(benchmark::kMillisecond);

void BM_DecodeThreeHourRun(benchmark::State& state)
{
    const std::string bytes = EncodeSamples(RecordedRun(3 * 3600));
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeSamples(bytes));
}
BENCHMARK(BM_DecodeThreeHourRun)->Unit(benchmark::kMillisecond);

// Fitness, fatigue and form over five years of daily runs.
void BM_FitnessOverFiveYears(benchmark::State& state)
{
    std::vector<LogEntry> entries;
    const wxDateTime first(1, wxDateTime::Jan, 2022);
    for (int day = 0; day < 5 * 365; ++day)
    {
        LogEntry entry;
        entry.day = first + wxDateSpan::Days(day);
        entry.durationSeconds = 2400 + day % 7 * 300;
        entry.effort = 1 + day % 9;
        entries.push_back(entry);
    }
    const wxDateTime last = first + wxDateSpan::Days(5 * 365 - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FitnessSeries(entries, nullptr, ZonePaces(), Km, first, last, last));
}
BENCHMARK(BM_FitnessOverFiveYears)->Unit(benchmark::kMillisecond);

// What the log proposes of a marathon plan, from five years of daily runs that end with a
// missed week and a gap of ten days: every week of the plan held against the log.
void BM_ProposalsFromFiveYears(benchmark::State& state)
{
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    Plan plan(Marathon, Medium, race, IdentityWeekDayOrder());
    plan.Generate(Km);
    const wxDateTime today(10, wxDateTime::Feb, 2027);
    std::vector<LogEntry> entries;
    const wxDateTime first = today - wxDateSpan::Days(5 * 365);
    for (wxDateTime day = first; day < today - wxDateSpan::Days(10); day += wxDateSpan::Day())
    {
        LogEntry entry;
        entry.day = day;
        entry.status = LogStatus::Extra;
        entry.durationSeconds = 2400 + day.GetDay() % 7 * 300;
        entry.effort = 1 + day.GetDay() % 9;
        entries.push_back(entry);
    }
    size_t proposals = 0;
    for (auto _ : state)
        proposals = ProposePlanChanges(plan, entries, ZonePaces(), today, wxDateTime(), {}).size();
    state.counters["proposals"] = static_cast<double>(proposals);
}
BENCHMARK(BM_ProposalsFromFiveYears)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
