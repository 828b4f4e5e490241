#include "FuzzSetup.h"

#include "runs/RunChoice.h"
#include "runs/RunImport.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// The whole reading of a dropped file: its kind told by its name (the input's first byte
// picks one) or its content, then which of its activities are runs. A file read gives no
// error; a run chosen has a date of a run and a duration.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const names[] = {"run.fit", "run.gpx", "run.tcx", "run", "RUN.FIT"};
    const wxString name = names[data[0] % 5];
    const ReadActivities file =
        ReadActivitiesOfBytes(std::string(reinterpret_cast<const char*>(data + 1), size - 1), name);
    if (!file.error.empty() && !file.activities.empty())
        __builtin_trap();
    // 2026-12-18, fixed so a finding replays.
    constexpr std::int64_t now = 1797552000;
    const RunChoice choice = ChooseRuns(file.activities, now);
    for (const Activity& run : choice.runs)
        if (!run.dated || !run.isRun || run.start < 315532800 || run.start > now + 86400 ||
            (run.timerSeconds <= 0 && run.elapsedSeconds <= 0))
            __builtin_trap();
    return 0;
}
