#pragma once

#include "caldav/DavAddress.h"
#include "caldav/DavXml.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// What a publish sends, decided without the network: from what the calendar lists, what was
// fetched of it and what this computer knows it published, to the requests to make. The
// publisher only sends them.

/// What this computer knows of the events it published to one calendar: by identifier, the
/// event's ETag on the server and the hash of what was sent. An event whose ETag is still
/// the same needs no fetching to know it is unchanged.
struct PublishedEvent
{
    std::string etag;
    std::string hash;
    /// The resource's name when it is not "<UID>.ics": an event taken over from another
    /// client's import.
    std::string name;
    /// Rewritten by the runner in another client and kept so: the plan's version replaces
    /// it only when the plan changes the training.
    bool edited = false;
};
using PublishedState = std::map<std::string, PublishedEvent>;

/// Our own properties in each event: the mark that it is ours, and what its content hashes to.
constexpr const char* MarkProperty = "X-STRIVORA-PLAN";
constexpr const char* HashProperty = "X-STRIVORA-HASH";

/// One of ours on the server.
struct ServerEvent
{
    std::string url;
    std::string etag;
    std::string hash;
    std::string name;
    /// Rewritten by another client without our mark: the runner's edit.
    bool edited = false;
};

/// A resource whose content decides whether it is ours.
struct ToFetch
{
    std::string uid;
    PlaceInCollection place;
    /// As the server wrote it, to ask for it by.
    std::string href;
};

/// What the calendar holds, as far as the plan is concerned.
struct CalendarContents
{
    std::map<std::string, ServerEvent> ours;
    /// Names of resources in the calendar: a new event never goes there.
    std::set<std::string> takenNames;
    /// Ours by name but tagged with an ETag that may not go into a header: never touched.
    std::set<std::string> untouchable;
    std::vector<ToFetch> toFetch;
    /// Hrefs outside the calendar, ignored.
    int outside = 0;
    /// Resources left as they are and said so.
    int leftAlone = 0;
};

/// Sorts a Depth-1 listing of `collection`.
CalendarContents ReadListing(const std::string& collection,
                             const std::vector<DavResource>& listed,
                             const PublishedState& state);
/// Takes in the fetched resources of `contents.toFetch`: ours by our mark, or the plan's
/// (`planned`) or published before and rewritten without it; others are left alone.
void ReadFetched(const std::string& collection, const std::vector<DavResource>& fetched,
                 const std::set<std::string>& planned, const PublishedState& state,
                 CalendarContents& contents);

/// An event of the plan as it is to be published.
struct PlannedEvent
{
    std::string uid;
    std::string hash;
    std::string body;
};

/// One request of a publish.
struct Change
{
    enum class Kind
    {
        Create,
        Update,
        ReplaceEdited,
        Delete
    };
    Kind kind = Kind::Create;
    std::string uid;
    std::string url;
    std::string etag;
    std::string body;
    std::string hash;
    std::string name;
};

/// The requests that bring the calendar to the plan, and what needs none.
struct PublishSteps
{
    std::vector<Change> changes;
    int unchanged = 0;
    int editedKept = 0;
    /// Planned events whose place another event holds.
    int leftAlone = 0;
    /// What is known now of events that need no request.
    PublishedState known;
};
PublishSteps PlanPublish(const std::string& collection, const std::vector<PlannedEvent>& events,
                         const CalendarContents& contents, const PublishedState& state);

/// What an event text says of itself: its UID, whether it carries our mark, and the hash of
/// what we sent (empty when it has none).
struct EventMarks
{
    std::string uid;
    bool marked = false;
    std::string hash;
};
EventMarks MarksOf(const std::string& data);
