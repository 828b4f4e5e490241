#include "FuzzSetup.h"

#include "traininglog/SampleCodec.h"

#include <wx/mstream.h>
#include <wx/zstream.h>

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

namespace
{
// The input as the uncompressed part of a log's samples: the checksum would otherwise stop
// nearly every changed input before the numbers are read.
std::string Wrapped(const std::string& plain)
{
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream zlib(memory, wxZ_BEST_SPEED, wxZLIB_ZLIB);
        zlib.Write(plain.data(), plain.size());
        zlib.Close();
    }
    std::string bytes = "RS1";
    const size_t size = memory.GetSize();
    bytes.resize(3 + size);
    memory.CopyTo(&bytes[3], size);
    return bytes;
}
} // namespace

// A run's samples as a damaged disk, another program or a planted log may hold them: read
// whole or refused, and what was read writes and reads back as itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    DecodeSamples(input);
    const std::optional<RunSamples> read = DecodeSamples(Wrapped(input));
    if (!read)
        return 0;
    const std::string written = EncodeSamples(*read);
    const std::optional<RunSamples> again = DecodeSamples(written);
    if (!again || again->samples.size() != read->samples.size() ||
        again->laps.size() != read->laps.size() || EncodeSamples(*again) != written)
    {
        std::fprintf(stderr, "samples written back differently\n");
        __builtin_trap();
    }
    return 0;
}
