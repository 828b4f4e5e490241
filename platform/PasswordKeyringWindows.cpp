/*
 * Keeps calendar passwords as generic credentials in the Windows Credential Manager. Store, Lookup
 * and Forget do their work at once; LookupLater and StoreLater run the blocking versions straight
 * away and put off only the report, through Later. Server and user together make the target name,
 * which every call must build alike to reach the same credential.
 */
#include "platform/PasswordKeyring.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <windows.h>

#include <wincred.h>

namespace
{
// One generic credential per server and user in the runner's Credential Manager, kept on this
// computer; the password is its blob, in UTF-8.
std::wstring Target(const std::string& server, const std::string& user)
{
    // Changing this text would leave credentials already stored under the old name unfound.
    return wxString::FromUTF8("Strivora calendar: " + user + " at " + server).ToStdWstring();
}

wxString StoreError(DWORD code)
{
    return wxString::Format(_("The password cannot be kept in the keyring (%s)."),
                            wxSysErrorMsgStr(code));
}

// Nothing here waits for the runner, but the callers are told later, as on the other systems:
// from the event loop when there is one.
void Later(std::function<void()> call)
{
    // Without an application object the call runs here, before Later returns.
    if (wxTheApp)
        wxTheApp->CallAfter(std::move(call));
    else
        call();
}
} // namespace

bool PasswordKeyring::Store(const std::string& server, const std::string& user,
                            const std::string& password, wxString& error)
{
    // The limit is in bytes of UTF-8, not characters, so accented letters count more than once.
    if (password.size() > CRED_MAX_CREDENTIAL_BLOB_SIZE)
    {
        error = StoreError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // The credential structure takes pointers to writable text, so both strings are named
    // variables that live until CredWriteW returns.
    std::wstring target = Target(server, user);
    std::wstring userName = wxString::FromUTF8(user).ToStdWstring();
    CREDENTIALW credential = {};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    credential.UserName = userName.data();
    credential.CredentialBlobSize = static_cast<DWORD>(password.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(const_cast<char*>(password.data()));
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    // Replaces a credential of the same target and type, so storing again changes the password.
    if (!CredWriteW(&credential, 0))
    {
        error = StoreError(GetLastError());
        return false;
    }
    return true;
}

std::optional<std::string> PasswordKeyring::Lookup(const std::string& server,
                                                   const std::string& user)
{
    PCREDENTIALW credential = nullptr;
    // Any failure, not just a missing credential, gives no password.
    if (!CredReadW(Target(server, user).c_str(), CRED_TYPE_GENERIC, 0, &credential))
        return std::nullopt;
    // The blob has no closing null, so its size sets the length.
    std::string password(reinterpret_cast<const char*>(credential->CredentialBlob),
                         credential->CredentialBlobSize);
    // The system's copy of the password is wiped while the memory is still ours; CredFree must
    // come after.
    SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
    CredFree(credential);
    return password;
}

void PasswordKeyring::Forget(const std::string& server, const std::string& user,
                             std::function<void()> done)
{
    // The outcome is not looked at: `done` is called even when there was no credential to delete.
    CredDeleteW(Target(server, user).c_str(), CRED_TYPE_GENERIC, 0);
    if (done)
        Later(std::move(done));
}

void PasswordKeyring::LookupLater(const std::string& server, const std::string& user,
                                  std::function<void(std::optional<std::string>)> done)
{
    // The lookup runs now, while `server` and `user` are still valid; the queued call holds its
    // own copies of the password and `done`.
    Later([password = Lookup(server, user), done = std::move(done)] { done(password); });
}

void PasswordKeyring::StoreLater(const std::string& server, const std::string& user,
                                 const std::string& password,
                                 std::function<void(bool, const wxString&)> done)
{
    wxString error;
    // `error` stays empty when the password was stored.
    const bool stored = Store(server, user, password, error);
    Later([stored, error, done = std::move(done)] { done(stored, error); });
}
