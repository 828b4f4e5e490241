/*
 * Prints, previews and exports the plan, each time from the same HTML and the plan's summary,
 * through one PlanPrinting made at first use. Without a plan the commands do nothing.
 */
#include "app/Strivora.h"

#include "model/PlanHtml.h"
#include "views/PlanPrinting.h"

#include <wx/intl.h>
#include <wx/log.h>

PlanPrinting& MyApp::GetPrinting()
{
    if (!printing)
        printing = std::make_unique<PlanPrinting>(frame);
    return *printing;
}

void MyApp::OnPrint(wxCommandEvent&)
{
    if (const Plan* plan = GetPlan())
        GetPrinting().Print(PlanHtml(*plan, runnerData->GetZoneGuide()), plan->GetSummary());
}

void MyApp::OnPrintPreview(wxCommandEvent&)
{
    if (const Plan* plan = GetPlan())
        GetPrinting().Preview(PlanHtml(*plan, runnerData->GetZoneGuide()), plan->GetSummary());
}

void MyApp::OnExportPdf(wxCommandEvent&)
{
    const Plan* plan = GetPlan();
    if (!plan)
        return;
    const wxString path = ChooseSavePath(
        _("Export training plan as PDF"), plan->GetSummary() + ".pdf", _("PDF (*.pdf)|*.pdf"), 0,
        [](const SaveChoice& choice) { return WithExtension(choice.path, ".pdf"); });
    // An empty path ends the export before any page is made.
    if (path.empty())
        return;
    wxString error;
    const int pages = GetPrinting().SavePdf(PlanHtml(*plan, runnerData->GetZoneGuide()),
                                            plan->GetSummary(), path, error);
    // A count of zero means failure, with the reason in error; another count goes on to the saved
    // message.
    if (pages == 0)
    {
        wxLogError("%s", error);
        return;
    }
    // The count picks the wording: 1 gives "Saved 1 page", 3 gives "Saved 3 pages".
    ShowSaved(path, wxString::Format(wxPLURAL("Saved %d page to %s", "Saved %d pages to %s", pages),
                                     pages, path));
}
