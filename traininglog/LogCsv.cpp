/*
 * Turns training log entries into CSV text and back. Writing emits a header and one row per entry
 * in the order of the Column enum. Reading feeds the text to libcsv, whose callbacks gather fields
 * in a Reader; at each row end the first row becomes a map from column to position and later rows
 * become entries through that map. Field readers return no value after a fault, and the Reader
 * keeps the first fault and ignores the rows after it. Any fault leaves the result without
 * entries.
 */
#include "traininglog/LogCsv.h"

#include "traininglog/LogTimes.h"

#include <wx/intl.h>

#include <csv.h>

#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace
{
// The order is that of the written file: ColumnNames and Row must follow it. The reader finds
// columns by name and accepts another order.
enum Column
{
    UserColumn,
    DayColumn,
    PlannedColumn,
    StatusColumn,
    DurationColumn,
    DistanceColumn,
    AveragePulseColumn,
    MaximumPulseColumn,
    EffortColumn,
    NotesColumn,
    SourceColumn,
    HashColumn,
    StartedColumn,
    MovingColumn,
    PulseZonesColumn,
    PaceZonesColumn,
    CreatedColumn,
    ChangedColumn,
    ColumnCount
};

// Every column named: an initialiser one short would leave a null name.
constexpr std::array<const char*, ColumnCount> ColumnNames = {
    "user",          "day",           "planned_uid",   "status",       "duration_s", "distance_m",
    "average_pulse", "maximum_pulse", "effort",        "notes",        "source",     "source_hash",
    "started",       "moving_s",      "pulse_zones_s", "pace_zones_s", "created",    "changed"};
static_assert(ColumnNames[ColumnCount - 1] != nullptr, "a name for every column");

// Generous bounds: what no run has, so a shifted column is caught.
constexpr long long MostSeconds = 7 * 24 * 3600;
constexpr double MostMetres = 1000000;
constexpr long long HighestPulse = 300;

void AddQuoted(std::string& line, const std::string& text)
{
    // The worst case is a text of quotes only, each doubled, plus the enclosing pair. For a"b the
    // buffer has 3 * 2 + 2 = 8 bytes, csv_write returns 6 and the resize cuts the rest.
    std::string quoted(text.size() * 2 + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), text.data(), text.size()));
    line += quoted;
}

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Zero, which stands for an unknown value, becomes an empty field, and Read turns an empty field
// back into 0.
std::string Number(long long value)
{
    return value > 0 ? std::to_string(value) : std::string();
}

std::string Number(double value)
{
    // Written this way round, the test also sends NaN to the empty field.
    if (!(value > 0))
        return std::string();
    // The shortest text that reads back as the same number.
    std::array<char, 32> buffer{};
    // Unlike printf, to_chars ignores the locale, so the decimal sign is a point, as from_chars in
    // Read expects.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The calls must stay in the order of Column, since nothing else ties a value to its header name.
// The last field is added by hand because number would put a comma after it.
std::string Row(const LogEntry& entry)
{
    std::string line;
    const auto text = [&line](const wxString& value, bool last = false)
    {
        AddQuoted(line, Utf8(value));
        line += last ? "\r\n" : ",";
    };
    const auto number = [&line](const std::string& value)
    {
        line += value;
        line += ',';
    };
    text(entry.user);
    number(Utf8(LogDayText(entry.day)));
    text(entry.plannedUid);
    number(StatusWord(entry.status));
    // The cast picks an overload: a plain int would be ambiguous between long long and double.
    number(Number(static_cast<long long>(entry.durationSeconds)));
    number(Number(entry.distanceMetres));
    number(Number(static_cast<long long>(entry.averagePulse)));
    number(Number(static_cast<long long>(entry.maximumPulse)));
    number(Number(static_cast<long long>(entry.effort)));
    text(entry.notes);
    text(entry.source);
    text(entry.sourceHash);
    number(Utf8(LogMomentText(entry.started)));
    number(Number(static_cast<long long>(entry.movingSeconds)));
    text(ZoneSecondsText(entry.pulseZoneSeconds));
    text(ZoneSecondsText(entry.paceZoneSeconds));
    number(Utf8(LogMomentText(entry.created)));
    line += Utf8(LogMomentText(entry.changed));
    line += "\r\n";
    return line;
}

// Collects the parser's fields into rows and turns each row into an entry.
class Reader
{
public:
    static void OnField(void* data, size_t length, void* self)
    {
        static_cast<Reader*>(self)->fields.emplace_back(static_cast<const char*>(data), length);
    }
    static void OnRowEnd(int, void* self) { static_cast<Reader*>(self)->EndRow(); }

    LogCsvReading result;
    bool headerRead = false;

private:
    void EndRow()
    {
        // Counts rows, not lines: the header is row 1, and a line break inside quotes does not
        // raise the number.
        ++rowNumber;
        std::vector<std::string> row;
        // Swapping also empties fields for the next row, so it has to come before the early
        // return.
        row.swap(fields);
        if (!result.error.empty())
            return;
        if (rowNumber == 1)
            ReadHeader(row);
        else if (!(row.size() == 1 && row[0].empty()))
            ReadEntry(row);
    }

    void Fail(const wxString& why)
    {
        if (result.error.empty())
            result.error = wxString::Format(_("row %d: %s"), rowNumber, why);
    }

    // Maps each known name to its position: for day,colour,user,status the map holds day 0, user 2
    // and status 3. A name that occurs twice keeps its last position. Only the three columns in
    // the second loop are required.
    void ReadHeader(const std::vector<std::string>& row)
    {
        headerRead = true;
        for (size_t i = 0; i < row.size(); ++i)
            for (int column = 0; column < ColumnCount; ++column)
                if (row[i] == ColumnNames[column])
                    where[column] = i;
        for (int column : {UserColumn, DayColumn, StatusColumn})
            if (!where.count(column))
                Fail(wxString::Format(_("the column \"%s\" is missing"), ColumnNames[column]));
    }

    // An absent column or a row too short for it gives an empty text, which means not known; no
    // value means the field was faulty and Fail has been called.
    std::optional<wxString> Text(const std::vector<std::string>& row, int column)
    {
        const auto found = where.find(column);
        if (found == where.end() || found->second >= row.size())
            return wxString();
        const std::string& field = row[found->second];
        wxString text = wxString::FromUTF8(field.data(), field.size());
        // FromUTF8 returns an empty string for invalid bytes, so an empty text from a field with
        // bytes marks a fault.
        if (text.empty() && !field.empty())
        {
            Fail(wxString::Format(_("the %s is not UTF-8 text"), ColumnNames[column]));
            return std::nullopt;
        }
        return text;
    }

    // Accepts a field only if the number fills it and lies from 0 to most. With a whole number
    // type 150.5 stops at the point and is refused, as is 301 where most is 300. An absent or
    // empty field gives 0.
    template <typename Number>
    std::optional<Number> Read(const std::vector<std::string>& row, int column, Number most)
    {
        const auto found = where.find(column);
        if (found == where.end() || found->second >= row.size() || row[found->second].empty())
            return Number(0);
        const std::string& field = row[found->second];
        Number value{};
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // The negated comparison also refuses NaN, which from_chars can read for a double.
        if (error != std::errc() || end != field.data() + field.size() || !(value >= 0) ||
            value > most)
        {
            Fail(wxString::Format(_("the %s \"%s\" is no number from 0 to %s"), ColumnNames[column],
                                  wxString::FromUTF8(field),
                                  wxString::FromCDouble(static_cast<double>(most))));
            return std::nullopt;
        }
        return value;
    }

    std::optional<wxDateTime> Moment(const std::vector<std::string>& row, int column)
    {
        const std::optional<wxString> text = Text(row, column);
        // An empty field is no fault: it gives an invalid wxDateTime, while no value is returned
        // for a text that could not be read.
        if (!text || text->empty())
            return text ? std::optional<wxDateTime>(wxDateTime()) : std::nullopt;
        const wxDateTime moment = LogMomentFromText(*text);
        if (!moment.IsValid())
        {
            Fail(wxString::Format(_("the %s \"%s\" is no moment"), ColumnNames[column], *text));
            return std::nullopt;
        }
        return moment;
    }

    std::optional<ZoneSeconds> Zones(const std::vector<std::string>& row, int column)
    {
        const std::optional<wxString> text = Text(row, column);
        if (!text)
            return std::nullopt;
        const std::optional<ZoneSeconds> seconds = ZoneSecondsFromText(*text);
        if (!seconds)
            Fail(wxString::Format(_("the %s \"%s\" is no list of six times in seconds"),
                                  ColumnNames[column], *text));
        return seconds;
    }

    // User, day and status are checked first, and a fault in one ends the row at once. The entry
    // is added only after every field has been read, so a faulty row adds nothing.
    void ReadEntry(const std::vector<std::string>& row)
    {
        LogEntry entry;
        const std::optional<wxString> user = Text(row, UserColumn);
        const std::optional<wxString> day = Text(row, DayColumn);
        const std::optional<wxString> status = Text(row, StatusColumn);
        if (!user || !day || !status)
            return;
        if (user->empty())
            return Fail(_("the user is missing"));
        entry.user = *user;
        entry.day = LogDayFromText(*day);
        if (!entry.day.IsValid())
            return Fail(wxString::Format(_("the day \"%s\" is no date"), *day));
        const std::optional<LogStatus> known = StatusFromWord(*status);
        if (!known)
            return Fail(wxString::Format(_("the status \"%s\" is unknown"), *status));
        entry.status = *known;
        const auto planned = Text(row, PlannedColumn);
        const auto seconds = Read<long long>(row, DurationColumn, MostSeconds);
        const auto metres = Read<double>(row, DistanceColumn, MostMetres);
        const auto average = Read<long long>(row, AveragePulseColumn, HighestPulse);
        const auto maximum = Read<long long>(row, MaximumPulseColumn, HighestPulse);
        const auto effort = Read<long long>(row, EffortColumn, 10);
        const auto notes = Text(row, NotesColumn);
        const auto source = Text(row, SourceColumn);
        const auto hash = Text(row, HashColumn);
        const auto started = Moment(row, StartedColumn);
        const auto moving = Read<long long>(row, MovingColumn, MostSeconds);
        const auto pulseZones = Zones(row, PulseZonesColumn);
        const auto paceZones = Zones(row, PaceZonesColumn);
        const auto created = Moment(row, CreatedColumn);
        const auto changed = Moment(row, ChangedColumn);
        // By now Fail may have run several times, but the error names the first faulty field in
        // the order read above.
        if (!planned || !seconds || !metres || !average || !maximum || !effort || !notes ||
            !source || !hash || !started || !moving || !pulseZones || !paceZones || !created ||
            !changed)
            return;
        entry.plannedUid = *planned;
        entry.durationSeconds = static_cast<int>(*seconds);
        entry.distanceMetres = *metres;
        entry.averagePulse = static_cast<int>(*average);
        entry.maximumPulse = static_cast<int>(*maximum);
        entry.effort = static_cast<int>(*effort);
        entry.notes = *notes;
        entry.source = source->empty() ? wxString("typed") : *source;
        entry.sourceHash = *hash;
        entry.started = *started;
        entry.movingSeconds = static_cast<int>(*moving);
        entry.pulseZoneSeconds = *pulseZones;
        entry.paceZoneSeconds = *paceZones;
        entry.created = *created;
        entry.changed = *changed;
        result.entries.push_back(entry);
    }

    std::vector<std::string> fields;
    std::map<int, size_t> where;
    int rowNumber = 0;
};
} // namespace

std::string WriteLogCsv(const std::vector<LogEntry>& entries)
{
    std::string text;
    for (int column = 0; column < ColumnCount; ++column)
    {
        text += ColumnNames[column];
        text += column + 1 < ColumnCount ? "," : "\r\n";
    }
    for (const LogEntry& entry : entries)
        text += Row(entry);
    return text;
}

LogCsvReading ReadLogCsv(const std::string& text)
{
    Reader reader;
    csv_parser parser;
    // Strict mode refuses stray quotes, and CSV_STRICT_FINI makes a quote still open at the end an
    // error in csv_fini.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
    {
        reader.result.error = _("out of memory");
        return reader.result;
    }
    // A byte-order mark, as some spreadsheets write one, is no part of the first column's name.
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const size_t parsed = csv_parse(&parser, text.data() + start, text.size() - start,
                                    Reader::OnField, Reader::OnRowEnd, &reader);
    // csv_fini delivers a last row that has no line end, so it must run before the result is
    // judged; it is skipped after a failed parse.
    const bool complete = parsed == text.size() - start &&
                          csv_fini(&parser, Reader::OnField, Reader::OnRowEnd, &reader) == 0;
    if (!complete && reader.result.error.empty())
        reader.result.error = wxString::Format(
            _("the text is no CSV (%s)"), wxString::FromUTF8(csv_strerror(csv_error(&parser))));
    csv_free(&parser);
    if (reader.result.error.empty() && !reader.headerRead)
        reader.result.error = _("the file is empty");
    if (!reader.result.error.empty())
        reader.result.entries.clear();
    return reader.result;
}
