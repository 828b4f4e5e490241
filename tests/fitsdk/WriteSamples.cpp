// fit_samples FOLDER: writes the sample FIT files and, in expected.tsv, what Strivora's
// decoder reads from each: per session its start (Unix seconds), elapsed seconds, distance in
// metres, average and maximum pulse, run or other sport, and the file's record count.
#include "FitSamples.h"

#include "runs/FitActivity.h"
#include "runs/FitDecoder.h"

#include <wx/ffile.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
