/*
 * Runs the command-line jobs that need no display, and declares the options those jobs share.
 * RunWithoutWindow scans the raw arguments first, and only when one asks for such a job does it
 * start the toolkit's console base, parse properly and call an export function. Each export
 * function checks its arguments, loads the user's data, log and plan through Stored, and hands the
 * plan to a writer. A returned number is the process's exit status: 0 for done, 1 for a failed
 * job, 2 for a command line the parser rejects. An empty result lets the program go on to its
 * window.
 */
#include "app/CommandLine.h"

#include "app/Language.h"
#include "model/CalendarExport.h"
#include "model/ICalendar.h"
#include "platform/UserFolders.h"
#include "traininglog/TrainingLog.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"
#include "user/SettingsFile.h"
#include "user/SettingsStore.h"
#include "workouts/WorkoutExport.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>

#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* Version = STRIVORA_VERSION;

// Only these are handled before the window's toolkit starts; anything else (files, the
// toolkit's own options, mistakes) goes to the window's parser, which reports mistakes.
bool AsksForNoWindow(int argumentCount, wxChar** arguments)
{
    for (int i = 1; i < argumentCount; ++i)
    {
        // Everything after a bare "--" is a file name, so the scan stops there: in "-- --version"
        // the second word is a file to open, not a request.
        const wxChar* argument = arguments[i];
        if (wxStrcmp(argument, wxS("--")) == 0)
            return false;
        // The comparison of 8 characters takes "--export", "--export=plan.ics" and
        // "--export-workouts" alike. The scan only decides whether to parse here; which option it
        // was is settled by the parser in RunWithoutWindow.
        if (wxStrcmp(argument, wxS("--version")) == 0 || wxStrcmp(argument, wxS("--help")) == 0 ||
            wxStrcmp(argument, wxS("-h")) == 0 || wxStrncmp(argument, wxS("--export"), 8) == 0)
            return true;
    }
    return false;
}
} // namespace

void DescribeCommandLine(wxCmdLineParser& parser)
{
    // An empty short name leaves an option with its long form only. The help switch is not among
    // these; RunWithoutWindow adds it itself before calling this.
    parser.AddSwitch("", "version", _("show the program's version and end"));
    parser.AddOption("", "export",
                     _("write the stored plan to PATH (.csv or .ics) without opening a window"),
                     wxCMD_LINE_VAL_STRING);
    parser.AddOption("", "export-workouts",
                     _("write the workouts of the coming days to FOLDER as FIT files for a "
                       "watch, without opening a window"),
                     wxCMD_LINE_VAL_STRING);
    parser.AddOption("", "days", _("the days --export-workouts covers from today (7 if not given)"),
                     wxCMD_LINE_VAL_NUMBER);
    parser.AddOption("", "targets",
                     _("\"pulse\" or \"pace\": what the workouts hold you to (pulse if not given)"),
                     wxCMD_LINE_VAL_STRING);
    parser.AddParam(_("file"), wxCMD_LINE_VAL_STRING,
                    wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

namespace
{
// The stored user's data, log and plan, as the program has them: the plan with the changes
// the log keeps applied. A runner without a log has none.
struct Stored
{
    explicit Stored(const wxString& storePath)
    {
        // The store and the settings live only as long as this constructor, so whatever is wanted
        // from them has to be loaded here.
        SettingsStore store(storePath);
        SettingsFile settings(store.Config(), [] {});
        data.Load(settings);
        plan.Load(settings);
        if (wxFileName::FileExists(TrainingLog::DefaultPath()))
            log.Open(TrainingLog::DefaultPath());
        // This comes last because it needs the loaded plan and the opened log, whose kept changes
        // belong in the exported plan.
        plan.ApplyRaceSettings(plan.StoredRaceSettings());
    }

    // The order of declaration matters: the log is built on the data, and the plan on both.
    // Members are constructed from top to bottom and destroyed in reverse, so neither reference
    // outlives its object.
    RunnerData data;
    RunnerLog log{data};
    RunnerPlan plan{data, log};
};
} // namespace

bool ExportStoredPlan(const wxString& storePath, const wxString& path, wxString& error)
{
    // Only the comparison uses lower case, so "Plan.ICS" is accepted and written under exactly
    // that name. The check precedes loading, so a wrong extension fails without touching the
    // stored settings.
    const wxString lower = path.Lower();
    const bool ics = lower.EndsWith(".ics");
    if (!ics && !lower.EndsWith(".csv"))
    {
        error = wxString::Format(_("Cannot export %s: the name must end in .csv or .ics."), path);
        return false;
    }
    const Stored stored(storePath);
    const Plan* plan = stored.plan.GetPlan();
    if (!plan)
    {
        error = wxString::Format(_("Cannot export %s: there is no plan."), path);
        return false;
    }
    return ics ? SavePlanICalendar(*plan, stored.data.GetZoneGuide(), path, error)
               : SavePlanCsv(*plan, plan->unit, path, error);
}

std::optional<int> ExportStoredWorkouts(const wxString& storePath, const wxString& folder,
                                        long days, const wxString& targets, int& leftOut,
                                        wxString& error)
{
    leftOut = 0;
    if (targets != "pulse" && targets != "pace")
    {
        error = wxString::Format(_("Cannot export workouts: \"%s\" is neither pulse nor pace."),
                                 targets);
        return std::nullopt;
    }
    // A day more than a plan lasts is as good as its end.
    constexpr long MostDays = 3660;
    // This bound also makes the later narrowing of the days to int harmless.
    if (days < 1 || days > MostDays)
    {
        error = wxString::Format(_("Cannot export workouts: the days must be 1 to %ld."), MostDays);
        return std::nullopt;
    }
    // The folder itself is made; a folder it would go into must be there (a typing mistake
    // higher up is no place to make folders in).
    if (!wxFileName::DirExists(folder))
    {
        // The parent is the path without its last part: "/home/a/fit" and "/home/a/fit/" both give
        // "/home/a", while "/fit" gives an empty text, which stands for the root. It expects an
        // absolute path with forward slashes; RunWithoutWindow makes the path absolute first.
        wxString parent = wxFileName::DirName(folder).GetPath(wxPATH_NO_SEPARATOR).BeforeLast('/');
        if (parent.empty())
            parent = "/";
        if (!wxFileName::DirExists(parent))
        {
            error = wxString::Format(_("Cannot export workouts: there is no folder %s."), parent);
            return std::nullopt;
        }
        if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT))
        {
            error = wxString::Format(_("Cannot export workouts: the folder %s cannot be made."),
                                     folder);
            return std::nullopt;
        }
    }
    const Stored stored(storePath);
    const RunnerData& data = stored.data;
    const Plan* plan = stored.plan.GetPlan();
    if (!plan)
    {
        error = _("Cannot export workouts: there is no plan.");
        return std::nullopt;
    }
    const wxDateTime today = wxDateTime::Today();
    // Both ends of the range are days to cover, hence the minus one: 7 days run from today to
    // today plus 6, and 1 day is today alone.
    std::vector<WorkoutToSend> workouts =
        WorkoutsToSend(*plan, today, today + wxDateSpan::Days(static_cast<int>(days) - 1));
    // Trainings the log holds as run are left out.
    if (const PlanProgress* progress = stored.plan.GetProgress())
        leftOut = LeaveOutRunTrainings(workouts, *plan, *progress);
    const SendResult sent = WriteWorkouts(
        workouts, data.GetZoneGuide(), data.GetUser().unit,
        targets == "pace" ? TargetKind::Pace : TargetKind::Pulse, folder,
        wxDateTime::Now().GetTicks());
    if (!sent.error.empty())
    {
        error = sent.error;
        return std::nullopt;
    }
    return sent.written;
}

std::optional<int> RunWithoutWindow(int argumentCount, wxChar** arguments)
{
    // The empty result is returned before any toolkit object is made, so the normal start finds
    // nothing set up.
    if (!AsksForNoWindow(argumentCount, arguments))
        return std::nullopt;
    // The toolkit's base alone: no display is opened.
    wxApp::SetInstance(new wxAppConsole);
    // The application object must be installed before this line, or the toolkit would create one
    // of its own choosing. The initializer shuts the toolkit down when it goes out of scope, on
    // every return below.
    wxInitializer initializer(argumentCount, arguments);
    if (!initializer.IsOk())
        return 1;
    wxAppConsole::GetInstance()->SetAppName("Strivora");
    UseRunnersLanguage();
    wxMessageOutput::Set(new wxMessageOutputStderr);

    wxCmdLineParser parser(argumentCount, arguments);
    // The help flag makes Parse print the usage and return -1, which counts as success below; a
    // positive result means the parser has already reported a mistake.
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
    const wxString storePath = SettingsFilePath();
    const auto fail = [](const wxString& error)
    {
        std::fprintf(stderr, "strivora: %s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    };
    wxString folder;
    if (parser.Found("export-workouts", &folder))
    {
        // Found leaves its variable alone when the option is absent, so 7 and "pulse" are the
        // defaults.
        long days = 7;
        parser.Found("days", &days);
        wxString targets = "pulse";
        parser.Found("targets", &targets);
        wxString error;
        wxLogNull quiet;
        const wxString absolute = wxFileName(folder).GetAbsolutePath();
        int leftOut = 0;
        const std::optional<int> written =
            ExportStoredWorkouts(storePath, absolute, days, targets, leftOut, error);
        // This tests whether there is a result, not its value: a count of 0 is still a success and
        // is reported as such.
        if (!written)
            return fail(error);
        wxString said = wxString::Format(
            wxPLURAL("%d workout written to %s.", "%d workouts written to %s.", *written), *written,
            absolute);
        if (leftOut > 0)
            said += " " + wxString::Format(wxPLURAL("%d training logged as done was left out.",
                                                    "%d trainings logged as done were left out.",
                                                    leftOut),
                                           leftOut);
        std::printf("%s\n", static_cast<const char*>(said.utf8_str()));
        return 0;
    }
    wxString path;
    // The jobs are tried in a fixed order: version, then workouts, then plan. If both exports are
    // given, only the workouts are written.
    if (!parser.Found("export", &path))
        return std::nullopt;
    wxString error;
    // What goes wrong is said once, on one line.
    wxLogNull quiet;
    if (!ExportStoredPlan(storePath, path, error))
        return fail(error);
    return 0;
}
