// Writes a training log of many runs for the start-up benchmark: by default 2000 entries
// over the five years up to today, for the user "Default", in one transaction; every run
// keeps the samples a watch records, a sample a second.
// Usage: make_log PATH [ENTRIES]
#include "RecordedRun.h"

#include "traininglog/BestEfforts.h"
#include "traininglog/TrainingLog.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: make_log PATH [ENTRIES]\n");
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : 2000;
    TrainingLog log;
    if (log.Open(wxString::FromUTF8(argv[1])) != TrainingLog::State::Writable)
    {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(log.Problem().utf8_str()));
        return 1;
    }
    std::vector<LogEntry> entries;
    const wxDateTime first = wxDateTime::Today() - wxDateSpan::Years(5);
    const double step = 5 * 365.0 / count;
    for (int n = 0; n < count; ++n)
    {
        LogEntry entry;
        entry.user = "Default";
        entry.day = first + wxDateSpan::Days(static_cast<int>(n * step));
        entry.status = n % 9 == 0 ? LogStatus::Skipped : LogStatus::Extra;
        entry.durationSeconds = entry.status == LogStatus::Skipped ? 0 : 2400 + n % 7 * 300;
        entry.distanceMetres = entry.status == LogStatus::Skipped ? 0 : 6000 + n % 7 * 1000;
        entry.averagePulse = 140 + n % 20;
        entry.effort = 1 + n % 10;
        entry.notes = "bench run";
        if (entry.status != LogStatus::Skipped)
        {
            auto samples =
                std::make_shared<RunSamples>(RecordedRun(entry.durationSeconds, n + 1));
            entry.bestEfforts = BestEffortsOf(*samples);
            entry.samples = std::move(samples);
        }
        entries.push_back(entry);
    }
    if (!log.Write(entries))
        return 1;
    log.Close();
    std::printf("%zu entries in %s, %.1f MB\n", entries.size(), argv[1],
                wxFileName::GetSize(wxString::FromUTF8(argv[1])).ToDouble() / 1e6);
    return 0;
}
