#include "app/Strivora.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

SaveFileChooser StandardSaveFileChooser()
{
    return [](const wxString& message, const wxString& dir, const wxString& name)
    {
        return wxFileSelector(message, dir, name, "csv", _("Comma Separated Values (*.csv)|*.csv"),
                              wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxTheApp->GetTopWindow());
    };
}

ReplaceConfirmer StandardReplaceConfirmer()
{
    return [](const wxString& path)
    {
        return wxMessageBox(wxString::Format(_("A file named %s already exists.\nDo you want to "
                                               "replace it?"),
                                             path),
                            _("Save training plan"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                            wxTheApp->GetTopWindow()) == wxYES;
    };
}

wxString WithCsvExtension(const wxString& path)
{
    // The proposal ends in "level.", and a runner may type any name: the file is always
    // a .csv file, whatever the name looked like.
    if (path.Lower().EndsWith(".csv"))
        return path;
    return path + ".csv";
}

void MyApp::OnExportCalendar(wxCommandEvent&)
{
    const Plan* plan = GetPlan();
    if (!plan)
        return;
    const wxString chosen =
        chooseSaveFile(_("Save training plan"), lastDir, plan->GetSummary() + ".csv");
    if (chosen.empty())
        return;
    const wxString path = WithCsvExtension(chosen);
    // The dialog asked about the name it returned, not about the one with the extension.
    if (path != chosen && wxFileName::Exists(path) && !confirmReplace(path))
        return;
    wxString error;
    if (!plan->SaveCsv(path, error))
    {
        wxLogError("%s", error);
        return;
    }
    lastDir = wxFileName(path).GetPath();
    const int trainings = static_cast<int>(plan->csvLines.GetLineCount()) - 1;
    if (frame)
        frame->SetStatusText(wxString::Format(wxPLURAL("Saved %d training to %s",
                                                       "Saved %d trainings to %s", trainings),
                                              trainings, path),
                             0);
}

void MyApp::OnUpdateExport(wxUpdateUIEvent& event)
{
    event.Enable(GetPlan() != nullptr);
}
