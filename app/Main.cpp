#include "app/CommandLine.h"
#include "app/SessionEnd.h"
#include "app/Strivora.h"

int main(int argc, char** argv)
{
    // First of all, so that a logout during start-up still ends with the settings saved.
    EndSessionOnSignals();
    // --help, --version and --export need no window, nor a display.
    if (const std::optional<int> status = RunWithoutWindow(argc, argv))
        return *status;
    // A release build runs without assertions and without debug-level logging.
    wxDISABLE_DEBUG_SUPPORT();
    wxApp::SetInstance(new MyApp);
    return wxEntry(argc, argv);
}
