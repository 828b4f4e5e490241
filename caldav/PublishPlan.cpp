/*
 * Works out which requests bring a calendar to the plan, without making any itself. ReadListing
 * sorts the listed resources into events already known by their ETag and those whose content must
 * be seen; the caller fetches the latter and passes them to ReadFetched, which uses MarksOf to
 * decide whose they are. PlanPublish then compares the result with the plan. All three must be
 * given the same collection and state, and CalendarContents carries the findings from one to the
 * next.
 */
#include "caldav/PublishPlan.h"

#include "caldav/HttpClient.h"

#include <libical/ical.h>

#include <memory>

namespace
{
constexpr const char* OurDomain = "@strivora";

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsOurUid(const std::string& uid)
{
    return EndsWith(uid, OurDomain);
}
} // namespace

EventMarks MarksOf(const std::string& data)
{
    EventMarks marks;
    // The component tree is freed on every return. `event` and the strings read from it point into
    // that tree, so they are copied into `marks` before it goes.
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(data.c_str()), icalcomponent_free);
    if (!calendar)
        return marks;
    // Accepts a bare VEVENT as well as one wrapped in a calendar; of several events in a calendar
    // only the first is read.
    icalcomponent* event =
        icalcomponent_isa(calendar.get()) == ICAL_VEVENT_COMPONENT
            ? calendar.get()
            : icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    const char* uid = event ? icalcomponent_get_uid(event) : nullptr;
    // Without a UID the marks stay empty, even if the event carries our properties, so it cannot
    // match an identifier in ReadFetched.
    if (!uid)
        return marks;
    marks.uid = uid;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(event, ICAL_X_PROPERTY))
    {
        const char* name = icalproperty_get_x_name(property);
        const char* value = icalproperty_get_x(property);
        if (name && std::string(name) == MarkProperty)
            marks.marked = true;
        else if (name && value && std::string(name) == HashProperty)
            marks.hash = value;
    }
    return marks;
}

CalendarContents ReadListing(const std::string& collection,
                             const std::vector<DavResource>& listed,
                             const PublishedState& state)
{
    // Events taken over from another client's import keep their names.
    std::map<std::string, std::string> uidByName;
    for (const auto& [uid, known] : state)
        if (!known.name.empty())
            uidByName[known.name] = uid;

    // Ours by name, known by their ETag from an earlier publish or fetched to be sure.
    CalendarContents contents;
    for (const DavResource& resource : listed)
    {
        const PlaceInCollection place = PlaceOf(collection, resource.href);
        if (place.kind == PlaceInCollection::Kind::Itself)
            continue;
        if (place.kind == PlaceInCollection::Kind::Outside)
        {
            ++contents.outside;
            continue;
        }
        if (resource.isCalendar || resource.etag.empty())
            continue;
        // Recorded before ownership is known, so that other clients' events block a new event's
        // name too.
        contents.takenNames.insert(place.name);
        std::string uid;
        if (EndsWith(place.name, std::string(OurDomain) + ".ics"))
            uid = place.name.substr(0, place.name.size() - 4);
        else if (const auto adopted = uidByName.find(place.name); adopted != uidByName.end())
            uid = adopted->second;
        else
            continue;
        // A tag that would break a request header open is never sent back: the event is
        // treated as changed by someone else and left as it is.
        if (!IsHeaderSafe(resource.etag))
        {
            contents.untouchable.insert(uid);
            ++contents.leftAlone;
            continue;
        }
        // An unchanged ETag means unchanged content, so the hash and the edited flag remembered
        // from last time still hold. With any other tag, or no record, the content has to be
        // fetched.
        const auto known = state.find(uid);
        if (known != state.end() && known->second.etag == resource.etag)
            contents.ours[uid] = {place.url, resource.etag, known->second.hash,
                                  known->second.name, known->second.edited};
        else
            contents.toFetch.push_back({uid, place, resource.href});
    }
    return contents;
}

void ReadFetched(const std::string& collection, const std::vector<DavResource>& fetchedResources,
                 const std::set<std::string>& planned, const PublishedState& state,
                 CalendarContents& contents)
{
    // Only what was asked for, by name.
    std::map<std::string, std::string> asked;
    for (const ToFetch& wanted : contents.toFetch)
        asked[wanted.place.name] = wanted.uid;
    for (const DavResource& fetched : fetchedResources)
    {
        const PlaceInCollection place = PlaceOf(collection, fetched.href);
        const auto wanted = asked.find(place.name);
        if (place.kind != PlaceInCollection::Kind::Inside || wanted == asked.end())
        {
            contents.outside += place.kind == PlaceInCollection::Kind::Outside;
            continue;
        }
        // The UID expected at this name, not yet the one the event really has; the comparison with
        // `marks.uid` below settles that.
        const std::string& uid = wanted->second;
        const EventMarks marks = MarksOf(fetched.calendarData);
        const auto known = state.find(uid);
        const std::string name = known == state.end() ? std::string() : known->second.name;
        // The tag is checked again because the fetch brings its own, which may differ from the
        // listed one.
        if (!IsHeaderSafe(fetched.etag) || fetched.etag.empty())
        {
            contents.untouchable.insert(uid);
            ++contents.leftAlone;
        }
        else if (marks.uid != uid)
            // Another event sits at the name: not ours, whatever its name says.
            continue;
        else if (marks.marked)
            contents.ours[uid] = {place.url, fetched.etag, marks.hash, name, false};
        else if (IsOurUid(uid) && (planned.count(uid) || known != state.end()))
            // The plan's event, rewritten by a client that drops properties it does not
            // know: the runner's edit, still ours.
            contents.ours[uid] = {place.url, fetched.etag, std::string(), name, true};
    }
}

// Sorts each planned event into one outcome, then removes what the plan dropped. An event still
// waiting in `toFetch`, or found to be someone else's, is missing from `ours`, but its name is in
// `takenNames`, so it is not overwritten by a Create.
PublishSteps PlanPublish(const std::string& collection, const std::vector<PlannedEvent>& events,
                         const CalendarContents& contents, const PublishedState& state)
{
    // What to send: new events, changed events, ours the plan no longer has.
    PublishSteps steps;
    std::set<std::string> planned;
    for (const PlannedEvent& event : events)
    {
        const std::string& uid = event.uid;
        const std::string& hash = event.hash;
        planned.insert(uid);
        // Already counted in `contents.leftAlone`, so it is not counted again here.
        if (contents.untouchable.count(uid))
            continue;
        const auto found = contents.ours.find(uid);
        if (found != contents.ours.end())
        {
            const ServerEvent& onServer = found->second;
            if (onServer.edited)
            {
                // The runner's edit stays while the plan keeps the training as it was sent.
                const auto known = state.find(uid);
                // The comparison is with the hash last sent, since an edited event has no usable
                // hash of its own. If this computer has no record of the event, the plan's version
                // replaces the edit.
                if (known != state.end() && known->second.hash == hash)
                {
                    ++steps.editedKept;
                    steps.known[uid] = {onServer.etag, hash, onServer.name, true};
                    continue;
                }
                steps.changes.push_back({Change::Kind::ReplaceEdited, uid, onServer.url,
                                         onServer.etag, event.body, hash, onServer.name});
            }
            else if (onServer.hash == hash)
            {
                ++steps.unchanged;
                // Keeping the current ETag lets the next ReadListing recognise the event without a
                // fetch.
                steps.known[uid] = {onServer.etag, hash, onServer.name};
            }
            else
                steps.changes.push_back({Change::Kind::Update, uid, onServer.url,
                                         onServer.etag, event.body, hash, onServer.name});
        }
        else if (contents.takenNames.count(uid + ".ics"))
            // Another event sits at this training's name: it is left alone, and said so.
            ++steps.leftAlone;
        else
            steps.changes.push_back({Change::Kind::Create, uid,
                                     collection + EscapedSegment(uid) + ".ics", std::string(),
                                     event.body, hash, std::string()});
    }
    // Runs after the loop above because `planned` must be complete; otherwise events still in the
    // plan would be deleted. Untouchable events are not in `ours` and so are spared. An edited
    // event that left the plan is deleted like the others.
    for (const auto& [uid, event] : contents.ours)
        if (!planned.count(uid))
            steps.changes.push_back(
                {Change::Kind::Delete, uid, event.url, event.etag, {}, {}, event.name});
    return steps;
}
