#include "TestHome.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>

wxString TestHome::UseFresh()
{
    char pattern[] = "/tmp/strivora-home-XXXXXX";
    const char* dir = mkdtemp(pattern);
    setenv("HOME", dir, 1);
    return wxString(dir);
}

void TestHome::UseUnwritable()
{
    // A folder where the settings file should be: the file cannot be written, even by root.
    UseFresh();
    wxFileName::Mkdir(StorePath());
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
