#include "app/Strivora.h"

int main(int argc, char** argv)
{
    // A release build runs without assertions and without debug-level logging.
    wxDISABLE_DEBUG_SUPPORT();
    wxApp::SetInstance(new MyApp);
    return wxEntry(argc, argv);
}
