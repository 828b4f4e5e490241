/*
 * Drives the Windows password store first through calls that answer directly, then through the
 * callback forms. The three callback requests are queued together and checked before and after a
 * single pass over the pending events, so their order matters: the lookup expects the password
 * that the store just ahead of it was given.
 */
#include "platform/PasswordKeyring.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <optional>
#include <string>

// The calendar server's password in the Credential Manager: one per server and user, replaced
// when stored again, gone when forgotten; the later forms answer from the event loop.
TEST(PasswordKeyring, WindowsKeepsOnePasswordPerServerAndUser)
{
    const std::string server = "https://dav.example.org/cal/";
    // The escapes are the two UTF-8 bytes of "ä", so the comparison below shows that bytes outside
    // ASCII come back unchanged.
    const std::string password = "p\xC3\xA4sswort 1";
    wxString error;
    ASSERT_TRUE(PasswordKeyring::Store(server, "anna", password, error)) << error;
    ASSERT_TRUE(PasswordKeyring::Store(server, "ben", "other", error)) << error;
    EXPECT_EQ(password, PasswordKeyring::Lookup(server, "anna"));
    EXPECT_EQ("other", PasswordKeyring::Lookup(server, "ben"));
    EXPECT_EQ(std::nullopt, PasswordKeyring::Lookup("https://elsewhere.example.org/", "anna"));

    std::optional<bool> stored;
    PasswordKeyring::StoreLater(server, "anna", "new",
                                [&](bool ok, const wxString&) { stored = ok; });
    std::optional<std::optional<std::string>> found;
    PasswordKeyring::LookupLater(server, "anna",
                                 [&](std::optional<std::string> text) { found = text; });
    bool forgotten = false;
    PasswordKeyring::Forget(server, "ben", [&] { forgotten = true; });
    EXPECT_FALSE(stored || found || forgotten) << "answered before the event loop ran";
    // This one call has to deliver all three answers, and it needs a wxTheApp that already exists.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(true, stored);
    EXPECT_EQ(std::optional<std::string>("new"), found);
    EXPECT_TRUE(forgotten);
    EXPECT_EQ(std::nullopt, PasswordKeyring::Lookup(server, "ben"));

    // With no callback and no event processing in between, the entry must be gone by the next
    // line.
    PasswordKeyring::Forget(server, "anna");
    EXPECT_EQ(std::nullopt, PasswordKeyring::Lookup(server, "anna"));
}
