// The calendar password in a real keyring: a private session bus with its own keyring
// daemon (started by keyring.sh around this program).
#include "caldav/PasswordKeyring.h"

#include <gtest/gtest.h>
#include <wx/init.h>

TEST(Keyring, APasswordIsKeptByServerAndUserAndForgotten)
{
    const std::string server = "https://calendar.example.org/dav/";
    wxString error;
    ASSERT_TRUE(PasswordKeyring::Store(server, "anna", "first secret", error)) << error;
    ASSERT_TRUE(PasswordKeyring::Store(server, "jörg", "his secret", error)) << error;
    EXPECT_EQ(PasswordKeyring::Lookup(server, "anna"), "first secret");
    EXPECT_EQ(PasswordKeyring::Lookup(server, "jörg"), "his secret");
    EXPECT_EQ(PasswordKeyring::Lookup("https://other.example.org/", "anna"), std::nullopt);

    // A new password replaces the old one.
    ASSERT_TRUE(PasswordKeyring::Store(server, "anna", "second secret", error)) << error;
    EXPECT_EQ(PasswordKeyring::Lookup(server, "anna"), "second secret");

    PasswordKeyring::Forget(server, "anna");
    EXPECT_EQ(PasswordKeyring::Lookup(server, "anna"), std::nullopt);
    EXPECT_EQ(PasswordKeyring::Lookup(server, "jörg"), "his secret");
}

int main(int argc, char** argv)
{
    wxInitializer initializer;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
