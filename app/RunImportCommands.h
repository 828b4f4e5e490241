#pragma once

#include "runs/RunImport.h"

#include <wx/arrstr.h>
#include <wx/dnd.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Plan;
class RunnerData;
class RunnerLog;
class wxWindow;

/// Files dropped on the window go to `onFiles`.
class RunFileDropTarget : public wxFileDropTarget
{
public:
    explicit RunFileDropTarget(std::function<void(const wxArrayString& files)> filesDropped)
        : onFiles(std::move(filesDropped))
    {
    }
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        onFiles(files);
        return true;
    }

private:
    std::function<void(const wxArrayString& files)> onFiles;
};

/// Brings runs from watch files into the log: files chosen in a dialog, dropped on the
/// window or given on the command line, or a watch's folder of activities. The files are
/// read on a thread of their own while the window goes on; the status bar counts them
/// ("Importing 40 of 120 files") and File > Stop importing ends the import after the file
/// being read. Every import ends with a report naming each file and what became of it.
class RunImportCommands
{
public:
    /// `currentPlan` is the plan the runs are matched to as they are imported.
    RunImportCommands(std::function<wxWindow*()> frame,
                      std::function<void(const wxString& status)> showStatus,
                      std::function<const Plan*()> currentPlan);
    ~RunImportCommands();
    RunImportCommands(const RunImportCommands&) = delete;
    RunImportCommands& operator=(const RunImportCommands&) = delete;

    /// Asks for files and imports them.
    void ChooseFiles(RunnerLog& log);
    /// Asks for a folder (a mounted watch's activity folder) and imports the activity files
    /// in it and below it; files imported before are known by their content and skipped.
    void ChooseFolder(RunnerLog& log);
    /// Starts importing the given files; files given while an import runs join it.
    void Import(RunnerLog& log, const wxArrayString& paths);
    bool IsImporting() const { return static_cast<bool>(work); }
    /// Ends the import after the file being read; the report says where it stopped.
    void Stop();

    /// The activity files under `folder` (FIT, GPX, TCX), by name.
    static wxArrayString ActivityFilesIn(const wxString& folder);
    /// "run.fit: imported (runs imported: 1, ...)" a line per file.
    static wxString ReportText(const std::vector<std::pair<wxString, ImportResult>>& results);

    /// Shows the report; a message box by default, replaced by tests.
    std::function<void(const wxString& summary, const wxString& lines)> showReport;

private:
    struct Work;
    /// Takes what the reading thread has read into the log, and ends the import when all is.
    void TakeRead();
    void Finish();

    std::function<wxWindow*()> frame;
    std::function<void(const wxString&)> showStatus;
    std::function<const Plan*()> planNow;
    wxString lastFolder;
    RunnerLog* importingInto = nullptr;
    std::shared_ptr<Work> work;
    std::vector<std::pair<wxString, ImportResult>> results;
    /// Files given after the reading ended, before the import did.
    wxArrayString next;
    /// Why the log took no more, once the disk holding it is full.
    wxString fullLog;
    wxTimer poll;
};
