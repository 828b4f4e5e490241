#include "FuzzSetup.h"

#include "caldav/DavAddress.h"
#include "caldav/DavXml.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A calendar server's answer as it may arrive: every resource read has its address, and a
// text that is no answer gives a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<DavResource> resources = ParseMultistatus(text, error);
    // Whatever an href says, a resource placed inside the calendar is one segment below it.
    const std::string calendar = "https://dav.example.org/anna/plan/";
    for (const DavResource& resource : resources)
    {
        if (resource.href.empty())
            std::abort();
        const PlaceInCollection place = PlaceOf(calendar, resource.href);
        if (place.kind == PlaceInCollection::Kind::Inside &&
            (place.url.compare(0, calendar.size(), calendar) != 0 || place.name.empty() ||
             place.name.find('/') != std::string::npos))
            std::abort();
    }
    if (resources.empty() && error.empty() && text.find("multistatus") == std::string::npos)
        std::abort();
    return 0;
}
