// fit_bench FILE...: decodes each FIT file into its activities, ten rounds, and prints the
// median round's seconds and the throughput. bench/fit_throughput.sh runs it against the
// protocol's reference decoder on the same files.
#include "runs/FitActivity.h"
#include "fit/FitDecoder.h"

#include <wx/ffile.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    wxInitializer initializer;
    std::vector<std::string> files;
    size_t bytes = 0;
    for (int i = 1; i < argc; ++i)
    {
        wxFFile file(argv[i], "rb");
        std::string content(static_cast<size_t>(file.Length()), '\0');
        if (!file.IsOpened() || file.Read(content.data(), content.size()) != content.size())
            return 1;
        bytes += content.size();
        files.push_back(std::move(content));
    }
    std::vector<double> rounds;
    size_t points = 0;
    for (int round = 0; round < 10; ++round)
    {
        points = 0;
        const auto start = std::chrono::steady_clock::now();
        // Files are read from memory, as the reference decoder is timed from memory too.
        for (const std::string& content : files)
        {
            wxString error;
            for (const Activity& activity : ReadFitActivities(content, error))
                points += activity.points.size();
        }
        rounds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(rounds.begin(), rounds.end());
    const double median = rounds[rounds.size() / 2];
    std::printf("strivora %zu files, %zu records, %.1f MB: %.4f s, %.1f MB/s\n", files.size(),
                points, bytes / 1e6, median, bytes / 1e6 / median);
    return 0;
}
