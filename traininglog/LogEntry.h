#pragma once

#include "model/Zones.h"
#include "traininglog/BestEfforts.h"
#include "traininglog/RunSamples.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <array>
#include <string_view>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/// What became of a training, or a run the plan did not have.
enum class LogStatus
{
    Done,
    Partly,
    Skipped,
    Extra
};

/// "done", "partly", "skipped", "extra": the words the log file and its CSV keep.
const char* StatusWord(LogStatus status);
std::optional<LogStatus> StatusFromWord(const wxString& word);
std::optional<LogStatus> StatusFromWord(std::string_view word);

/// Seconds spent in each of the six zones.
using ZoneSeconds = std::array<int, ZoneCount>;

/// "0,600,1800,300,0,0"; empty when no time is in any zone.
wxString ZoneSecondsText(const ZoneSeconds& seconds);
/// The seconds of such a text, all zero for an empty one; none for any other text.
std::optional<ZoneSeconds> ZoneSecondsFromText(const wxString& text);

/// One entry of the training log. A value of 0 (or an empty text) is "not known".
struct LogEntry
{
    /// The row in this log's file.
    long long id = 0;
    /// The entry's identity in every log: kept by an export and an import, so that an entry
    /// read back is known again; given by the log when it is first written.
    wxString uid;
    wxString user;
    /// The local calendar day of the run.
    wxDateTime day;
    /// The planned training it belongs to, by the identity its calendar event has; empty
    /// for an extra run.
    wxString plannedUid;
    LogStatus status = LogStatus::Done;
    int durationSeconds = 0;
    double distanceMetres = 0;
    int averagePulse = 0;
    int maximumPulse = 0;
    /// 1 (easy) to 10 (all out).
    int effort = 0;
    wxString notes;
    /// "typed", or the name of the imported file.
    wxString source = "typed";
    /// The content hash of an imported file.
    wxString sourceHash;
    /// When an imported run started, UTC; invalid for a typed entry.
    wxDateTime started;
    /// From an imported run's records: the time in motion and the time in each of the
    /// runner's pulse and pace zones.
    int movingSeconds = 0;
    ZoneSeconds pulseZoneSeconds{};
    ZoneSeconds paceZoneSeconds{};
    /// Metres climbed, from an imported run's heights.
    double ascentMetres = 0;
    /// When the entry was written and last changed, in UTC; set by the log.
    wxDateTime created;
    wxDateTime changed;
    /// What the watch recorded of an imported run, written with the entry (a change without
    /// them keeps those the log holds); the log reads them on their own (TrainingLog::Samples).
    std::shared_ptr<const RunSamples> samples;
    /// The run's fastest stretches over the record distances, written with its samples.
    std::vector<BestEffort> bestEfforts;
    /// Whether the log keeps samples of the entry; set when read.
    bool hasSamples = false;
    /// Whether the runner left the run out of the records; set when read, written only by
    /// TrainingLog::LeaveOutOfRecords (a change of the entry keeps it).
    bool leftOutOfRecords = false;
};

/// An extra run that holds neither a time nor a distance: nothing was run, and it is not
/// logged.
bool IsEmptyExtraRun(const LogEntry& entry);
