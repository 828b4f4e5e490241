#pragma once

#include "user/SettingsFile.h"

#include <wx/window.h>

/// The book pane: the shop page named by the store key "BookPage", or, when none is set,
/// a small built-in page about the book, so nothing is fetched by default.
wxWindow* CreateBookPage(wxWindow* parent, const SettingsFile& settings);
