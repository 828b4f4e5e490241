#pragma once

#include <wx/string.h>

#include <optional>

class wxCmdLineParser;

/// The program's options and arguments: --version, --export PATH and the files to open.
void DescribeCommandLine(wxCmdLineParser& parser);

/// Does what needs no window: --help, --version and --export PATH, before any display is
/// opened. Returns the exit status, or nothing when the program is to start its window.
std::optional<int> RunWithoutWindow(int argumentCount, char** arguments);

/// Writes the stored user's plan to `path`, its type from the extension (.csv or .ics);
/// false with a one-line reason in `error`. The settings are read, never written.
bool ExportStoredPlan(const wxString& storePath, const wxString& path, wxString& error);
