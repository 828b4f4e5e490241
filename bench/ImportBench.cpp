// import_bench [runs]: a five-year history of runs (1000 by default, 30 to 90 minutes of
// one-second records each, as FIT files) imported one file at a time into an empty log;
// prints the seconds of the import and the resident memory after a tenth, half and all of
// the files.
#include "FitSamples.h"
#include "ResidentMemory.h"
#include "TempFolder.h"

#include "runs/RunImport.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    wxInitializer initializer;
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    TempFolder folder;
    std::vector<wxString> paths;
    size_t bytes = 0;
    for (int i = 0; i < count; ++i)
    {
        FitSamples::Options options;
        // Five years back from the sample's day, a run every 1.8 days at 07:00 UTC.
        options.start = FitSamples::Start - static_cast<std::uint32_t>((count - i) * 155520);
        options.start -= options.start % 86400 - 25200;
        options.seconds = 1800 + (i % 7) * 600;
        const std::string run = FitSamples::Activity(options);
        bytes += run.size();
        paths.push_back(folder.File(wxString::Format("run-%04d.fit", i)));
        wxFFile file(paths.back(), "wb");
        if (!file.IsOpened() || !file.Write(run.data(), run.size()))
            return 1;
    }
    TrainingLog log;
    if (log.Open(folder.File("log.sqlite3")) != TrainingLog::State::Writable)
        return 1;
    RunImporter importer(log, "Default", nullptr, ZoneGuide(), Km);
    const long before = ResidentKiB();
    std::vector<long> resident;
    int imported = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
    {
        imported +=
            importer.ImportFile(paths[static_cast<size_t>(i)]).kind == ImportResult::Kind::Imported;
        if (i + 1 == count / 10 || i + 1 == count / 2 || i + 1 == count)
            resident.push_back(ResidentKiB());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("imported %d of %d files (%.1f MB) in %.2f s\n", imported, count, bytes / 1e6,
                seconds);
    std::printf("resident before %ld KiB; after a tenth %ld, half %ld, all %ld KiB\n", before,
                resident[0], resident[1], resident[2]);
    log.Close();
    std::printf("the log with every run's samples: %.1f MB\n",
                wxFileName::GetSize(folder.File("log.sqlite3")).ToDouble() / 1e6);
    return imported == count ? 0 : 1;
}
