/*
 * Saves the training plan as a CSV or iCalendar file on a menu command. OnExportCalendar proposes
 * a name, ChooseSavePath runs the save dialog and settles extension and replacement, and the
 * resolved type picks the writer. The folder and type of the last successful save are kept in the
 * application object and offered in the next dialog. An empty path stands for a cancelled choice
 * all the way through.
 */
#include "app/Strivora.h"

#include "model/CalendarExport.h"
#include "model/ICalendar.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

SaveFileChooser StandardSaveFileChooser()
{
    return [](const wxString& message, const wxString& dir, const wxString& name,
              const wxString& types, int typeIndex)
    {
        wxFileDialog dialog(wxTheApp->GetTopWindow(), message, dir, name, types,
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        dialog.SetFilterIndex(typeIndex);
        // Stays empty when the dialog is cancelled, which ChooseSavePath takes as the sign to
        // stop.
        SaveChoice choice;
        if (dialog.ShowModal() == wxID_OK)
            choice = {dialog.GetPath(), dialog.GetFilterIndex()};
        return choice;
    };
}

ReplaceConfirmer StandardReplaceConfirmer()
{
    return [](const wxString& path)
    {
        // No is the default button, so pressing Enter without reading keeps the existing file.
        return wxMessageBox(wxString::Format(_("A file named %s already exists.\nDo you want to "
                                               "replace it?"),
                                             path),
                            _("Save training plan"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                            wxTheApp->GetTopWindow()) == wxYES;
    };
}

wxString WithExtension(const wxString& path, const wxString& extension)
{
    // A runner may type any name: the file always carries the extension of its type.
    if (path.Lower().EndsWith(extension.Lower()))
        return path;
    // With ".pdf", "plan" becomes "plan.pdf" and "plan.v2" becomes "plan.v2.pdf", while "Plan.PDF"
    // is returned unchanged above.
    return path + extension;
}

CalendarTarget ResolveCalendarTarget(const wxString& chosen, int typeIndex)
{
    const wxString lower = chosen.Lower();
    // A typed extension wins over the type picked in the dialog: "plan.ics" is iCalendar even with
    // the CSV filter selected.
    if (lower.EndsWith(".ics"))
        return {chosen, ICalendarFile};
    if (lower.EndsWith(".csv"))
        return {chosen, CsvCalendarFile};
    // Any index other than that of iCalendar falls back to CSV, so "plan" with index 1 gives
    // "plan.ics" and with index 0 "plan.csv".
    const CalendarFileType type = typeIndex == ICalendarFile ? ICalendarFile : CsvCalendarFile;
    return {chosen + (type == ICalendarFile ? ".ics" : ".csv"), type};
}

wxString MyApp::ChooseSavePath(const wxString& message, const wxString& name, const wxString& types,
                               int typeIndex,
                               const std::function<wxString(const SaveChoice&)>& complete)
{
    const SaveChoice choice = chooseSaveFile(message, lastDir, name, types, typeIndex);
    if (choice.path.empty())
        return wxString();
    // The callback may also record what it decided, as OnExportCalendar does with the file type;
    // it is not called after a cancel.
    const wxString path = complete(choice);
    // The dialog asked about the name it returned, not about the one with the extension.
    if (path != choice.path && wxFileName::Exists(path) && !confirmReplace(path))
        return wxString();
    return path;
}

void MyApp::ShowSaved(const wxString& path, const wxString& status)
{
    lastDir = wxFileName(path).GetPath();
    // The folder is remembered even when there is no frame to show the status in.
    if (frame)
        frame->SetStatusText(status, 0);
}

void MyApp::OnExportCalendar(wxCommandEvent&)
{
    const Plan* plan = GetPlan();
    if (!plan)
        return;
    const wxString types = _("Comma Separated Values (*.csv)|*.csv|iCalendar (*.ics)|*.ics");
    const wxString proposal =
        plan->GetSummary() + (lastCalendarType == ICalendarFile ? ".ics" : ".csv");
    // Filled in by the callback below while ChooseSavePath runs, so it has a meaning only when the
    // returned path is not empty.
    CalendarFileType type = CsvCalendarFile;
    const wxString path = ChooseSavePath(_("Save training plan"), proposal, types, lastCalendarType,
                                         [&](const SaveChoice& choice)
                                         {
                                             const CalendarTarget target = ResolveCalendarTarget(
                                                 choice.path, choice.typeIndex);
                                             type = target.type;
                                             return target.path;
                                         });
    if (path.empty())
        return;
    wxString error;
    const bool saved = type == ICalendarFile
                           ? SavePlanICalendar(*plan, runnerData->GetZoneGuide(), path, error)
                           : SavePlanCsv(*plan, plan->unit, path, error);
    if (!saved)
    {
        wxLogError("%s", error);
        return;
    }
    // Reached only after a successful save, so a failed one leaves the next proposal as it was.
    lastCalendarType = type;
    const int trainings = CountCalendarEvents(*plan);
    ShowSaved(path, wxString::Format(
                        wxPLURAL("Saved %d training to %s", "Saved %d trainings to %s", trainings),
                        trainings, path));
}

void MyApp::OnUpdateExport(wxUpdateUIEvent& event)
{
    event.Enable(GetPlan() != nullptr);
}
