// fit_samples FOLDER: writes the sample FIT files and, in expected.tsv, what Strivora's
// decoder reads from each: per session its start (Unix seconds), elapsed seconds, distance in
// metres, average and maximum pulse, run or other sport, and the file's record count.
#include "FitSamples.h"

#include "runs/FitActivity.h"
#include "fit/FitDecoder.h"
#include "runs/RunImport.h"

#include <wx/ffile.h>
#include <wx/init.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// fit_samples --same FILE...: the files (a FIT run and the same run converted to GPX and TCX
// by another program) must read as the same run: start, elapsed time, pulse and points; the
// distance of the converted files alike (they may measure it along the positions), the
// elapsed time within the last record's second.
int CompareRuns(int count, char** paths)
{
    std::vector<Activity> runs;
    for (int i = 0; i < count; ++i)
    {
        wxFFile file(paths[i], "rb");
        std::string bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0, '\0');
        if (!file.IsOpened() || file.Read(bytes.data(), bytes.size()) != bytes.size())
            return std::fprintf(stderr, "%s: cannot be read\n", paths[i]), 1;
        wxString error;
        std::vector<Activity> activities = ReadActivityFile(bytes, paths[i], error);
        if (!error.empty() || activities.size() != 1)
            return std::fprintf(stderr, "%s: %zu activities, %s\n", paths[i], activities.size(),
                                static_cast<const char*>(error.utf8_str())),
                   1;
        const Activity& run = activities.front();
        std::printf("%s: start %lld, %.1f s, %.1f m, pulse %d / %d, %zu points, %s\n", paths[i],
                    static_cast<long long>(run.start), run.elapsedSeconds, run.distanceMetres,
                    run.averagePulse, run.maximumPulse, run.points.size(),
                    run.isRun ? "run" : "other");
        runs.push_back(std::move(activities.front()));
    }
    int failures = 0;
    for (size_t i = 1; i < runs.size(); ++i)
    {
        const Activity& first = runs.front();
        const Activity& run = runs[i];
        // A session's elapsed time runs to the end of its last record's second, a track's
        // to that record's moment.
        const bool same =
            run.start == first.start && std::fabs(run.elapsedSeconds - first.elapsedSeconds) <= 1 &&
            run.averagePulse == first.averagePulse && run.maximumPulse == first.maximumPulse &&
            run.points.size() == first.points.size() && run.isRun == first.isRun &&
            (i == 1 || std::fabs(run.distanceMetres - runs[1].distanceMetres) <=
                           0.005 * runs[1].distanceMetres);
        if (!same)
        {
            std::fprintf(stderr, "%s is read differently from %s\n", paths[i], paths[0]);
            ++failures;
        }
    }
    return failures > 0;
}

// fit_samples --run FILE START SECONDS: one run from START (Unix seconds), to try an import
// by hand.
int WriteRun(const wxString& path, long long start, int seconds)
{
    FitSamples::Options options;
    options.start = static_cast<std::uint32_t>(start - Fit::EpochOffset);
    options.seconds = seconds;
    const std::string bytes = FitSamples::Activity(options);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) ? 0 : 1;
}

// fit_samples --runs FOLDER N: N one-hour runs (3600 records each) for the decoding benchmark.
int WriteRuns(const wxString& folder, int count)
{
    for (int i = 0; i < count; ++i)
    {
        FitSamples::Options options;
        options.seconds = 3600;
        options.compressedTimestamps = false;
        const std::string bytes = FitSamples::Activity(options);
        wxFFile file(wxString::Format("%s/run-%03d.fit", folder, i), "wb");
        if (!file.IsOpened() || !file.Write(bytes.data(), bytes.size()))
            return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (argc > 3 && std::string(argv[1]) == "--same")
        return CompareRuns(argc - 2, argv + 2);
    if (argc > 4 && std::string(argv[1]) == "--run")
        return WriteRun(argv[2], std::atoll(argv[3]), std::atoi(argv[4]));
    if (argc > 3 && std::string(argv[1]) == "--runs")
        return WriteRuns(argv[2], std::atoi(argv[3]));
    const wxString folder = argc > 1 ? wxString(argv[1]) : wxString(".");
    wxFFile expected(folder + "/expected.tsv", "w");
    for (const auto& [name, bytes] : FitSamples::Files())
    {
        wxFFile file(folder + "/" + name, "wb");
        if (!file.IsOpened() || !file.Write(bytes.data(), bytes.size()))
            return 1;
        const FitFile decoded = DecodeFit(bytes);
        if (!decoded.error.empty())
        {
            std::fprintf(stderr, "%s: %s\n", name.c_str(),
                         static_cast<const char*>(decoded.error.utf8_str()));
            return 1;
        }
        size_t records = 0;
        wxString sessions;
        for (const Activity& activity : FitActivities(decoded))
        {
            records += activity.points.size();
            sessions +=
                wxString::Format("%s%lld,%.3f,%.2f,%d,%d,%s", sessions.empty() ? "" : ";",
                                 static_cast<long long>(activity.start), activity.elapsedSeconds,
                                 activity.distanceMetres, activity.averagePulse,
                                 activity.maximumPulse, activity.isRun ? "run" : "other");
        }
        expected.Write(wxString::Format("%s\t%s\t%zu\n", name, sessions, records));
    }
    return 0;
}
