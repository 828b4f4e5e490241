// Time to write the PDF of a marathon High plan in miles with pulse and paces (HTML
// rendition, page layout, PDF file). Run under a virtual display: pdf_bench [runs]
#include "SampleMarathon.h"
#include "model/PlanHtml.h"
#include "views/PlanPrinting.h"

#include <wx/app.h>
#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// Does all its work in OnInit, once wxWidgets is set up for printing but before any event loop.
// Each round times the HTML and the PDF together, while the sample plan and its guide are built
// once beforehand.
class PdfBench : public wxApp
{
public:
    bool OnInit() override
    {
        // At least one round, even for an argument that is not a number, so that times is never
        // empty below.
        const int runs = argc > 1 ? std::max(1, std::atoi(argv[1].utf8_str())) : 9;
        const auto samplePlan = SampleMarathonPlan();
        const Plan& plan = *samplePlan;
        const ZoneGuide guide = SampleMarathonGuide();
        PlanPrinting printing(nullptr);
        const wxString path = wxFileName::CreateTempFileName("strivora-bench");
        std::vector<double> times;
        int pages = 0;
        for (int run = 0; run < runs; ++run)
        {
            const auto start = std::chrono::steady_clock::now();
            wxString error;
            pages = printing.SavePdf(PlanHtml(plan, guide), plan.GetSummary(), path, error);
            // Recorded before the failure check, so the median and minimum have a value even when
            // the first round fails.
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            if (pages == 0)
            {
                std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
                break;
            }
        }
        wxRemoveFile(path);
        std::sort(times.begin(), times.end());
        // With nine rounds the median is index 4, the fifth time; an even count takes the upper of
        // the middle two.
        std::printf("PDF of marathon High, %d pages: median %.1f ms, min %.1f ms (%d runs)\n",
                    pages, times[times.size() / 2], times.front(), runs);
        // False makes wxEntry return without starting the event loop.
        return false;
    }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(PdfBench);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
