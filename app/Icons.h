#pragma once

#include <wx/icon.h>
#include <wx/string.h>

// The program's two icon resources by name: "aaaaaaaa", the application icon (pane icons,
// about box), and "sample", the frame icon. GTK has no icon resources (a name would be read
// as a file path), so the images are compiled in.

/// The icon of that resource name, or an invalid icon for an unknown name.
wxIcon LoadIconResource(const wxString& name);
