#pragma once

#include <wx/string.h>

#include <string>

/// A file named from outside (a watch file, a log to import), read whole: only a regular
/// file, opened without blocking, at most `limit` bytes. A pipe, a device or a folder under
/// a file's name never holds the program or fills its memory; each gives its reason.
struct RegularFileRead
{
    std::string bytes;
    /// Empty when read; else why not ("it is a pipe, not a file").
    wxString error;
};

RegularFileRead ReadRegularFile(const wxString& path, size_t limit);
