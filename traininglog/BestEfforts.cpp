/*
 * Finds the fastest stretch of each record distance in a run and turns keys and times into text
 * for display. BestEffortsOf first reduces the samples to a course in which time rises and
 * distance never falls, then slides a window along it for each distance in turn. The window's end
 * sits on a sample and its start is interpolated. The search relies on the distance list running
 * from shortest to longest and on the order that Course sets up.
 */
#include "traininglog/BestEfforts.h"

#include <wx/intl.h>

#include <cmath>

const std::vector<RecordDistance>& RecordDistances()
{
    // The key is a whole number even where the distance is not: the half marathon has key 21098
    // for 21097.5 metres. Names stay untranslated here because the list is built once; RecordName
    // translates at each call.
    static const std::vector<RecordDistance> distances = {
        // The world records, to the second below.
        {400, 400, wxTRANSLATE("400 m"), 43},
        {1000, 1000, wxTRANSLATE("1 km"), 131},
        {1609, 1609.344, wxTRANSLATE("1 mile"), 223},
        {5000, 5000, wxTRANSLATE("5 km"), 755},
        {10000, 10000, wxTRANSLATE("10 km"), 1571},
        {21098, 21097.5, wxTRANSLATE("Half marathon"), 3451},
        {42195, 42195, wxTRANSLATE("Marathon"), 7235},
    };
    return distances;
}

wxString RecordName(int key)
{
    for (const RecordDistance& distance : RecordDistances())
        if (distance.key == key)
            return wxGetTranslation(distance.name);
    return wxString();
}

wxString RecordTimeText(double seconds)
{
    // Rounding comes before the choice of form, so 3599.6 becomes 3600 and reads "1:00:00", not
    // "60:00".
    const long whole = std::lround(seconds);
    if (whole < 3600)
        return wxString::Format("%ld:%02ld", whole / 60, whole % 60);
    return wxString::Format("%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
}

namespace
{
struct Point
{
    double seconds;
    double metres;
};

// The samples that carry a distance, each later and no shorter than the one before.
std::vector<Point> Course(const RunSamples& run)
{
    std::vector<Point> course;
    course.reserve(run.samples.size());
    for (const RunSample& sample : run.samples)
    {
        // A NaN would pass both comparisons below, as each is false for it, and then be kept.
        if (!std::isfinite(sample.metres) || !std::isfinite(sample.seconds))
            continue;
        if (!course.empty() && (sample.seconds <= course.back().seconds ||
                                sample.metres < course.back().metres))
            continue;
        course.push_back({sample.seconds, sample.metres});
    }
    return course;
}

// The moment the course passed `metres`, between `before` and the sample after it.
double MomentAt(const std::vector<Point>& course, std::size_t before, double metres)
{
    const Point& a = course[before];
    const Point& b = course[before + 1];
    // Level ground in the distance would make the division below one by zero.
    if (b.metres <= a.metres)
        return a.seconds;
    // With 380 m at 100 s and 420 m at 110 s, 400 m was passed at 100 + 10 * 20 / 40 = 105 s.
    return a.seconds + (b.seconds - a.seconds) * (metres - a.metres) / (b.metres - a.metres);
}
} // namespace

std::vector<BestEffort> BestEffortsOf(const RunSamples& run)
{
    const std::vector<Point> course = Course(run);
    std::vector<BestEffort> efforts;
    if (course.size() < 2)
        return efforts;
    for (const RecordDistance& distance : RecordDistances())
    {
        // The list rises, so once one distance is too long the rest are too.
        if (course.back().metres - course.front().metres < distance.metres)
            break;
        BestEffort best;
        best.key = distance.key;
        // For each end, the last sample at least the distance before it.
        std::size_t first = 0;
        for (std::size_t end = 1; end < course.size(); ++end)
        {
            const double from = course[end].metres - distance.metres;
            if (from < course.front().metres)
                continue;
            // `first` is not reset for the next end, since `from` never falls; this keeps the pass
            // linear. Stopping short of `end` leaves MomentAt a sample after `first`.
            while (first + 1 < end && course[first + 1].metres <= from)
                ++first;
            const double start = MomentAt(course, first, from);
            const double seconds = course[end].seconds - start;
            if (best.seconds == 0 || seconds < best.seconds)
            {
                best.seconds = seconds;
                best.startSeconds = start;
            }
        }
        // Only the best window is tested: if it took 42 s over 400 m, below the 43 s limit, the
        // distance gets no effort at all, not its second best.
        if (best.seconds >= distance.fastestEver)
            efforts.push_back(best);
    }
    return efforts;
}
