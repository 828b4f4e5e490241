#include "FuzzSetup.h"

#include "traininglog/LogCsv.h"

#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A log export as a runner may bring it back, edited in a spreadsheet or not: whatever was
// read must write and read back as the same entries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogCsvReading first = ReadLogCsv(std::string(reinterpret_cast<const char*>(data), size));
    if (!first.error.empty())
        return 0;
    const std::string written = WriteLogCsv(first.entries);
    const LogCsvReading second = ReadLogCsv(written);
    if (!second.error.empty() || WriteLogCsv(second.entries) != written)
    {
        std::fprintf(stderr, "written back differently:\n%s\n%s\n", written.c_str(),
                     static_cast<const char*>(second.error.utf8_str()));
        __builtin_trap();
    }
    return 0;
}
