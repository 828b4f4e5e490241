#include "platform/UserFolders.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace
{
// The shell's folder of this user, wherever the system keeps it and whatever its language
// calls it; the user's profile should the shell have none.
wxString KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    wxString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = path;
    CoTaskMemFree(path);
    return folder.empty() ? wxGetHomeDir() : folder;
}
} // namespace

wxString SettingsFilePath()
{
    const wxString folder = KnownFolder(FOLDERID_RoamingAppData) + "\\Strivora";
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder + "\\Strivora.ini";
}

wxString DataFolder()
{
    return KnownFolder(FOLDERID_LocalAppData) + "\\Strivora";
}
