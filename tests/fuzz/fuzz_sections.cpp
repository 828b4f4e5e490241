/*
 * Parses arbitrary text as section notation and asks each resulting level for its text, time and
 * distance, with paces set once at start.
 */
#include "FuzzSetup.h"

#include "model/SectionNotation.h"
#include "model/Zones.h"

namespace
{
ZonePaces paces;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    for (int i = 0; i < ZoneCount; ++i)
    {
        // Zone 0 spans 300 to 330 seconds, zone 1 280 to 310.
        paces.minPaces[i] = wxTimeSpan::Seconds(300 - 20 * i);
        paces.maxPaces[i] = wxTimeSpan::Seconds(330 - 20 * i);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const auto& level : ParseSections(FuzzText(data, size)))
    {
        level->GetText(Km);
        level->GetText(Miles);
        level->GetTime(paces, Miles);
        level->GetDistance(paces, Km);
    }
    return 0;
}
