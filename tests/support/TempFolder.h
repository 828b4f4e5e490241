#pragma once

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filename.h>

/// A fresh folder for one test, deleted with everything in it afterwards.
class TempFolder
{
public:
    TempFolder() : path(wxFileName::CreateTempFileName("strivora"))
    {
        wxRemoveFile(path);
        wxFileName::Mkdir(path);
    }
    ~TempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    wxString File(const wxString& name) const { return path + "/" + name; }
    /// The files in the folder, hidden ones included.
    wxArrayString Files() const
    {
        wxArrayString files;
        wxDir::GetAllFiles(path, &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
        return files;
    }

private:
    wxString path;
};
