#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

// The program's icon, drawn once and compiled in at several sizes (GTK has no icon
// resources: a name would be read as a file path). Two resource names stay for the places
// that use them: "aaaaaaaa", 16 pixels, for the pane captions, and "sample", 32 pixels.

/// The icon of that resource name, or an invalid icon for an unknown name.
wxIcon LoadIconResource(const wxString& name);

/// The icon drawn at `size` pixels (16, 24, 32, 48, 64, 128 or 256); invalid for others.
wxBitmap LoadIconBitmap(int size);

/// Every size, for the window manager to choose from.
wxIconBundle LoadIconBundle();
