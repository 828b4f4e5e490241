#pragma once

#include <wx/string.h>

/// The settings file: `~/.Strivora` on Linux; `Strivora.ini` in a folder `Strivora` under the
/// roaming application data (%APPDATA%) on Windows, that folder made when missing, as the
/// atomic write puts its temporary file beside the settings.
wxString SettingsFilePath();

/// The folder of the program's own data (the training log, what the calendar server holds):
/// `$XDG_DATA_HOME/strivora` (an absolute one), else `~/.local/share/strivora` on Linux;
/// `Strivora` under the local application data (%LOCALAPPDATA%) on Windows, which does not
/// roam with the runner's account: the log can be large. Made by whoever writes into it.
wxString DataFolder();
