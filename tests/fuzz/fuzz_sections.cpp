#include "FuzzSetup.h"

#include "model/SectionNotation.h"
#include "model/Zones.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    ZoneArray zones = GetZones();
    for (int i = 0; i < ZoneCount; ++i)
    {
        zones[i].minPace = wxTimeSpan::Seconds(300 - 20 * i);
        zones[i].maxPace = wxTimeSpan::Seconds(330 - 20 * i);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const auto& level : ParseSections(FuzzText(data, size)))
    {
        level->GetText(Km);
        level->GetText(Miles);
        level->GetTime(Miles);
        level->GetDistance(Km);
    }
    return 0;
}
