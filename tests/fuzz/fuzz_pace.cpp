/*
 * Feeds arbitrary text to the pace parser and formats whatever comes back, to catch crashes and
 * assertions.
 */
#include "FuzzSetup.h"

#include "model/Pace.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxTimeSpan pace = ParsePace(FuzzText(data, size));
    FormatPace(pace, Miles);
    return 0;
}
