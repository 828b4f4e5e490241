#pragma once

#include <wx/string.h>
#include <wx/window.h>

/// File name of the module that holds the web view.
#define STRIVORA_WEB_VIEW_MODULE "strivora-webview.so"
/// Name of its one function.
#define STRIVORA_WEB_VIEW_FUNCTION "StrivoraCreateWebView"

/// Creates a web view in `parent` showing `address`, or `page` when the address is empty;
/// null when the toolkit has no web engine.
using CreateWebViewFunction = wxWindow* (*)(wxWindow* parent, const wxString* address,
                                            const wxString* page);

extern "C" wxWindow* StrivoraCreateWebView(wxWindow* parent, const wxString* address,
                                           const wxString* page);
