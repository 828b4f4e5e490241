#include "app/RunImportCommands.h"

#include "user/RunnerData.h"

#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stdpaths.h>

namespace
{
// Fewer files than this import without a progress dialog: it would only flash.
constexpr size_t FilesForProgress = 5;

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
    case ImportResult::Kind::Unreadable:
        break;
    }
    return _("unreadable");
}
} // namespace

RunImportCommands::RunImportCommands(std::function<wxWindow*()> frameWindow,
                                     std::function<void(const wxString& status)> statusShower)
    : frame(std::move(frameWindow)), showStatus(std::move(statusShower))
{
}

wxArrayString RunImportCommands::ActivityFilesIn(const wxString& folder)
{
    wxArrayString files;
    if (!wxDir::Exists(folder))
        return files;
    for (const char* pattern : {"*.fit", "*.FIT", "*.gpx", "*.GPX", "*.tcx", "*.TCX"})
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
        text << wxFileName(path).GetFullName() << ": " << KindWord(result.kind)
             << (result.detail.empty() ? wxString() : " (" + result.detail + ")") << "\n";
    return text;
}

std::vector<std::pair<wxString, ImportResult>> RunImportCommands::Import(RunnerData& data,
                                                                         const wxArrayString& paths)
{
    std::vector<std::pair<wxString, ImportResult>> results;
    if (paths.empty())
        return results;
    std::unique_ptr<wxProgressDialog> progress;
    if (paths.size() >= FilesForProgress && frame())
        progress = std::make_unique<wxProgressDialog>(
            _("Import runs"), _("Reading the files..."), static_cast<int>(paths.size()), frame(),
            wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME);
    results = data.ImportRunFiles(paths,
                                  [&progress](size_t done, const wxString& path)
                                  {
                                      // The dialog's update also keeps the window painted.
                                      return !progress ||
                                             progress->Update(static_cast<int>(done),
                                                              wxFileName(path).GetFullName());
                                  });
    progress.reset();
    int imported = 0;
    int runs = 0;
    for (const auto& [path, result] : results)
        if (result.kind == ImportResult::Kind::Imported)
        {
            ++imported;
            runs += result.runs;
        }
    wxString summary =
        wxString::Format(_("%d of %zu files imported; runs: %d."), imported, paths.size(), runs);
    if (results.size() < paths.size())
        summary += " " + wxString::Format(_("Stopped after %zu files."), results.size());
    showStatus(summary);
    const wxString lines = ReportText(results);
    if (showReport)
        showReport(summary, lines);
    else
    {
        wxMessageDialog report(frame(), summary, _("Import runs"), wxOK | wxICON_INFORMATION);
        report.SetExtendedMessage(lines);
        report.ShowModal();
    }
    return results;
}

void RunImportCommands::ChooseFiles(RunnerData& data)
{
    wxFileDialog dialog(frame(), _("Import runs"),
                        !lastFolder.empty() ? lastFolder : wxStandardPaths::Get().GetDocumentsDir(),
                        wxString(),
                        _("Activity files (*.fit;*.gpx;*.tcx)|*.fit;*.FIT;*.gpx;*.GPX;*.tcx;*.TCX|"
                          "All files|*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    lastFolder = dialog.GetDirectory();
    Import(data, paths);
}

void RunImportCommands::ChooseFolder(RunnerData& data)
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
    Import(data, files);
}
