#include "app/CommandLine.h"

#include "app/Language.h"
#include "model/CalendarExport.h"
#include "model/ICalendar.h"
#include "user/RunnerData.h"
#include "user/SettingsFile.h"
#include "user/SettingsStore.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>

#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* Version = "1.8";

// Only these are handled before the window's toolkit starts; anything else (files, the
// toolkit's own options, mistakes) goes to the window's parser, which reports mistakes.
bool AsksForNoWindow(int argumentCount, char** arguments)
{
    for (int i = 1; i < argumentCount; ++i)
    {
        const char* argument = arguments[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        if (std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "--help") == 0 ||
            std::strcmp(argument, "-h") == 0 || std::strncmp(argument, "--export", 8) == 0)
            return true;
    }
    return false;
}
} // namespace

void DescribeCommandLine(wxCmdLineParser& parser)
{
    parser.AddSwitch("", "version", _("show the program's version and end"));
    parser.AddOption("", "export",
                     _("write the stored plan to PATH (.csv or .ics) without opening a window"),
                     wxCMD_LINE_VAL_STRING);
    parser.AddParam(_("file"), wxCMD_LINE_VAL_STRING,
                    wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

bool ExportStoredPlan(const wxString& storePath, const wxString& path, wxString& error)
{
    const wxString lower = path.Lower();
    const bool ics = lower.EndsWith(".ics");
    if (!ics && !lower.EndsWith(".csv"))
    {
        error = wxString::Format(_("Cannot export %s: the name must end in .csv or .ics."), path);
        return false;
    }
    SettingsStore store(storePath);
    SettingsFile settings(store.Config(), [] {});
    RunnerData data;
    data.Load(settings);
    data.ApplyRaceSettings(data.StoredRaceSettings(), data.GetWeekDayOrder());
    const Plan* plan = data.GetPlan();
    if (!plan)
    {
        error = wxString::Format(_("Cannot export %s: there is no plan."), path);
        return false;
    }
    return ics ? SavePlanICalendar(*plan, data.GetZoneGuide(), path, error)
               : SavePlanCsv(*plan, plan->unit, path, error);
}

std::optional<int> RunWithoutWindow(int argumentCount, char** arguments)
{
    if (!AsksForNoWindow(argumentCount, arguments))
        return std::nullopt;
    // The toolkit's base alone: no display is opened.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer initializer(argumentCount, arguments);
    if (!initializer.IsOk())
        return 1;
    wxAppConsole::GetInstance()->SetAppName("Strivora");
    UseRunnersLanguage();
    wxMessageOutput::Set(new wxMessageOutputStderr);

    wxCmdLineParser parser(argumentCount, arguments);
    parser.AddSwitch("h", "help", _("show this help message"), wxCMD_LINE_OPTION_HELP);
    DescribeCommandLine(parser);
    switch (parser.Parse())
    {
    case -1:
        return 0;
    case 0:
        break;
    default:
        return 2;
    }
    if (parser.Found("version"))
    {
        std::printf("Strivora %s\n", Version);
        return 0;
    }
    wxString path;
    if (!parser.Found("export", &path))
        return std::nullopt;
    wxString error;
    // What goes wrong is said once, on one line.
    wxLogNull quiet;
    if (!ExportStoredPlan(wxFileConfig::GetLocalFileName("Strivora"), path, error))
    {
        std::fprintf(stderr, "strivora: %s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    return 0;
}
