/*
 * Saves, prints and backs up the plan and the training log, and imports log entries. The saving
 * commands share one path: ChooseSavePath asks for a file and settles its final name, the command
 * writes it, and ShowSaved remembers the folder and reports success. A cancelled choice ends a
 * command silently, and a failed write is logged without changing the remembered folder. The
 * folder, the last calendar type and the printing object are kept between commands.
 */
#include "app/ExportCommands.h"

#include "model/CalendarExport.h"
#include "model/ICalendar.h"
#include "model/AtomicFile.h"
#include "model/PlanHtml.h"
#include "platform/RegularFile.h"
#include "traininglog/LogCsv.h"
#include "user/RunnerData.h"
#include "user/RunnerLog.h"
#include "user/RunnerPlan.h"
#include "views/PlanPrinting.h"

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

// The comparison ignores case and looks only at the end: for ".pdf", "Plan.PDF" stays as it is,
// "plan" becomes "plan.pdf" and "plan.txt" becomes "plan.txt.pdf".
wxString WithExtension(const wxString& path, const wxString& extension)
{
    // A runner may type any name: the file always carries the extension of its type.
    if (path.Lower().EndsWith(extension.Lower()))
        return path;
    return path + extension;
}

// A typed extension wins over the type picked in the dialog: "plan.ics" is a calendar file even
// with the CSV filter chosen. Without a known extension the filter decides, and an index other
// than ICalendarFile counts as CSV.
CalendarTarget ResolveCalendarTarget(const wxString& chosen, int typeIndex)
{
    const wxString lower = chosen.Lower();
    if (lower.EndsWith(".ics"))
        return {chosen, ICalendarFile};
    if (lower.EndsWith(".csv"))
        return {chosen, CsvCalendarFile};
    const CalendarFileType type = typeIndex == ICalendarFile ? ICalendarFile : CsvCalendarFile;
    return {chosen + (type == ICalendarFile ? ".ics" : ".csv"), type};
}

// The window comes as a function rather than a pointer, so it is asked for when a dialog or the
// printing object needs it and not at construction.
ExportCommands::ExportCommands(std::function<wxWindow*()> frameWindow, SaveDialogs saveDialogs,
                               std::function<void(const wxString& status)> statusShower)
    : frame(std::move(frameWindow)), dialogs(std::move(saveDialogs)),
      showStatus(std::move(statusShower))
{
}

// Defined here, where PlanPrinting is a complete type, which deleting one through a
// std::unique_ptr requires.
ExportCommands::~ExportCommands() = default;

// The printing object was made with the frame's pointer, so it has to be dropped before that frame
// is gone. The next print or PDF command makes a new one for the window current by then.
void ExportCommands::ForgetFrame()
{
    printing.reset();
}

// Returns the path to write, or an empty text when the runner cancelled or declined to replace a
// file; callers treat both as nothing to do. The function `complete` turns the dialog's answer
// into the final name and may note the chosen type on the way.
wxString ExportCommands::ChooseSavePath(const wxString& message, const wxString& name,
                                        const wxString& types, int typeIndex,
                                        const std::function<wxString(const SaveChoice&)>& complete)
{
    // Never the working folder: started from the desktop's menu that is "/".
    const wxString folder = !lastDir.empty() && wxFileName::DirExists(lastDir)
                                ? lastDir
                                : wxStandardPaths::Get().GetDocumentsDir();
    const SaveChoice choice = dialogs.chooseFile(message, folder, name, types, typeIndex);
    if (choice.path.empty())
        return wxString();
    // If "plan" is typed and becomes "plan.csv", the dialog has asked about "plan" only, so an
    // existing "plan.csv" is asked about here. An unchanged name is not asked about twice.
    const wxString path = complete(choice);
    // The dialog asked about the name it returned, not about the one with the extension.
    if (path != choice.path && wxFileName::Exists(path) && !dialogs.confirmReplace(path))
        return wxString();
    return path;
}

// To be called only after a successful write, since it makes the file's folder the start of the
// next dialog.
void ExportCommands::ShowSaved(const wxString& path, const wxString& status)
{
    lastDir = wxFileName(path).GetPath();
    showStatus(status);
}

PlanPrinting& ExportCommands::GetPrinting()
{
    if (!printing)
        printing = std::make_unique<PlanPrinting>(frame());
    return *printing;
}

void ExportCommands::SaveCalendar(const RunnerData& data, const RunnerPlan& runnerPlan)
{
    const Plan* plan = runnerPlan.GetPlan();
    if (!plan)
        return;
    // The order of the two types here must match the values of CalendarFileType, because the
    // dialog's index is compared with them.
    const wxString types = _("Comma Separated Values (*.csv)|*.csv|iCalendar (*.ics)|*.ics");
    const wxString proposal =
        ExportFileStem(*plan) + (lastCalendarType == ICalendarFile ? ".ics" : ".csv");
    CalendarFileType type = CsvCalendarFile;
    const wxString path = ChooseSavePath(_("Save training plan"), proposal, types, lastCalendarType,
                                         [&](const SaveChoice& choice)
                                         {
                                             // Runs inside ChooseSavePath, before it returns, so
                                             // the type is settled by the time the writer is
                                             // picked below. On a cancel it does not run, and the
                                             // type is not used.
                                             const CalendarTarget target = ResolveCalendarTarget(
                                                 choice.path, choice.typeIndex);
                                             type = target.type;
                                             return target.path;
                                         });
    if (path.empty())
        return;
    wxString error;
    const bool saved = type == ICalendarFile
                           ? SavePlanICalendar(*plan, data.GetZoneGuide(), path, error)
                           : SavePlanCsv(*plan, plan->unit, path, error);
    if (!saved)
    {
        wxLogError("%s", error);
        return;
    }
    // Remembered only once the file is written; it sets the extension and the filter that the next
    // dialog proposes.
    lastCalendarType = type;
    const int trainings = CountCalendarEvents(*plan);
    ShowSaved(path, wxString::Format(
                        wxPLURAL("Saved %d training to %s", "Saved %d trainings to %s", trainings),
                        trainings, path));
}

void ExportCommands::Print(const RunnerData& data, const RunnerPlan& runnerPlan)
{
    if (const Plan* plan = runnerPlan.GetPlan())
        GetPrinting().Print(PlanHtml(*plan, data.GetZoneGuide()), plan->GetSummary());
}

void ExportCommands::Preview(const RunnerData& data, const RunnerPlan& runnerPlan)
{
    if (const Plan* plan = runnerPlan.GetPlan())
        GetPrinting().Preview(PlanHtml(*plan, data.GetZoneGuide()), plan->GetSummary());
}

void ExportCommands::SavePdf(const RunnerData& data, const RunnerPlan& runnerPlan)
{
    const Plan* plan = runnerPlan.GetPlan();
    if (!plan)
        return;
    const wxString path = ChooseSavePath(
        _("Export training plan as PDF"), ExportFileStem(*plan) + ".pdf", _("PDF (*.pdf)|*.pdf"), 0,
        [](const SaveChoice& choice) { return WithExtension(choice.path, ".pdf"); });
    if (path.empty())
        return;
    wxString error;
    // The result is the number of pages written, with 0 standing for failure and the reason in
    // `error`.
    const int pages = GetPrinting().SavePdf(PlanHtml(*plan, data.GetZoneGuide()),
                                            plan->GetSummary(), path, error);
    if (pages == 0)
    {
        wxLogError("%s", error);
        return;
    }
    ShowSaved(path, wxString::Format(wxPLURAL("Saved %d page to %s", "Saved %d pages to %s", pages),
                                     pages, path));
}

void ExportCommands::SaveLogCsv(const RunnerLog& runnerLog)
{
    const TrainingLog& log = runnerLog.Get();
    const wxString path = ChooseSavePath(
        _("Export training log"), "strivora-log.csv", _("Comma Separated Values (*.csv)|*.csv"), 0,
        [](const SaveChoice& choice) { return WithExtension(choice.path, ".csv"); });
    if (path.empty())
        return;
    // The entries are fetched after the dialog closes, so the file and the count in the message
    // come from the same list.
    const std::vector<LogEntry> entries = log.AllEntries();
    wxString error;
    if (!WriteFileAtomically(path, WriteLogCsv(entries), error))
    {
        wxLogError("%s", error);
        return;
    }
    const int count = static_cast<int>(entries.size());
    ShowSaved(path, wxString::Format(
                        wxPLURAL("Saved %d log entry to %s", "Saved %d log entries to %s", count),
                        count, path));
}

void ExportCommands::BackUpLog(const RunnerLog& runnerLog)
{
    const wxString path = ChooseSavePath(
        _("Back up training log"),
        "strivora-log-" + wxDateTime::Today().FormatISODate() + ".sqlite3",
        _("Training log (*.sqlite3)|*.sqlite3"), 0,
        [](const SaveChoice& choice) { return WithExtension(choice.path, ".sqlite3"); });
    if (path.empty())
        return;
    wxString error;
    if (!runnerLog.Get().BackUp(path, error))
    {
        wxLogError(_("The training log could not be backed up to %s: %s."), path, error);
        return;
    }
    ShowSaved(path, wxString::Format(_("Backed up the training log to %s"), path));
}

void ExportCommands::ImportLogCsv(RunnerLog& runnerLog)
{
    wxString path;
    // When this function is set, it replaces the dialog, and an empty path from it counts as a
    // cancel.
    if (chooseImportFile)
        path = chooseImportFile();
    else
    {
        wxFileDialog dialog(frame(), _("Import training log"),
                            !lastDir.empty() ? lastDir : wxStandardPaths::Get().GetDocumentsDir(),
                            wxString(), _("Comma Separated Values (*.csv)|*.csv"),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK)
            path = dialog.GetPath();
    }
    if (path.empty())
        return;
    // A log of many years is a few megabytes; more is no log of ours.
    constexpr size_t MostLogBytes = 256u << 20;
    // The limit is 256 shifted left by 20 bits, 268,435,456 bytes. It matters because the contents
    // are held in memory as a whole before they are parsed.
    const RegularFileRead read = ReadRegularFile(path, MostLogBytes);
    if (!read.error.empty())
    {
        wxLogError(_("The file %s cannot be read: %s."), path, read.error);
        return;
    }
    const LogCsvReading reading = ReadLogCsv(read.bytes);
    if (!reading.error.empty())
    {
        wxLogError(_("%s is no training log export: %s."), path, reading.error);
        return;
    }
    // An empty result is a failed write, while 0 is a success in which no entry was new. Importing
    // the same file again can thus report 0 of 12 entries and is no error.
    const std::optional<int> added = runnerLog.ImportEntries(reading.entries);
    if (!added)
    {
        wxLogError(_("The entries of %s could not be written to the training log %s."), path,
                   runnerLog.Get().Path());
        return;
    }
    lastDir = wxFileName(path).GetPath();
    showStatus(
        wxString::Format(_("Imported %d of %d log entries from %s; the others were there already."),
                         *added, static_cast<int>(reading.entries.size()), path));
}
