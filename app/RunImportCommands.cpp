#include "app/RunImportCommands.h"

#include "app/ImportReport.h"
#include "platform/FileNameBytes.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"

#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <libxml/parser.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace
{
// How often the window takes in what was read: often enough for a count that moves, rarely
// enough to cost nothing.
constexpr int PollMilliseconds = 100;

wxString KindWord(ImportResult::Kind kind)
{
    switch (kind)
    {
    case ImportResult::Kind::Imported:
        return _("imported");
    case ImportResult::Kind::Duplicate:
        return _("duplicate");
    case ImportResult::Kind::NotARun:
        return _("not a run");
    case ImportResult::Kind::LogFull:
        return _("not written");
    case ImportResult::Kind::Unreadable:
        break;
    }
    return _("unreadable");
}
} // namespace

// What the reading thread and the window share: the files to read, what was read, and
// whether to stop. The thread holds it too, so it outlives the commands should the program
// end while a file is being read.
struct RunImportCommands::Work
{
    std::mutex lock;
    std::vector<wxString> paths;
    size_t nextToRead = 0;
    std::deque<std::pair<wxString, ReadActivities>> read;
    bool stop = false;
    bool done = false;
};

RunImportCommands::RunImportCommands(std::function<wxWindow*()> frameWindow,
                                     std::function<void(const wxString& status)> statusShower,
                                     std::function<const Plan*()> currentPlan)
    : frame(std::move(frameWindow)), showStatus(std::move(statusShower)),
      planNow(std::move(currentPlan))
{
    poll.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TakeRead(); });
}

RunImportCommands::~RunImportCommands()
{
    // The thread ends after the file it reads: waited for a little, so it is not cut off
    // while the program's texts are taken down; a file that takes longer is left to it,
    // which holds what it uses, rather than holding up the end of the program.
    Stop();
    for (int waited = 0; work && waited < 150; ++waited)
    {
        {
            std::lock_guard<std::mutex> guard(work->lock);
            if (work->done)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

wxArrayString RunImportCommands::ActivityFilesIn(const wxString& folder)
{
    wxArrayString files;
    if (!wxDir::Exists(folder))
        return files;
    for (const char* extension : WatchFileExtensions)
        for (const wxString& pattern : {"*." + wxString(extension), "*." + wxString(extension).Upper()})
            wxDir::GetAllFiles(folder, &files, pattern, wxDIR_FILES | wxDIR_DIRS);
    files.Sort();
    // A name that matched two patterns on a case-blind file system stands once.
    wxArrayString unique;
    for (const wxString& file : files)
        if (unique.empty() || unique.Last() != file)
            unique.Add(file);
    return unique;
}

wxString
RunImportCommands::ReportText(const std::vector<std::pair<wxString, ImportResult>>& results)
{
    wxString text;
    for (const auto& [path, result] : results)
        text << ShownFileName(wxFileName(path).GetFullName()) << ": " << KindWord(result.kind)
             << (result.detail.empty() ? wxString() : " (" + result.detail + ")") << "\n";
    return text;
}

void RunImportCommands::Import(RunnerLog& log, const wxArrayString& paths)
{
    if (paths.empty())
        return;
    if (work)
    {
        // An import under way takes them on; one whose reading has ended but whose files
        // are not all in the log yet has them next.
        std::lock_guard<std::mutex> guard(work->lock);
        for (const wxString& path : paths)
            if (work->done)
                next.Add(path);
            else
                work->paths.push_back(path);
        return;
    }
    importingInto = &log;
    results.clear();
    fullLog.clear();
    work = std::make_shared<Work>();
    work->paths.assign(paths.begin(), paths.end());
    // The XML reader sets itself up once, on this thread, before another uses it.
    xmlInitParser();
    std::thread(
        [shared = work]
        {
            for (;;)
            {
                wxString path;
                {
                    std::lock_guard<std::mutex> guard(shared->lock);
                    if (shared->stop || shared->nextToRead >= shared->paths.size())
                    {
                        shared->done = true;
                        return;
                    }
                    path = shared->paths[shared->nextToRead++];
                }
                ReadActivities file = ReadActivitiesOfFile(path);
                std::lock_guard<std::mutex> guard(shared->lock);
                shared->read.emplace_back(path, std::move(file));
            }
        })
        .detach();
    poll.Start(PollMilliseconds);
    showStatus(wxString::Format(_("Importing %zu files..."), paths.size()));
}

void RunImportCommands::Stop()
{
    if (!work)
        return;
    std::lock_guard<std::mutex> guard(work->lock);
    work->stop = true;
}

void RunImportCommands::TakeRead()
{
    if (!work || !importingInto)
        return;
    std::deque<std::pair<wxString, ReadActivities>> taken;
    size_t total = 0;
    bool done = false;
    {
        std::lock_guard<std::mutex> guard(work->lock);
        taken.swap(work->read);
        total = work->paths.size();
        done = work->done;
    }
    // The log is written here, on the window's thread, which owns it.
    for (const auto& [path, file] : taken)
    {
        results.emplace_back(path, importingInto->ImportReadRuns(file, planNow()));
        // A full disk is said once, for the log, not against every file after it.
        if (results.back().second.kind == ImportResult::Kind::LogFull)
        {
            fullLog = results.back().second.detail;
            Stop();
            break;
        }
    }
    if (done)
    {
        Finish();
        return;
    }
    if (!taken.empty())
        showStatus(wxString::Format(_("Importing %zu of %zu files (File > Stop importing)"),
                                    results.size(), total));
}

void RunImportCommands::Finish()
{
    poll.Stop();
    size_t given = 0;
    {
        std::lock_guard<std::mutex> guard(work->lock);
        given = work->paths.size();
    }
    work.reset();
    int imported = 0;
    int runs = 0;
    for (const auto& [path, result] : results)
        if (result.kind == ImportResult::Kind::Imported)
        {
            ++imported;
            runs += result.runs;
        }
    importingInto->FinishRunImport(imported > 0);
    wxString summary =
        wxString::Format(_("%d of %zu files imported; runs: %d."), imported, given, runs);
    if (!fullLog.empty())
        summary += " " + wxString::Format(_("Stopped: %s."), fullLog);
    else if (results.size() < given)
        summary += " " + wxString::Format(_("Stopped after %zu files."), results.size());
    showStatus(summary);
    const wxString lines = ReportText(results);
    // Files that came while this import ended are the next one's, started before the report
    // waits for its OK.
    wxArrayString waiting;
    waiting.swap(next);
    if (!waiting.empty())
        Import(*importingInto, waiting);
    if (showReport)
        showReport(summary, lines);
    else
        ShowImportReport(frame(), summary, lines);
}

void RunImportCommands::ChooseFiles(RunnerLog& log)
{
    wxString shown;
    wxString patterns;
    for (const char* extension : WatchFileExtensions)
    {
        const wxString separator = shown.empty() ? "" : ";";
        shown << separator << "*." << extension;
        patterns << separator << "*." << extension << ";*." << wxString(extension).Upper();
    }
    wxFileDialog dialog(frame(), _("Import runs"),
                        !lastFolder.empty() ? lastFolder : wxStandardPaths::Get().GetDocumentsDir(),
                        wxString(),
                        wxString::Format(_("Activity files (%s)"), shown) + "|" + patterns + "|" +
                            _("All files") + "|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    lastFolder = dialog.GetDirectory();
    Import(log, paths);
}

void RunImportCommands::ChooseFolder(RunnerLog& log)
{
    wxDirDialog dialog(frame(), _("The watch's folder of activities"),
                       !lastFolder.empty() ? lastFolder : wxStandardPaths::Get().GetDocumentsDir(),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    lastFolder = dialog.GetPath();
    const wxArrayString files = ActivityFilesIn(lastFolder);
    if (files.empty())
    {
        wxMessageBox(wxString::Format(_("%s holds no FIT, GPX or TCX files."), lastFolder),
                     _("Import runs"), wxOK | wxICON_INFORMATION, frame());
        return;
    }
    Import(log, files);
}
