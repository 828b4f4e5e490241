// publish_bench [rounds]: the marathon High plan (169 events) published to a Radicale server
// on 127.0.0.1 started for the purpose: a first publish into an empty calendar, a republish
// with nothing changed, and a weekday swap; the median seconds of each over the rounds (a
// fresh calendar each round), the requests each sent, and for the first publish the CPU time
// of this program (the rest is the server's).
#include "RadicaleServer.h"

#include "caldav/CalendarPublisher.h"
#include "model/Plan.h"

#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace
{
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Requests(const HttpClient& http)
{
    std::string text;
    for (const auto& [method, count] : http.sent)
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + method;
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    RadicaleServer server;
    if (!server.Running())
    {
        std::fprintf(stderr, "radicale did not start\n");
        return 1;
    }
    const wxDateTime race(18, wxDateTime::Apr, 2027);
    Plan plan(Marathon, High, race, IdentityWeekDayOrder());
    plan.Generate(Km);
    WeekDayOrder swapped = IdentityWeekDayOrder();
    std::swap(swapped[1], swapped[3]);
    Plan moved(Marathon, High, race, swapped);
    moved.Generate(Km);
    const auto events = PlanEventCalendars(plan, ZoneGuide(), wxDateTime::Now());
    const auto movedEvents = PlanEventCalendars(moved, ZoneGuide(), wxDateTime::Now());

    std::vector<double> first, again, swap, firstCpu;
    std::string firstSent, againSent, swapSent;
    for (int round = 0; round < rounds; ++round)
    {
        HttpClient http(RadicaleServer::User, RadicaleServer::Password);
        CalendarPublisher publisher(http);
        wxString error;
        const std::string calendar =
            publisher.MakeCalendar(server.Url(), "Round " + std::to_string(round), error);
        if (calendar.empty())
        {
            std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            return 1;
        }
        PublishedState state;
        const auto timed = [&](const std::vector<EventCalendar>& set, std::vector<double>& times,
                               std::string& sent)
        {
            http.sent.clear();
            const std::clock_t cpu = std::clock();
            const auto start = std::chrono::steady_clock::now();
            const PublishReport report = publisher.Publish(calendar, set, state);
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (&times == &first)
                firstCpu.push_back(static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC);
            sent = Requests(http);
            return report.outcome == PublishReport::Outcome::Done;
        };
        if (!timed(events, first, firstSent) || !timed(events, again, againSent) ||
            !timed(movedEvents, swap, swapSent))
        {
            std::fprintf(stderr, "a publish failed\n");
            return 1;
        }
    }
    std::printf("%zu events, %d rounds, medians:\n", events.size(), rounds);
    std::printf("first publish       %.3f s  (%s); this program's own CPU time %.3f s\n",
                Median(first), firstSent.c_str(), Median(firstCpu));
    std::printf("republish unchanged %.3f s  (%s)\n", Median(again), againSent.c_str());
    std::printf("weekday swap        %.3f s  (%s)\n", Median(swap), swapSent.c_str());
    return 0;
}
