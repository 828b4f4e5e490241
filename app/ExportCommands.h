#pragma once

#include "app/SaveDialogs.h"

#include <functional>
#include <memory>

class PlanPrinting;
class RunnerData;
class RunnerPlan;
class RunnerLog;
class wxWindow;

/// The calendar file types of the save dialog, in the order offered.
enum CalendarFileType
{
    CsvCalendarFile = 0,
    ICalendarFile = 1
};

/// Where and how to write the calendar: a name ending in ".csv" or ".ics" (in any case)
/// decides the type, any other name gets the extension of the type chosen in the dialog.
struct CalendarTarget
{
    wxString path;
    CalendarFileType type;
};
CalendarTarget ResolveCalendarTarget(const wxString& chosen, int typeIndex);

/// The path with `extension` (".pdf") appended unless it already ends so (in any case).
wxString WithExtension(const wxString& path, const wxString& extension);

/// The commands that put the plan outside the program: the calendar file, printing, the
/// print preview and PDF. Each works on the runner's data it is handed; what they save is
/// said through `showStatus`, and the folder is proposed again next time.
class ExportCommands
{
public:
    ExportCommands(std::function<wxWindow*()> frame, SaveDialogs dialogs,
                   std::function<void(const wxString& status)> showStatus);
    ~ExportCommands();

    /// Replace the dialogs (tests answer them themselves).
    void SetFileChooser(const SaveFileChooser& chooser) { dialogs.chooseFile = chooser; }
    void SetReplaceConfirmer(const ReplaceConfirmer& confirmer)
    {
        dialogs.confirmReplace = confirmer;
    }
    /// The folder proposed by the save dialogs: the one saved into last.
    void SetLastDir(const wxString& dir) { lastDir = dir; }
    const wxString& GetLastDir() const { return lastDir; }

    void SaveCalendar(const RunnerData& data, const RunnerPlan& runnerPlan);
    void Print(const RunnerData& data, const RunnerPlan& runnerPlan);
    void Preview(const RunnerData& data, const RunnerPlan& runnerPlan);
    void SavePdf(const RunnerData& data, const RunnerPlan& runnerPlan);
    /// The training log of every user as CSV; a copy of the log file itself.
    void SaveLogCsv(const RunnerLog& log);
    void BackUpLog(const RunnerLog& log);
    /// Reads a CSV of the log back; what was new is added, in one step or not at all.
    void ImportLogCsv(RunnerLog& log);
    /// Replace the open dialog of the import (tests answer it themselves).
    std::function<wxString()> chooseImportFile;
    /// Forgets the printing helper, whose dialogs belong to the frame.
    void ForgetFrame();

private:
    /// Asks for a path with the save dialog, appending the extension of the type chosen;
    /// confirms replacing a file the dialog did not ask about. Empty when cancelled.
    wxString ChooseSavePath(const wxString& message, const wxString& name, const wxString& types,
                            int typeIndex,
                            const std::function<wxString(const SaveChoice&)>& complete);
    /// The printing helper, made on first use with the paper size of the runner's locale.
    PlanPrinting& GetPrinting();
    void ShowSaved(const wxString& path, const wxString& status);

    std::function<wxWindow*()> frame;
    SaveDialogs dialogs;
    std::function<void(const wxString&)> showStatus;
    wxString lastDir;
    int lastCalendarType = CsvCalendarFile;
    std::unique_ptr<PlanPrinting> printing;
};
