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

/// What to open of the book at `bookPath` for a language ("de", "de_DE", "en"): the book's
/// translation into it where the book holds one (its folder of that language's code), else
/// the book itself, in English.
wxString HelpBookIn(const wxString& bookPath, const wxString& language);
