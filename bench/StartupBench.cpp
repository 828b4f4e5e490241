// The real application, closed once its frame is mapped (and, with STRIVORA_BENCH_AFTER,
// that many seconds later, its CPU time meanwhile said): start-up and a clean exit as one
// process. Run by bench/startup.sh beside the floor programs.
#include "WindowMapped.h"

#include "app/Strivora.h"

class StartupBenchApp : public MyApp
{
public:
    bool OnInit() override
    {
        if (!MyApp::OnInit())
            return false;
        if (std::getenv("STRIVORA_BENCH_AFTER") && GetFrame())
            startup_bench::WatchFrame(*GetFrame());
        else
            // Queued behind the first paint of the shown frame.
            CallAfter([this] { GetFrame()->Close(true); });
        return true;
    }
};

int main(int argc, char** argv)
{
    wxApp::SetInstance(new StartupBenchApp);
    return wxEntry(argc, argv);
}
