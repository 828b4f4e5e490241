#pragma once

#include <wx/string.h>

#include <optional>
#include <string>

/// The calendar server's password in the desktop's keyring (the Secret Service), by server
/// address and user name; never in a file of ours.
namespace PasswordKeyring
{
/// Stores the password; false with the reason when there is no keyring to keep it.
bool Store(const std::string& server, const std::string& user, const std::string& password,
           wxString& error);
/// The stored password; none when there is none or no keyring.
std::optional<std::string> Lookup(const std::string& server, const std::string& user);
/// Removes a stored password.
void Forget(const std::string& server, const std::string& user);
} // namespace PasswordKeyring
