#include "FuzzSetup.h"

#include "runs/XmlTracks.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A TCX file as it may arrive: a file that fails gives nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TrackReading reading = ReadTcx(std::string(reinterpret_cast<const char*>(data), size));
    if (!reading.error.empty() && !reading.activities.empty())
        __builtin_trap();
    for (const Activity& activity : reading.activities)
        if (!(activity.distanceMetres >= 0) || activity.averagePulse < 0)
            __builtin_trap();
    return 0;
}
