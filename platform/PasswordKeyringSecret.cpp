/*
 * Keeps calendar passwords in the Secret Service through libsecret, found again by schema, server
 * and user. Store and Lookup block until the keyring answers. The other calls return at once and
 * put the caller's `done` on the heap; libsecret hands that pointer to the matching ...Finished
 * function, which takes ownership, collects the result and calls it.
 */
#include "platform/PasswordKeyring.h"

#include <libsecret/secret.h>

#include <wx/intl.h>

#include <memory>

namespace
{
// Static, because libsecret is given a pointer to it. With SECRET_SCHEMA_NONE the schema's name
// takes part in the match, so changing the name or an attribute would leave passwords already
// stored unfound. The entry with a null name ends the attribute list.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {"org.strivora.Strivora.CalendarServer",
                                        SECRET_SCHEMA_NONE,
                                        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Only what a person sees in a keyring manager; lookups go by the attributes, not by this text.
std::string Label(const std::string& server, const std::string& user)
{
    return "Strivora calendar: " + user + " at " + server;
}

// Accepts a null error, for a store that failed without giving a reason.
wxString StoreError(const GError* failure)
{
    return wxString::Format(_("The password cannot be kept in the keyring (%s)."),
                            wxString::FromUTF8(failure ? failure->message : "no keyring"));
}

using LookupDone = std::function<void(std::optional<std::string>)>;
using StoreDone = std::function<void(bool, const wxString&)>;

// An error and a missing password look the same to the caller: both arrive as an empty optional.
void LookupFinished(GObject*, GAsyncResult* result, gpointer data)
{
    // Takes back what LookupLater allocated, so it is freed on leaving, even if the callback
    // throws.
    std::unique_ptr<LookupDone> done(static_cast<LookupDone*>(data));
    GError* failure = nullptr;
    gchar* password = secret_password_lookup_finish(result, &failure);
    if (failure)
        g_error_free(failure);
    std::optional<std::string> found;
    if (password)
    {
        // Copied first, as secret_password_free wipes the memory it frees.
        found = std::string(password);
        secret_password_free(password);
    }
    (*done)(found);
}

void StoreFinished(GObject*, GAsyncResult* result, gpointer data)
{
    std::unique_ptr<StoreDone> done(static_cast<StoreDone*>(data));
    GError* failure = nullptr;
    const bool stored = secret_password_store_finish(result, &failure);
    // The text is made before the GError holding its message is freed.
    const wxString error = stored ? wxString() : StoreError(failure);
    if (failure)
        g_error_free(failure);
    (*done)(stored, error);
}

void ClearFinished(GObject*, GAsyncResult* result, gpointer data)
{
    std::unique_ptr<std::function<void()>> done(static_cast<std::function<void()>*>(data));
    GError* failure = nullptr;
    secret_password_clear_finish(result, &failure);
    if (failure)
        g_error_free(failure);
    // Forget's callback may be left out, so the function on the heap can be empty; the other two
    // callbacks are called unchecked and must be given.
    if (*done)
        (*done)();
}
} // namespace

bool PasswordKeyring::Store(const std::string& server, const std::string& user,
                            const std::string& password, wxString& error)
{
    GError* failure = nullptr;
    // An item with the same server and user is updated, not doubled. The attributes are name and
    // value pairs, closed by the last nullptr; without it the call would read past its arguments.
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, Label(server, user).c_str(), password.c_str(), nullptr,
        &failure, "server", server.c_str(), "user", user.c_str(), nullptr);
    // `error` is written only on failure; on success it keeps what the caller had in it.
    if (!stored)
        error = StoreError(failure);
    if (failure)
        g_error_free(failure);
    return stored;
}

std::optional<std::string> PasswordKeyring::Lookup(const std::string& server,
                                                   const std::string& user)
{
    GError* failure = nullptr;
    gchar* password = secret_password_lookup_sync(Schema(), nullptr, &failure, "server",
                                                  server.c_str(), "user", user.c_str(), nullptr);
    if (failure)
        g_error_free(failure);
    // Null covers both a failed lookup and no match, so the error itself needs no report.
    if (!password)
        return std::nullopt;
    std::string result = password;
    secret_password_free(password);
    return result;
}

void PasswordKeyring::Forget(const std::string& server, const std::string& user,
                             std::function<void()> done)
{
    // The heap copy belongs to ClearFinished from here on. It is made even for an empty `done`, so
    // that function has a valid pointer to look at.
    secret_password_clear(Schema(), nullptr, ClearFinished,
                          new std::function<void()>(std::move(done)), "server", server.c_str(),
                          "user", user.c_str(), nullptr);
}

void PasswordKeyring::LookupLater(const std::string& server, const std::string& user,
                                  std::function<void(std::optional<std::string>)> done)
{
    // The null cancellable means a lookup once started cannot be called off: whatever `done`
    // refers to must still exist when the answer comes.
    secret_password_lookup(Schema(), nullptr, LookupFinished, new LookupDone(std::move(done)),
                           "server", server.c_str(), "user", user.c_str(), nullptr);
}

void PasswordKeyring::StoreLater(const std::string& server, const std::string& user,
                                 const std::string& password,
                                 std::function<void(bool, const wxString&)> done)
{
    // Same schema, label and attributes as Store, so either lookup finds what either of them
    // stored.
    secret_password_store(Schema(), SECRET_COLLECTION_DEFAULT, Label(server, user).c_str(),
                          password.c_str(), nullptr, StoreFinished, new StoreDone(std::move(done)),
                          "server", server.c_str(), "user", user.c_str(), nullptr);
}
