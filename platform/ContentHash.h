#pragma once

#include <wx/string.h>

#include <string>

/// The SHA-256 of a file's bytes as 64 hexadecimal digits: a file imported before is known
/// again by it, whatever its name.
wxString ContentHash(const std::string& bytes);
