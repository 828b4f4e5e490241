#include "platform/UserFolders.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

// The settings roam with the runner's account, the log stays on this computer.
TEST(UserFolders, WindowsKeepsSettingsRoamingAndTheLogLocal)
{
    wxString roaming, local;
    ASSERT_TRUE(wxGetEnv("APPDATA", &roaming));
    ASSERT_TRUE(wxGetEnv("LOCALAPPDATA", &local));
    ASSERT_NE(roaming, local);

    const wxFileName settings(SettingsFilePath());
    EXPECT_EQ("Strivora.ini", settings.GetFullName());
    EXPECT_TRUE(wxFileName(roaming + "\\Strivora", "").SameAs(wxFileName(settings.GetPath(), "")))
        << settings.GetFullPath();
    // The atomic write needs the folder to put its temporary file in.
    EXPECT_TRUE(wxFileName::DirExists(settings.GetPath()));

    EXPECT_TRUE(wxFileName(local + "\\Strivora", "").SameAs(wxFileName(DataFolder(), "")))
        << DataFolder();
}
