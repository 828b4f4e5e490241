// The training log: one entry written with its commit (full sync), and a five-year log read
// for a month, as the program does at each start and for each month shown.
#include "traininglog/TrainingLog.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>

namespace
{
LogEntry Run(const wxDateTime& day)
{
    LogEntry entry;
    entry.user = "Default";
    entry.day = day;
    entry.plannedUid = "w3-d2-0-2-0-20270418@strivora";
    entry.durationSeconds = 2700;
    entry.distanceMetres = 8120;
    entry.averagePulse = 148;
    entry.maximumPulse = 171;
    entry.effort = 5;
    entry.notes = "Easy, a little wind.";
    return entry;
}

// A log in a folder of its own, removed afterwards.
struct ScratchLog
{
    ScratchLog() : folder(wxFileName::CreateTempFileName("strivora-log-bench"))
    {
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
        log.Open(folder + "/log.sqlite3");
    }
    ~ScratchLog()
    {
        log.Close();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }
    wxString folder;
    TrainingLog log;
};

void BM_LogAnEntry(benchmark::State& state)
{
    ScratchLog scratch;
    wxDateTime day(1, wxDateTime::Jan, 2027);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(scratch.log.Add(Run(day)));
        day += wxDateSpan::Day();
    }
}
BENCHMARK(BM_LogAnEntry)->Unit(benchmark::kMillisecond);

// Five years of runs, 2000 entries, read a month at a time.
void BM_ReadAMonthOfFiveYears(benchmark::State& state)
{
    ScratchLog scratch;
    wxDateTime day(1, wxDateTime::Jan, 2022);
    for (int n = 0; n < 2000; ++n, day += wxDateSpan::Days(n % 5 == 0 ? 2 : 1))
        scratch.log.Add(Run(day));
    const wxDateTime first(1, wxDateTime::Mar, 2025);
    const wxDateTime last(31, wxDateTime::Mar, 2025);
    for (auto _ : state)
        benchmark::DoNotOptimize(scratch.log.Entries("Default", first, last));
}
BENCHMARK(BM_ReadAMonthOfFiveYears)->Unit(benchmark::kMicrosecond);

// Opening that log, as a start does: the integrity check and the schema's version.
void BM_OpenFiveYearLog(benchmark::State& state)
{
    ScratchLog scratch;
    wxDateTime day(1, wxDateTime::Jan, 2022);
    for (int n = 0; n < 2000; ++n, day += wxDateSpan::Day())
        scratch.log.Add(Run(day));
    const wxString path = scratch.log.Path();
    for (auto _ : state)
    {
        TrainingLog log;
        benchmark::DoNotOptimize(log.Open(path));
    }
}
BENCHMARK(BM_OpenFiveYearLog)->Unit(benchmark::kMillisecond);
} // namespace
