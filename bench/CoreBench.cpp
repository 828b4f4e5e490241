/*
 * Times the parser of the section notation and the time and distance estimates made from its
 * result. Each benchmark builds its input before the loop, so only the calls inside are measured,
 * and DoNotOptimize keeps the compiler from dropping results that nothing reads.
 */
#include "model/SectionNotation.h"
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
        // Neighbouring ranges meet: index 0 spans 420 to 450 seconds, index 1 spans 390 to 420.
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
} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
