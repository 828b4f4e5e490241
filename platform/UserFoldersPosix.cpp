/*
 * Works out both paths from the environment and the home directory, ignoring a relative
 * XDG_DATA_HOME; it creates no folder.
 */
#include "platform/UserFolders.h"

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/utils.h>

wxString SettingsFilePath()
{
    return wxFileConfig::GetLocalFileName("Strivora");
}

wxString DataFolder()
{
    wxString data;
    if (!wxGetEnv("XDG_DATA_HOME", &data) || !wxIsAbsolutePath(data))
        data = wxGetHomeDir() + "/.local/share";
    return data + "/strivora";
}
