#include "app/ExportCommands.h"

#include "model/CalendarExport.h"
#include "model/ICalendar.h"
#include "model/PlanHtml.h"
#include "user/RunnerData.h"
#include "views/PlanPrinting.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

wxString WithExtension(const wxString& path, const wxString& extension)
{
    // A runner may type any name: the file always carries the extension of its type.
    if (path.Lower().EndsWith(extension.Lower()))
        return path;
    return path + extension;
}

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

ExportCommands::ExportCommands(std::function<wxWindow*()> frameWindow, SaveDialogs saveDialogs,
                               std::function<void(const wxString& status)> statusShower)
    : frame(std::move(frameWindow)), dialogs(std::move(saveDialogs)),
      showStatus(std::move(statusShower))
{
}

ExportCommands::~ExportCommands() = default;

void ExportCommands::ForgetFrame()
{
    printing.reset();
}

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
    const wxString path = complete(choice);
    // The dialog asked about the name it returned, not about the one with the extension.
    if (path != choice.path && wxFileName::Exists(path) && !dialogs.confirmReplace(path))
        return wxString();
    return path;
}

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

void ExportCommands::SaveCalendar(const RunnerData& data)
{
    const Plan* plan = data.GetPlan();
    if (!plan)
        return;
    const wxString types = _("Comma Separated Values (*.csv)|*.csv|iCalendar (*.ics)|*.ics");
    const wxString proposal =
        ExportFileStem(*plan) + (lastCalendarType == ICalendarFile ? ".ics" : ".csv");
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
                           ? SavePlanICalendar(*plan, data.GetZoneGuide(), path, error)
                           : SavePlanCsv(*plan, plan->unit, path, error);
    if (!saved)
    {
        wxLogError("%s", error);
        return;
    }
    lastCalendarType = type;
    const int trainings = CountCalendarEvents(*plan);
    ShowSaved(path, wxString::Format(
                        wxPLURAL("Saved %d training to %s", "Saved %d trainings to %s", trainings),
                        trainings, path));
}

void ExportCommands::Print(const RunnerData& data)
{
    if (const Plan* plan = data.GetPlan())
        GetPrinting().Print(PlanHtml(*plan, data.GetZoneGuide()), plan->GetSummary());
}

void ExportCommands::Preview(const RunnerData& data)
{
    if (const Plan* plan = data.GetPlan())
        GetPrinting().Preview(PlanHtml(*plan, data.GetZoneGuide()), plan->GetSummary());
}

void ExportCommands::SavePdf(const RunnerData& data)
{
    const Plan* plan = data.GetPlan();
    if (!plan)
        return;
    const wxString path = ChooseSavePath(
        _("Export training plan as PDF"), ExportFileStem(*plan) + ".pdf", _("PDF (*.pdf)|*.pdf"), 0,
        [](const SaveChoice& choice) { return WithExtension(choice.path, ".pdf"); });
    if (path.empty())
        return;
    wxString error;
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
