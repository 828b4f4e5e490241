#include "FuzzSetup.h"
#include "TrackFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A GPX file as it may arrive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckTrackReading(ReadGpx, data, size);
    return 0;
}
