#include "FuzzSetup.h"

#include "model/Pace.h"
#include "model/ZoneHistory.h"
#include "user/LayoutText.h"
#include "user/RunnerData.h"
#include "user/SettingsFile.h"
#include "user/SettingsStore.h"

#include <wx/sstream.h>

#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseWxForFuzzing();
    return 0;
}

// A settings file as it may be found on disk: cleaned, parsed by the toolkit, and read the
// way start-up reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int damaged = 0;
    const wxString clean =
        CleanStoreText(std::string(reinterpret_cast<const char*>(data), size), damaged);
    wxStringInputStream stream(clean);
    wxFileConfig config(stream, wxConvUTF8);
    SettingsFile settings(config);
    RunnerData runner;
    runner.Load(settings);
    // The zone history as written reads back as itself.
    const wxString history = ZoneHistoryText(runner.GetUser().zoneHistory);
    if (ZoneHistoryText(ZoneHistoryFromText(history)) != history)
    {
        std::fprintf(stderr, "zone history read back otherwise: %s\n",
                     static_cast<const char*>(history.utf8_str()));
        __builtin_trap();
    }
    for (int i = 0; i < 8; ++i)
    {
        settings.ReadPerspectiveName(i);
        IsReadableLayout(settings.ReadPerspectiveCode(i));
    }
    settings.ReadFullscreen();
    settings.ReadLayoutScreen();
    settings.ReadLastMajorVersion();
    runner.Save(settings);
    // What was written back must read back without damage.
    wxStringOutputStream out(nullptr, wxConvUTF8);
    config.Save(out, wxConvUTF8);
    const wxScopedCharBuffer bytes = out.GetString().utf8_str();
    int again = 0;
    CleanStoreText(std::string(bytes.data(), bytes.length()), again);
    if (again != 0)
    {
        std::fprintf(stderr, "written back with %d damaged lines:\n%s\n", again, bytes.data());
        __builtin_trap();
    }
    return 0;
}
