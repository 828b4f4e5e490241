#include "FuzzSetup.h"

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
    for (const DavResource& resource : resources)
        if (resource.href.empty())
            std::abort();
    if (resources.empty() && error.empty() && text.find("multistatus") == std::string::npos)
        std::abort();
    return 0;
}
