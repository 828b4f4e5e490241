/*
 * Keeps one password per server and user pair in the Secret Service through libsecret's blocking
 * calls. Storing, looking up and clearing share one schema and the same two attributes, so an
 * entry is found again only when both strings match exactly.
 */
#include "caldav/PasswordKeyring.h"

#include <libsecret/secret.h>

#include <wx/intl.h>

namespace
{
const SecretSchema* Schema()
{
    // Matching includes the schema name, so changing it would put passwords already stored out of
    // reach.
    static const SecretSchema schema = {
        "org.strivora.Strivora.CalendarServer",
        SECRET_SCHEMA_NONE,
        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}
} // namespace

bool PasswordKeyring::Store(const std::string& server, const std::string& user,
                            const std::string& password, wxString& error)
{
    GError* failure = nullptr;
    const std::string label = "Strivora calendar: " + user + " at " + server;
    // An entry with the same server and user is replaced, not duplicated.
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &failure,
        "server", server.c_str(), "user", user.c_str(), nullptr);
    if (stored)
        return true;
    error = wxString::Format(_("The password cannot be kept in the keyring (%s)."),
                             wxString::FromUTF8(failure ? failure->message : "no keyring"));
    if (failure)
        g_error_free(failure);
    return false;
}

std::optional<std::string> PasswordKeyring::Lookup(const std::string& server,
                                                   const std::string& user)
{
    GError* failure = nullptr;
    gchar* password = secret_password_lookup_sync(Schema(), nullptr, &failure, "server",
                                                  server.c_str(), "user", user.c_str(), nullptr);
    // The error's text is dropped: a failed lookup returns nullopt, just like no match.
    if (failure)
        g_error_free(failure);
    if (!password)
        return std::nullopt;
    // Copied before libsecret's own buffer is released, which needs secret_password_free rather
    // than g_free.
    std::string result = password;
    secret_password_free(password);
    return result;
}

void PasswordKeyring::Forget(const std::string& server, const std::string& user)
{
    // With no error pointer or result check, a failed removal goes unreported.
    secret_password_clear_sync(Schema(), nullptr, nullptr, "server", server.c_str(), "user",
                               user.c_str(), nullptr);
}
