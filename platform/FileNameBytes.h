#pragma once

#include <wx/string.h>

#include <string>

// A file name is bytes, not text. One that is not UTF-8 (a card written by an old camera, a
// name from another system) keeps its stray bytes as private-use characters, U+100000 plus the
// byte, so it can still be opened and shown instead of turning into an empty name.

/// The name as given by the system.
wxString FileNameFromBytes(const char* bytes);
/// The bytes to give the system back: the same as were read.
std::string FileNameBytes(const wxString& name);
/// The name as a person reads it: each stray byte shown as \xNN.
wxString ShownFileName(const wxString& name);
