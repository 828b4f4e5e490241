#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

/// The help book's file name.
constexpr const char* HelpBookName = "zelqhelp.zip";

/// Where the help book is looked for, in order: the working folder, the executable's
/// folder, and the installed data folder (<prefix>/share/strivora).
wxArrayString HelpBookFolders();

/// The first folder of `folders` holding the book, as a full path; empty when none does.
wxString FindHelpBook(const wxArrayString& folders);
