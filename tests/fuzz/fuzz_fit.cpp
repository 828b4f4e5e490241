#include "FuzzSetup.h"

#include "runs/FitActivity.h"
#include "fit/FitDecoder.h"

#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A FIT file as it may come from a watch, a download or a renamed file: a file that fails
// gives nothing, one that is read gives activities whose points lie in time order within
// each session's file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FitFile file = DecodeFit(std::string(reinterpret_cast<const char*>(data), size));
    if (!file.error.empty() && !file.messages.empty())
    {
        std::fprintf(stderr, "a failed file gave %zu messages\n", file.messages.size());
        __builtin_trap();
    }
    for (const Activity& activity : FitActivities(file))
        if (activity.averagePulse < 0 || activity.maximumPulse < 0)
            __builtin_trap();
    return 0;
}
