#include "platform/UserFolders.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <cstdlib>

namespace
{
// Sets a variable for one test and puts back what was there.
class ScopedEnv
{
public:
    ScopedEnv(const char* name_, const char* value) : name(name_)
    {
        wasSet = wxGetEnv(name, &before);
        if (value)
            wxSetEnv(name, value);
        else
            wxUnsetEnv(name);
    }
    ~ScopedEnv()
    {
        if (wasSet)
            wxSetEnv(name, before);
        else
            wxUnsetEnv(name);
    }

private:
    wxString name, before;
    bool wasSet = false;
};
} // namespace

// Where a Linux runner's settings and log have always been: a new version finds them there.
TEST(UserFolders, LinuxKeepsTheHomeAndXdgPlaces)
{
    const ScopedEnv home("HOME", "/home/runner");
    EXPECT_EQ("/home/runner/.Strivora", SettingsFilePath());
    const struct
    {
        const char* label;
        const char* dataHome;
        const char* folder;
    } cases[] = {
        {"unset", nullptr, "/home/runner/.local/share/strivora"},
        {"absolute", "/srv/data", "/srv/data/strivora"},
        {"relative, which the XDG rules ignore", "data", "/home/runner/.local/share/strivora"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(c.folder, DataFolder());
    }
}
