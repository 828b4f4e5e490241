#include "TestHooks.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    InstallTestHooks();
    // The session's locale, as the program has it: a run under de_DE reads with the
    // decimal comma in force.
    std::setlocale(LC_ALL, "");
    return RUN_ALL_TESTS();
}
