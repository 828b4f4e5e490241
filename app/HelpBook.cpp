/*
 * Finds the help archive on disk and works out the address to open in it. The folder list feeds
 * the search, the path found feeds the language choice, and an empty path passes through as the
 * sign of no book.
 */
#include "app/HelpBook.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <memory>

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

wxString HelpBookIn(const wxString& bookPath, const wxString& language)
{
    // "de_DE" becomes "de"; a code without an underscore stays whole.
    const wxString code = language.BeforeFirst('_').Lower();
    if (code.empty() || code == "en" || bookPath.empty())
        return bookPath;
    const wxString translated =
        wxFileSystem::FileNameToURL(wxFileName(bookPath)) + "#zip:" + code + "/strivora.hhp";
    wxFileSystem files;
    // Opening the entry is the test that the translation exists; the pointer frees the file again.
    const std::unique_ptr<wxFSFile> found(files.OpenFile(translated));
    return found ? translated : bookPath;
}
