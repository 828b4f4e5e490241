/*
 * Turns the text of a GPX or TCX file into activities in one pass over its XML. A small walker
 * keeps the path of open elements and calls back at an element's start, for its text and at its
 * end; the two readers differ in the callbacks they pass. A start clears the record it opens,
 * texts gather in one buffer, and an end turns that buffer into a value, placed by the element's
 * name and its ancestors. Finished points go into the current activity, and a finished activity
 * into the result. The caller gets either activities or a reason, because an error empties the
 * list at the end.
 */
#include "runs/XmlTracks.h"

#include "runs/ActivityTotals.h"
#include "runs/IsoMoment.h"
#include "runs/SportCode.h"

#include <wx/intl.h>

#include <libxml/xmlreader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
// The node types as libxml2's reader numbers them. Text made of blanks alone comes under types of
// its own, so the indentation between elements does not reach the text callback.
constexpr int ElementNode = 1;
constexpr int TextNode = 3;
constexpr int CDataNode = 4;
constexpr int EndElementNode = 15;

// The name without its namespace prefix: an extension's heart rate reads as "hr" whichever prefix
// the file binds to that namespace.
std::string LocalName(xmlTextReaderPtr reader)
{
    const xmlChar* name = xmlTextReaderConstLocalName(reader);
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

// A missing attribute gives an empty text, which Number refuses and SportOfName takes as Unknown,
// so the callers need no check of their own.
std::string Attribute(xmlTextReaderPtr reader, const char* name)
{
    // The reader hands out a copy that belongs to the caller, hence the xmlFree once the text is
    // taken over.
    xmlChar* value = xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : std::string();
    xmlFree(value);
    return text;
}

// A file's numbers have the decimal point whatever the runner's locale: strtod under de_DE
// stopped at the point, and every position and height of a track was refused.
std::optional<double> Number(const std::string& text)
{
    // from_chars skips no blanks, while an element's text may stand on a line of its own in the
    // file, so the blanks go first at both ends.
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && blank(*first))
        ++first;
    while (last != first && blank(*(last - 1)))
        --last;
    // from_chars reads a minus sign but refuses a plus, so "+12.5" would be lost without this
    // step.
    if (first != last && *first == '+')
        ++first;
    if (first == last)
        return std::nullopt;
    double value = 0;
    // The whole text has to be the number: "12.5 m" stops at the blank, so end is not last and
    // nothing is returned. A value too large for a double comes back as an error, and "inf" and
    // "nan", which from_chars does read, fall to isfinite.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Walks an XML document as a stream of element starts, texts and ends, with the path of
// element names above each; reports the first error of the parser.
class XmlWalk
{
public:
    explicit XmlWalk(const std::string& bytes)
        // No network, no entities expanded, no external subset: a file is only read.
        : reader(xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET),
                 xmlFreeTextReader)
    {
        // The handler keeps this object's address, so a walk must stay where it was built for as
        // long as its reader lives.
        if (reader)
            xmlTextReaderSetStructuredErrorHandler(reader.get(), &XmlWalk::OnError, this);
    }

    /// Calls `start(name, reader)` for each element start, `text(name, text)` for the text of
    /// each element, `end(name)` after each element. False with `error` set on a broken file.
    bool Run(const std::function<void(const std::string&, xmlTextReaderPtr)>& start,
             const std::function<void(const std::string&, const std::string&)>& text,
             const std::function<void(const std::string&)>& end, wxString& error)
    {
        // libxml2 gives no reader when it cannot set one up; the handler was then not installed
        // either, so there is no parser message to pass on.
        if (!reader)
        {
            error = _("the file cannot be read as XML");
            return false;
        }
        // The reader answers 1 for a node, 0 at the end of the document and a negative number on a
        // failure, so what is left after the loop tells a whole file from a broken one.
        int result = 0;
        while ((result = xmlTextReaderRead(reader.get())) == 1)
        {
            const int type = xmlTextReaderNodeType(reader.get());
            if (type == ElementNode)
            {
                const std::string name = LocalName(reader.get());
                // An empty path means the document's outermost element; its name is kept apart
                // because the path is empty again by the time the callers ask for the root.
                if (path.empty())
                    root = name;
                // The name goes on the path before the start callback and comes off after the end
                // callback, so in both the last entry is the element itself and the one before it
                // is its parent.
                path.push_back(name);
                start(name, reader.get());
                // The reader sends no end node for an element written as <trkpt ... />. Without
                // this call such a point would not be finished, and its name would stay on the
                // path and shift the place of what follows.
                if (xmlTextReaderIsEmptyElement(reader.get()))
                {
                    end(name);
                    path.pop_back();
                }
            }
            else if ((type == TextNode || type == CDataNode) && !path.empty())
            {
                // An element's text can come in several pieces, for instance around a CDATA
                // section, so the receivers append rather than assign.
                const xmlChar* value = xmlTextReaderConstValue(reader.get());
                if (value)
                    text(path.back(), reinterpret_cast<const char*>(value));
            }
            else if (type == EndElementNode && !path.empty())
            {
                end(path.back());
                path.pop_back();
            }
        }
        // An error noted by the handler fails the walk even when the reader got to the end of the
        // document.
        if (result != 0 || !problem.empty())
        {
            error = problem.empty() ? _("the XML is broken") : problem;
            return false;
        }
        return true;
    }

    /// The element names from the root to the current element.
    const std::vector<std::string>& Path() const { return path; }
    const std::string& Root() const { return root; }

private:
    static void OnError(void* self, xmlErrorPtr error)
    {
        // The first error is the one kept, since later ones are often its consequences; warnings
        // lie below the level asked for. Trim takes off the line break that libxml2 puts at the
        // end of its messages.
        auto* walk = static_cast<XmlWalk*>(self);
        if (walk->problem.empty() && error && error->level >= XML_ERR_ERROR)
            walk->problem = wxString::Format(_("the XML is broken at line %d: %s"), error->line,
                                             wxString::FromUTF8(error->message).Trim());
    }

    std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> reader;
    std::vector<std::string> path;
    std::string root;
    wxString problem;
};

// Whether the current element lies directly in the given parent. With the path gpx, trk, trkseg,
// trkpt, time the parent is trkpt, so the time of a point is told from a time in the file's
// metadata.
bool Inside(const std::vector<std::string>& path, const char* parent)
{
    return path.size() >= 2 && path[path.size() - 2] == parent;
}

// Points without a time cannot be placed; an activity keeps the points that have one.
void Finish(std::vector<Activity>& activities, Activity& activity, bool haveTotals)
{
    // With totals of its own an activity stays even without a point, such as a treadmill run whose
    // laps hold just time and distance.
    if (activity.points.empty() && !haveTotals)
        return;
    if (!haveTotals)
        TotalsFromPoints(activity);
    // A copy goes into the list; the callers go on using their own activity and reset it at the
    // next start.
    activities.push_back(activity);
}
} // namespace

namespace
{
// From the deepest mine to above the highest summit; anything else is a broken value.
std::optional<double> PlausibleAltitude(std::optional<double> metres)
{
    // Both bounds are exclusive, and a missing height passes through as missing. A refused height
    // costs the point nothing but its height.
    if (metres && *metres > -500 && *metres < 9000)
        return metres;
    return std::nullopt;
}

// The files count a running cadence per foot.
int StepsPerMinute(std::optional<double> perFoot)
{
    if (!perFoot || *perFoot <= 0 || *perFoot >= 200)
        return 0;
    // Doubled before rounding, so 86.5 per foot gives 173 steps and not 174. A missing value or
    // one outside the range gives 0.
    return static_cast<int>(std::lround(2 * *perFoot));
}
} // namespace

TrackReading ReadGpx(const std::string& bytes)
{
    TrackReading reading;
    XmlWalk walk(bytes);
    Activity activity;
    TrackPoint point;
    // Kept beside the point because the point's time alone does not tell a time that was missing
    // from one that was read.
    bool pointHasTime = false;
    bool newSegment = false;
    int pointsWithoutTime = 0;
    bool routesOrWaypoints = false;
    std::string text;
    const bool read = walk.Run(
        [&](const std::string& name, xmlTextReaderPtr reader)
        {
            // Text is dropped at starts and ends alike, so what an end callback finds is what came
            // after the last tag, not the text of a parent or a sibling.
            text.clear();
            if (name == "trk")
                activity = Activity();
            else if (name == "trkseg")
                newSegment = true;
            else if (name == "rte" || name == "wpt")
                routesOrWaypoints = true;
            else if (name == "trkpt")
            {
                // A fresh point, or one without a height or pulse would carry over those of the
                // point before.
                point = TrackPoint();
                pointHasTime = false;
                const auto latitude = Number(Attribute(reader, "lat"));
                const auto longitude = Number(Attribute(reader, "lon"));
                // Both halves must be readable and in range, or the point has no position. It is
                // still kept for its time, pulse and cadence.
                if (latitude && longitude && *latitude >= -90 && *latitude <= 90 &&
                    *longitude >= -180 && *longitude <= 180)
                {
                    point.latitude = latitude;
                    point.longitude = longitude;
                }
            }
        },
        [&](const std::string&, const std::string& value) { text += value; },
        [&](const std::string& name)
        {
            const std::vector<std::string>& path = walk.Path();
            if (name == "time" && Inside(path, "trkpt"))
            {
                // An unreadable time leaves pointHasTime false, so the point is counted as one
                // without a time when it ends.
                if (const auto moment = ParseIsoMoment(text.c_str()))
                {
                    point.time = *moment;
                    pointHasTime = true;
                    // The first time that says its zone gives the run's local day.
                    if (activity.points.empty())
                        activity.utcOffset = IsoMomentOffset(text.c_str());
                }
            }
            else if (name == "hr" && path.size() >= 3)
            {
                // The extension elements may be nested at different depths, so a minimum depth is
                // asked for rather than a certain parent. Fractions are cut off: 142.7 is stored
                // as 142.
                const auto rate = Number(text);
                if (rate && *rate > 0 && *rate < 300)
                    point.heartRate = static_cast<int>(*rate);
            }
            else if (name == "ele" && Inside(path, "trkpt"))
                point.altitude = PlausibleAltitude(Number(text));
            else if (name == "cad" && path.size() >= 3)
                point.cadence = StepsPerMinute(Number(text));
            else if (name == "type" && Inside(path, "trk"))
            {
                // An Unknown sport leaves isRun true and sportGiven false, which tells the two
                // cases apart: a file that says running, and one that leaves the question open.
                const SportKind sport = SportOfName(text);
                activity.isRun = sport != SportKind::Other;
                activity.sportGiven = sport != SportKind::Unknown;
            }
            else if (name == "trkpt")
            {
                if (pointHasTime)
                {
                    // A segment after the first begins where the watch went on after a pause.
                    point.resumed = newSegment && !activity.points.empty();
                    // The mark is taken back when a point is stored, not before. If a segment
                    // opens with a point that has no time, the next point with one still carries
                    // the pause.
                    newSegment = false;
                    activity.points.push_back(point);
                }
                else
                    ++pointsWithoutTime;
            }
            else if (name == "trk")
                Finish(reading.activities, activity, false);
            text.clear();
        },
        reading.error);
    // The root is looked at after a whole read, so a broken file keeps the parser's message with
    // its line number.
    if (read && walk.Root() != "gpx")
        reading.error = _("not a GPX file");
    else if (read && reading.activities.empty())
    {
        // Points without times are still a track, so they rule noTrack out even when the file
        // holds waypoints as well.
        reading.noTrack = pointsWithoutTime == 0 && routesOrWaypoints;
        reading.error = pointsWithoutTime > 0 ? _("the track's points have no times")
                        : reading.noTrack     ? _("no track in it, only a route or waypoints")
                                              : _("the file holds no track");
    }
    // All or nothing: tracks read whole before the place where the file breaks are given up too.
    if (!reading.error.empty())
        reading.activities.clear();
    return reading;
}

TrackReading ReadTcx(const std::string& bytes)
{
    TrackReading reading;
    XmlWalk walk(bytes);
    Activity activity;
    TrackPoint point;
    bool pointHasTime = false;
    // Set once a lap has told its time. From then on the totals come from the laps and not from
    // the points.
    bool haveLaps = false;
    bool newTrack = false;
    int tracksInLap = 0;
    ActivityLap lap;
    // The lap's time and pulse wait here for the end of the lap, because the weighting needs both
    // and they come from separate elements.
    double lapSeconds = 0;
    double pulseSeconds = 0;
    double weightedPulse = 0;
    int lapAverage = 0;
    std::string text;
    const bool read = walk.Run(
        [&](const std::string& name, xmlTextReaderPtr reader)
        {
            text.clear();
            if (name == "Activity")
            {
                activity = Activity();
                const SportKind sport = SportOfName(Attribute(reader, "Sport"));
                activity.isRun = sport != SportKind::Other;
                activity.sportGiven = sport != SportKind::Unknown;
                haveLaps = false;
                pulseSeconds = weightedPulse = 0;
            }
            else if (name == "Lap")
            {
                const std::string startText = Attribute(reader, "StartTime");
                const auto start = ParseIsoMoment(startText.c_str());
                // The earliest lap start becomes the activity's start, whatever the order of the
                // laps; the offset is read from the same text, so the two belong together.
                if (start && (!haveLaps || *start < activity.start))
                {
                    activity.start = *start;
                    activity.utcOffset = IsoMomentOffset(startText.c_str());
                }
                lapSeconds = 0;
                lapAverage = 0;
                tracksInLap = 0;
                lap = ActivityLap();
                // Zero stands for a start that is missing or unreadable. Such a lap still counts
                // in the activity's totals but does not get into its list of laps.
                lap.start = start.value_or(0);
            }
            // Each lap has a track of its own; a second one in a lap follows a pause.
            else if (name == "Track")
                newTrack = tracksInLap++ > 0;
            else if (name == "Trackpoint")
            {
                point = TrackPoint();
                pointHasTime = false;
            }
        },
        [&](const std::string&, const std::string& value) { text += value; },
        [&](const std::string& name)
        {
            const std::vector<std::string>& path = walk.Path();
            // Read once for the branches below; an element whose text is no number, such as a time
            // or a parent with blank text, simply gives nothing.
            const auto number = Number(text);
            if (Inside(path, "Trackpoint"))
            {
                if (name == "Time")
                {
                    if (const auto moment = ParseIsoMoment(text.c_str()))
                    {
                        point.time = *moment;
                        pointHasTime = true;
                    }
                }
                else if (name == "DistanceMeters" && number && *number >= 0)
                    point.distance = number;
                else if (name == "AltitudeMeters")
                    point.altitude = PlausibleAltitude(number);
            }
            else if (name == "RunCadence" && path.size() >= 4 &&
                     path[path.size() - 4] == "Trackpoint")
                point.cadence = StepsPerMinute(number);
            else if (Inside(path, "Position") && number)
            {
                // The halves arrive one after the other and are stored singly; whether both came
                // is settled when the point ends.
                if (name == "LatitudeDegrees" && *number >= -90 && *number <= 90)
                    point.latitude = number;
                else if (name == "LongitudeDegrees" && *number >= -180 && *number <= 180)
                    point.longitude = number;
            }
            else if (name == "Value" && Inside(path, "HeartRateBpm") && path.size() >= 3 &&
                     path[path.size() - 3] == "Trackpoint" && number && *number > 0 &&
                     *number < 300)
                point.heartRate = static_cast<int>(*number);
            else if (Inside(path, "Lap") && number && *number >= 0)
            {
                // DistanceMeters occurs in a lap and in a trackpoint. The branch asks for Lap as
                // the direct parent, so the metres a point has reached are not added to the
                // totals.
                if (name == "TotalTimeSeconds")
                {
                    lapSeconds = *number;
                    // The lap's time is its timer's.
                    lap.elapsedSeconds = lap.timerSeconds = *number;
                    activity.elapsedSeconds += *number;
                    activity.timerSeconds += *number;
                    haveLaps = true;
                }
                else if (name == "DistanceMeters")
                {
                    lap.distanceMetres = *number;
                    activity.distanceMetres += *number;
                }
            }
            else if (name == "Value" && path.size() >= 3 && path[path.size() - 3] == "Lap" &&
                     number && *number > 0 && *number < 300)
            {
                // Here the path is Lap, then the heart-rate element, then Value. The average waits
                // for the end of its lap, while the maximum can go straight to the activity.
                if (Inside(path, "AverageHeartRateBpm"))
                    lapAverage = static_cast<int>(*number);
                else if (Inside(path, "MaximumHeartRateBpm"))
                    activity.maximumPulse =
                        std::max(activity.maximumPulse, static_cast<int>(*number));
            }
            // A separate if and not part of the chain above, because these ends close a record
            // instead of giving a value. Points without a time are dropped here.
            if (name == "Trackpoint" && pointHasTime)
            {
                // A position without its other half is no position.
                if (!point.latitude || !point.longitude)
                    point.latitude = point.longitude = std::nullopt;
                // A track after the first begins where the watch went on after a pause.
                point.resumed = newTrack && !activity.points.empty();
                newTrack = false;
                activity.points.push_back(point);
            }
            else if (name == "Lap")
            {
                // Laps count by their length: 600 s at 140 and 300 s at 155 give 130500 / 900 =
                // 145, not the plain mean of 147.5. A lap without a pulse adds no seconds either,
                // so it does not pull the average down.
                if (lapAverage > 0 && lapSeconds > 0)
                {
                    weightedPulse += lapAverage * lapSeconds;
                    pulseSeconds += lapSeconds;
                }
                // Zero when the lap named no average; RepairTrack takes that as the sign to work
                // it out from the points.
                lap.averagePulse = lapAverage;
                if (lap.start != 0 && lapSeconds > 0)
                    activity.laps.push_back(lap);
            }
            else if (name == "Activity")
            {
                activity.totalsGiven = haveLaps;
                if (haveLaps)
                {
                    if (pulseSeconds > 0)
                        activity.averagePulse =
                            static_cast<int>(std::lround(weightedPulse / pulseSeconds));
                    // No lap had a readable start, so the first stored point stands in for it.
                    if (activity.start == 0 && !activity.points.empty())
                        activity.start = activity.points.front().time;
                    // Laps without pulse: the points may have it.
                    if (activity.averagePulse == 0 && !activity.points.empty())
                    {
                        // Worked out on a copy, so the pulse can be taken over while the distance
                        // and times the laps gave stay as they are.
                        Activity fromPoints = activity;
                        TotalsFromPoints(fromPoints);
                        activity.averagePulse = fromPoints.averagePulse;
                        activity.maximumPulse =
                            std::max(activity.maximumPulse, fromPoints.maximumPulse);
                    }
                }
                // Without a start the laps' totals do not carry the activity alone: with no points
                // to lend it a time it is left out.
                Finish(reading.activities, activity, haveLaps && activity.start != 0);
            }
            text.clear();
        },
        reading.error);
    if (read && walk.Root() != "TrainingCenterDatabase")
        reading.error = _("not a TCX file");
    else if (read && reading.activities.empty())
        reading.error = _("the file holds no activity with times");
    if (!reading.error.empty())
        reading.activities.clear();
    return reading;
}
