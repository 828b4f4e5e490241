#include "TestHome.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <vector>

namespace
{
std::vector<wxString>& CreatedHomes()
{
    static std::vector<wxString> homes;
    return homes;
}
} // namespace

wxString TestHome::UseFresh()
{
    wxString base = wxFileName::GetTempDir();
    const wxString pattern = base + "/strivora-home-XXXXXX";
    std::vector<char> buffer(pattern.utf8_str().data(),
                             pattern.utf8_str().data() + pattern.utf8_str().length() + 1);
    const char* dir = mkdtemp(buffer.data());
    if (!dir)
        return wxString();
    setenv("HOME", dir, 1);
    // The training log goes to the data folder of this home, never the developer's own.
    unsetenv("XDG_DATA_HOME");
    CreatedHomes().push_back(wxString::FromUTF8(dir));
    return CreatedHomes().back();
}

void TestHome::RemoveAll()
{
    for (const wxString& home : CreatedHomes())
        wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    CreatedHomes().clear();
}

void TestHome::UseUnwritable()
{
    // A home that is a file: nothing can be made in it, even by root.
    const wxString home = UseFresh() + "/home";
    wxFFile(home, "w").Close();
    setenv("HOME", home.utf8_str(), 1);
}

wxString TestHome::StorePath()
{
    return wxString(getenv("HOME")) + "/.Strivora";
}

wxString TestHome::ReadStore()
{
    wxString text;
    if (wxFileName::FileExists(StorePath()))
    {
        wxFFile file(StorePath(), "rb");
        file.ReadAll(&text, wxConvUTF8);
    }
    return text;
}

void TestHome::WriteStore(const wxString& text)
{
    wxFFile file(StorePath(), "wb");
    file.Write(text, wxConvUTF8);
}
