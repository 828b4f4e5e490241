#pragma once

#include <wx/string.h>

#include <optional>

class wxCmdLineParser;

/// The program's options and arguments: --version, --export PATH, --export-workouts FOLDER
/// with --days N and --targets pulse|pace, and the files to open.
void DescribeCommandLine(wxCmdLineParser& parser);

/// Does what needs no window: --help, --version, --export PATH and --export-workouts FOLDER,
/// before any display is opened. Returns the exit status, or nothing when the program is to start
/// its window.
std::optional<int> RunWithoutWindow(int argumentCount, wxChar** arguments);

/// Writes the stored user's plan to `path`, its type from the extension (.csv or .ics);
/// false with a one-line reason in `error`. The settings are read, never written.
bool ExportStoredPlan(const wxString& storePath, const wxString& path, wxString& error);

/// Writes the workouts of the stored user's plan from today on for `days` days into `folder`
/// (made when only it is missing) as FIT files, leaving out trainings the log holds as run
/// (their count in `leftOut`); the number written, or none with a one-line reason in
/// `error`. The settings are read, never written.
std::optional<int> ExportStoredWorkouts(const wxString& storePath, const wxString& folder,
                                        long days, const wxString& targets, int& leftOut,
                                        wxString& error);
