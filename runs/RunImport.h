#pragma once

#include "model/Plan.h"
#include "model/ZoneGuide.h"
#include "model/ZoneHistory.h"
#include "runs/Activity.h"
#include "runs/RunChoice.h"
#include "traininglog/TrainingLog.h"

#include <wx/string.h>

#include <string>
#include <vector>

/// The kinds of watch file the import reads, by their names' endings in lower case: the file
/// chooser and a folder's scan offer these.
inline constexpr const char* WatchFileExtensions[] = {"fit", "gpx", "tcx"};

/// Reads an activity file of any kind this program knows: FIT by its header, GPX and TCX by
/// their name's ending or, failing that, by trying both. Nothing, with the reason, for a
/// file that is none of them or is broken.
/// `nothingRun` tells a file read whole that holds nothing run (a GPX of a route only) from
/// a broken one.
std::vector<Activity> ReadActivityFile(const std::string& bytes, const wxString& name,
                                       wxString& error, wxString* brokenParts = nullptr,
                                       bool* nothingRun = nullptr);

/// What became of one file.
struct ImportResult
{
    enum class Kind
    {
        Imported,
        /// Imported before (same content), or every run in it was (same start within 60 s).
        Duplicate,
        /// No run in it: another sport.
        NotARun,
        Unreadable,
        /// Read, but the disk holding the log is full: the import ends here.
        LogFull
    };
    Kind kind = Kind::Unreadable;
    /// The reason for an unreadable file; for an imported one, what it became.
    wxString detail;
    /// Runs written to the log.
    int runs = 0;
    /// Records it broke (each also said in the detail).
    int newRecords = 0;
};

/// A watch file read and understood, ready to be matched against the log: the part of an
/// import that needs neither the log nor the window, so it may run on another thread.
struct ReadActivities
{
    /// The file's name, for the report and the log entries' source.
    wxString name;
    wxString hash;
    std::vector<Activity> activities;
    /// Why the file gives nothing; empty when it was read.
    wxString error;
    /// What of a file read was broken and left out (a chained FIT file).
    wxString brokenParts;
    /// Read whole, but nothing in it was run (the error says what it holds instead).
    bool nothingRun = false;
};

/// Reads and understands a file (a regular file only, opened without waiting).
ReadActivities ReadActivitiesOfFile(const wxString& path);
ReadActivities ReadActivitiesOfBytes(const std::string& bytes, const wxString& name);

/// Imports runs from watch files into the log: each run to the planned training of its
/// local day (the one closest in time where a day has two), which becomes done with the
/// run's actuals, its moving time and its time in the runner's zones; a run on a day
/// without a training an extra run. One transaction per file: a file that fails changes
/// nothing.
class RunImporter
{
public:
    /// `guide` is the runner's zones of today; a run of a day before a change of them takes
    /// the zones of its day from `history`.
    RunImporter(TrainingLog& log, const wxString& user, const Plan* plan, const ZoneGuide& guide,
                Unit unit, ZoneHistory history = {});

    ImportResult ImportFile(const wxString& path);
    ImportResult ImportBytes(const std::string& bytes, const wxString& name);
    /// Matches and writes the runs of a file read before.
    ImportResult Import(const ReadActivities& file);

    /// Files larger than this are refused: no activity file comes near it.
    static constexpr size_t MostBytes = 128u << 20;

private:
    TrainingLog& log;
    wxString user;
    const Plan* plan;
    ZoneGuide guide;
    Unit unit;
    ZoneHistory history;
};
