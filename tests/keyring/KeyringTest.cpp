// The calendar password in a real keyring: a private session bus with its own keyring
// daemon (started by keyring.sh around this program).
#include "platform/PasswordKeyring.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/init.h>

namespace
{
// Runs the default main context, as the window does, until `finished` says so.
template <typename Finished> void RunUntil(Finished finished)
{
    // Tests the condition before each iteration, so an answer that has already come in never leads
    // to a blocking wait. TRUE lets the iteration sleep until a source is ready, and there is no
    // time limit: a callback that never comes hangs the program.
    while (!finished())
        g_main_context_iteration(nullptr, TRUE);
}
} // namespace

TEST(Keyring, APasswordIsKeptByServerAndUserAndForgotten)
{
    const std::string server = "https://calendar.example.org/dav/";
    wxString error;
    ASSERT_TRUE(PasswordKeyring::Store(server, "anna", "first secret", error)) << error;
    ASSERT_TRUE(PasswordKeyring::Store(server, "jörg", "his secret", error)) << error;
    EXPECT_EQ(PasswordKeyring::Lookup(server, "anna"), "first secret");
    EXPECT_EQ(PasswordKeyring::Lookup(server, "jörg"), "his secret");
    // The same user under another server has no entry, so the server is part of the key just as
    // the user is.
    EXPECT_EQ(PasswordKeyring::Lookup("https://other.example.org/", "anna"), std::nullopt);

    // A new password replaces the old one.
    ASSERT_TRUE(PasswordKeyring::Store(server, "anna", "second secret", error)) << error;
    EXPECT_EQ(PasswordKeyring::Lookup(server, "anna"), "second secret");

    bool forgotten = false;
    PasswordKeyring::Forget(server, "anna", [&] { forgotten = true; });
    // The callback holds a reference to the local flag, so the test must stay here until it has
    // run.
    RunUntil([&] { return forgotten; });
    EXPECT_EQ(PasswordKeyring::Lookup(server, "anna"), std::nullopt);
    EXPECT_EQ(PasswordKeyring::Lookup(server, "jörg"), "his secret");
}

TEST(Keyring, TheWindowsCallsDoNotWaitAndAnswerFromTheMainLoop)
{
    const std::string server = "https://dav.example.net/";
    std::optional<bool> stored;
    PasswordKeyring::StoreLater(server, "anna", "later secret",
                                [&](bool ok, const wxString& error)
                                {
                                    EXPECT_TRUE(error.empty()) << error;
                                    stored = ok;
                                });
    // Asks whether the optional holds any answer, so a callback that had already reported false
    // would fail here too.
    EXPECT_FALSE(stored) << "answered from the main loop, not at once";
    RunUntil([&] { return stored.has_value(); });
    EXPECT_TRUE(*stored);

    // The outer optional says whether the callback has run, the inner one whether a password was
    // found. For "nobody" the outer one ends up set and holds an empty inner one.
    std::optional<std::optional<std::string>> found;
    PasswordKeyring::LookupLater(server, "anna",
                                 [&](std::optional<std::string> password) { found = password; });
    RunUntil([&] { return found.has_value(); });
    EXPECT_EQ(*found, "later secret");
    // Without this reset the next RunUntil would return at once, with "later secret" still in
    // place from the first lookup.
    found.reset();
    PasswordKeyring::LookupLater(server, "nobody",
                                 [&](std::optional<std::string> password) { found = password; });
    RunUntil([&] { return found.has_value(); });
    EXPECT_EQ(*found, std::nullopt);
}

int main(int argc, char** argv)
{
    wxInitializer initializer;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
