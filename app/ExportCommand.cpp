#include "app/Strivora.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

SaveFileChooser StandardSaveFileChooser()
{
    return [](const wxString& message, const wxString& dir, const wxString& name)
    {
        return wxFileSelector(message, dir, name, "csv", _("Comma Separated Values (*.csv)|*.csv"),
                              wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxTheApp->GetTopWindow());
    };
}

void MyApp::OnExportCalendar(wxCommandEvent&)
{
    if (!plan)
        return;
    wxString path = chooseSaveFile(_("Save training plan"), lastDir, plan->GetSummary());
    if (path.empty())
        return;
    wxFileName name(path);
    // The GTK dialog adds no extension of its own.
    if (!name.HasExt())
    {
        name.SetExt("csv");
        path = name.GetFullPath();
    }
    else if (name.GetExt() != "csv")
    {
        wxLogWarning(_("Only .csv files are written; %s was not saved."), path);
        return;
    }
    if (!plan->SaveCsv(path))
        return;
    lastDir = name.GetPath();
}

void MyApp::OnUpdateExport(wxUpdateUIEvent& event)
{
    event.Enable(plan != nullptr);
}
