// The moment the X server maps a frame, as the start-up benchmark reads it: printed as
// "mapped <seconds>" on the monotonic clock the caller starts the process by. Then the
// process's CPU time over the next seconds, with nothing asked of it, printed as
// "after <seconds of CPU>", and the frame is closed.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace startup_bench
{
inline double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

/// Watches `frame` until it is mapped, then for STRIVORA_BENCH_AFTER seconds (none when
/// unset), then closes it.
inline void WatchFrame(wxFrame& frame)
{
    struct Watch
    {
        wxFrame* frame = nullptr;
        double cpuAtMap = 0;
        wxTimer timer;
    };
    auto* watch = new Watch;
    watch->frame = &frame;
    g_signal_connect(
        frame.GetHandle(), "map-event",
        G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean
                   {
                       auto* w = static_cast<Watch*>(data);
                       if (w->cpuAtMap != 0)
                           return FALSE;
                       timespec now{};
                       clock_gettime(CLOCK_MONOTONIC, &now);
                       std::printf("mapped %.6f\n", now.tv_sec + now.tv_nsec / 1e9);
                       std::fflush(stdout);
                       w->cpuAtMap = CpuSeconds();
                       const char* after = std::getenv("STRIVORA_BENCH_AFTER");
                       const int ms = after ? static_cast<int>(std::atof(after) * 1000) : 0;
                       w->timer.Bind(wxEVT_TIMER,
                                     [w](wxTimerEvent&)
                                     {
                                         std::printf("after %.4f\n", CpuSeconds() - w->cpuAtMap);
                                         std::fflush(stdout);
                                         w->frame->Close(true);
                                     });
                       w->timer.StartOnce(std::max(1, ms));
                       return FALSE;
                   }),
        watch);
}
} // namespace startup_bench
