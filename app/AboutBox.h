#pragma once

#include <wx/aboutdlg.h>

/// The about box's contents under the window title `title` ("Strivora v1.8").
wxAboutDialogInfo MakeAboutInfo(const wxString& title);
