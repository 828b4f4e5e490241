#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>

/// The calendar server's password in the system's keyring (the desktop's Secret Service on
/// Linux, the runner's Credential Manager on Windows), by server address and user name; never
/// in a file of ours.
namespace PasswordKeyring
{
/// Stores the password; false with the reason when there is no keyring to keep it.
bool Store(const std::string& server, const std::string& user, const std::string& password,
           wxString& error);
/// The stored password; none when there is none or no keyring.
std::optional<std::string> Lookup(const std::string& server, const std::string& user);
/// Removes a stored password without waiting; `done`, if given, is called when it is gone.
void Forget(const std::string& server, const std::string& user, std::function<void()> done = {});

// The same without blocking the window: the keyring may first ask the runner to unlock it.
// `done` is called later from the event loop the window runs.
void LookupLater(const std::string& server, const std::string& user,
                 std::function<void(std::optional<std::string> password)> done);
void StoreLater(const std::string& server, const std::string& user, const std::string& password,
                std::function<void(bool stored, const wxString& error)> done);
} // namespace PasswordKeyring
