#include "GuiSupport.h"
#include "TestHooks.h"
#include "TestHome.h"

#include "app/Strivora.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    // The settings file lives in a home of the run's own, never the developer's.
    TestHome::UseFresh();
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(argc, argv))
    {
        // The toolkit's own message would sit in a log that is never shown.
        std::fprintf(stderr, "gui_tests: could not start the toolkit on DISPLAY=%s\n",
                     getenv("DISPLAY") ? getenv("DISPLAY") : "(unset)");
        TestHome::RemoveAll();
        return 2;
    }
    InstallTestHooks();
    const int result = RUN_ALL_TESTS();
    DestroyTestFrame();
    wxEntryCleanup();
    TestHome::RemoveAll();
    return result;
}
