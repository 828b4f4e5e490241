#include "app/HelpBook.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

wxArrayString HelpBookFolders()
{
    wxArrayString folders;
    folders.Add(wxGetCwd());
    const wxStandardPaths& paths = wxStandardPaths::Get();
    folders.Add(wxFileName(paths.GetExecutablePath()).GetPath());
    // The prefix follows the executable (<prefix>/bin/strivora), so an unpacked package
    // finds its own data folder.
    folders.Add(paths.GetInstallPrefix() + "/share/strivora");
    return folders;
}

wxString FindHelpBook(const wxArrayString& folders)
{
    for (const wxString& folder : folders)
    {
        const wxFileName book(folder, HelpBookName);
        if (book.FileExists())
            return book.GetFullPath();
    }
    return wxString();
}
