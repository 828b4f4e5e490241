/*
 * Writes log entries as CSV and reads them back, both driven by the list from EntryColumns so that
 * header, rows and reader agree. When reading, libcsv hands fields and row ends to Reader, which
 * gathers a row, takes the first as the header and turns later ones into entries. The header's map
 * from column to position must exist before an entry is read. The first fault is kept in the
 * result, later rows are then ignored, and the caller gets either all the entries or none.
 */
#include "traininglog/LogCsv.h"

#include "traininglog/EntryColumns.h"
#include "traininglog/LogTimes.h"

#include <wx/intl.h>

#include <csv.h>

#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace
{
// The first column: the entry's user, kept in a table of its own in the log.
constexpr const char* UserName = "user";
// Negative, so it cannot clash with an index into EntryColumns in the map of positions.
constexpr int UserColumn = -1;

void AddQuoted(std::string& line, const std::string& text)
{
    // Room for the worst case: every byte a quote that is doubled, plus the two around the text.
    // For a"b that is 8 bytes, of which csv_write uses 6, and the resize cuts the rest.
    std::string quoted(text.size() * 2 + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), text.data(), text.size()));
    line += quoted;
}

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Nothing is written for 0, "not known", and Read turns the empty field back into 0.
std::string Number(long long value)
{
    return value > 0 ? std::to_string(value) : std::string();
}

std::string Number(double value)
{
    // Written as a negation so that NaN also gives an empty field.
    if (!(value > 0))
        return std::string();
    // The shortest text that reads back as the same number.
    std::array<char, 32> buffer{};
    // Independent of the locale, so a decimal comma cannot split the field. The result may have an
    // exponent, as 1e+05 for 100000, which from_chars reads too. No terminating null is written;
    // the end is `result.ptr`.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The user goes first and the rest follow the list, the same order as the header in WriteLogCsv.
std::string Row(const LogEntry& entry)
{
    std::string line;
    AddQuoted(line, Utf8(entry.user));
    for (const EntryColumn& column : EntryColumns())
    {
        line += ',';
        switch (column.kind)
        {
        case ColumnKind::Text:
        case ColumnKind::OptionalText:
            AddQuoted(line, Utf8(entry.*column.text));
            break;
        case ColumnKind::Day:
            line += Utf8(LogDayText(entry.*column.moment));
            break;
        case ColumnKind::Moment:
            line += Utf8(LogMomentText(entry.*column.moment));
            break;
        case ColumnKind::Status:
            line += StatusWord(entry.status);
            break;
        case ColumnKind::Count:
            line += Number(static_cast<long long>(entry.*column.count));
            break;
        case ColumnKind::Measure:
            line += Number(entry.*column.measure);
            break;
        case ColumnKind::Zones:
            // Quoted because the zones are themselves separated by commas and would otherwise
            // spread over six columns.
            AddQuoted(line, Utf8(ZoneSecondsText(entry.*column.zones)));
            break;
        case ColumnKind::Flag:
            line += entry.*column.flag ? "1" : "0";
            break;
        }
    }
    line += "\r\n";
    return line;
}

// Collects the parser's fields into rows and turns each row into an entry.
class Reader
{
public:
    // A plain static function, as the C parser needs; `self` is the Reader passed to csv_parse.
    // The bytes are copied because the parser reuses its buffer for the next field.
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
        ++rowNumber;
        std::vector<std::string> row;
        // Leaves `fields` empty for the next row, whichever way this one ends.
        row.swap(fields);
        // The parser goes on after a fault, so the remaining rows arrive here and are dropped.
        if (!result.error.empty())
            return;
        // The header counts as row 1, so the first entry's faults name row 2. A later row with a
        // single empty field is passed over.
        if (rowNumber == 1)
            ReadHeader(row);
        else if (!(row.size() == 1 && row[0].empty()))
            ReadEntry(row);
    }

    void Fail(const wxString& why)
    {
        // Keeps the earliest fault: with both "day" and "status" missing from the header, the
        // message names "day".
        if (result.error.empty())
            result.error = wxString::Format(_("row %d: %s"), rowNumber, why);
    }

    // Notes where each known column stands. The header "status,user,day" puts the user at 1, day
    // (index 0 in the list) at 2 and status (index 2) at 0. A name that occurs twice counts at its
    // last place.
    void ReadHeader(const std::vector<std::string>& row)
    {
        headerRead = true;
        const std::vector<EntryColumn>& columns = EntryColumns();
        for (size_t i = 0; i < row.size(); ++i)
        {
            if (row[i] == UserName)
                where[UserColumn] = i;
            for (size_t column = 0; column < columns.size(); ++column)
                if (row[i] == columns[column].name)
                    where[static_cast<int>(column)] = i;
        }
        // Other columns may be absent; their fields then read as empty. ColumnOf finds the user by
        // not finding it in the list, so a name added here must be in the list.
        for (const char* needed : {UserName, "day", "status"})
            if (!where.count(ColumnOf(needed)))
                Fail(wxString::Format(_("the column \"%s\" is missing"), needed));
    }

    // UserColumn, or the column's place in the list of an entry's columns.
    static int ColumnOf(const char* name)
    {
        const std::vector<EntryColumn>& columns = EntryColumns();
        for (size_t column = 0; column < columns.size(); ++column)
            if (std::string(columns[column].name) == name)
                return static_cast<int>(column);
        return UserColumn;
    }

    static wxString NameOf(int column)
    {
        return column == UserColumn ? wxString(UserName)
                                    : wxString(EntryColumns()[static_cast<size_t>(column)].name);
    }

    // The field of `column`; empty when the file has no such column or the row is short.
    const std::string* Field(const std::vector<std::string>& row, int column) const
    {
        // Static, because a pointer to it is returned.
        static const std::string none;
        const auto found = where.find(column);
        return found == where.end() || found->second >= row.size() ? &none : &row[found->second];
    }

    std::optional<wxString> Text(const std::vector<std::string>& row, int column)
    {
        const std::string& field = *Field(row, column);
        wxString text = wxString::FromUTF8(field.data(), field.size());
        // FromUTF8 gives an empty string for malformed bytes, so an empty result from a field that
        // had bytes is the sign of a fault.
        if (text.empty() && !field.empty())
        {
            Fail(wxString::Format(_("the %s is not UTF-8 text"), NameOf(column)));
            return std::nullopt;
        }
        return text;
    }

    // Reads a whole field as a number from 0 to `most`; an empty field is 0, and no value means
    // that the fault has been noted.
    template <typename Number>
    std::optional<Number> Read(const std::vector<std::string>& row, int column, double most)
    {
        const std::string& field = *Field(row, column);
        if (field.empty())
            return Number(0);
        Number value{};
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // The end must be reached, so "12km" fails, and a number too large for the type comes back
        // as an error. The negated comparison also refuses "nan", which from_chars accepts for a
        // double. With a limit of 10, an effort of 150 is refused.
        if (error != std::errc() || end != field.data() + field.size() || !(value >= 0) ||
            static_cast<double>(value) > most)
        {
            Fail(wxString::Format(_("the %s \"%s\" is no number from 0 to %s"), NameOf(column),
                                  wxString::FromUTF8(field), wxString::FromCDouble(most)));
            return std::nullopt;
        }
        return value;
    }

    // One field into its member of the entry; false when it cannot be read (then said).
    bool ReadField(const std::vector<std::string>& row, int index, const EntryColumn& column,
                   LogEntry& entry)
    {
        if (column.kind == ColumnKind::Count || column.kind == ColumnKind::Flag)
        {
            // Read wide and narrowed only after the limit check, so the cast to int loses nothing.
            const std::optional<long long> value = Read<long long>(row, index, column.most);
            if (value && column.kind == ColumnKind::Count)
                entry.*column.count = static_cast<int>(*value);
            else if (value)
                entry.*column.flag = *value != 0;
            return value.has_value();
        }
        if (column.kind == ColumnKind::Measure)
        {
            const std::optional<double> value = Read<double>(row, index, column.most);
            if (value)
                entry.*column.measure = *value;
            return value.has_value();
        }
        const std::optional<wxString> text = Text(row, index);
        if (!text)
            return false;
        switch (column.kind)
        {
        case ColumnKind::Text:
        case ColumnKind::OptionalText:
            entry.*column.text = *text;
            return true;
        case ColumnKind::Day:
            // Unlike a moment, a day may not be unknown: an invalid date ends the reading.
            entry.*column.moment = LogDayFromText(*text);
            if (!(entry.*column.moment).IsValid())
                Fail(wxString::Format(_("the day \"%s\" is no date"), *text));
            return (entry.*column.moment).IsValid();
        case ColumnKind::Moment:
            // An empty field becomes an invalid wxDateTime, the entry's form of "not known", and
            // is no fault.
            entry.*column.moment = text->empty() ? wxDateTime() : LogMomentFromText(*text);
            if (!text->empty() && !(entry.*column.moment).IsValid())
            {
                Fail(wxString::Format(_("the %s \"%s\" is no moment"), column.name, *text));
                return false;
            }
            return true;
        case ColumnKind::Status:
        {
            const std::optional<LogStatus> known = StatusFromWord(*text);
            if (!known)
                Fail(wxString::Format(_("the status \"%s\" is unknown"), *text));
            else
                entry.status = *known;
            return known.has_value();
        }
        case ColumnKind::Zones:
        {
            const std::optional<ZoneSeconds> seconds = ZoneSecondsFromText(*text);
            if (!seconds)
                Fail(wxString::Format(_("the %s \"%s\" is no list of six times in seconds"),
                                      column.name, *text));
            else
                entry.*column.zones = *seconds;
            return seconds.has_value();
        }
        // Counts, measures and flags have returned above. A new kind without a case ends here and
        // stops the row without a message.
        default:
            return false;
        }
    }

    void ReadEntry(const std::vector<std::string>& row)
    {
        LogEntry entry;
        const std::optional<wxString> user = Text(row, UserColumn);
        if (!user)
            return;
        if (user->empty())
            return Fail(_("the user is missing"));
        entry.user = *user;
        const std::vector<EntryColumn>& columns = EntryColumns();
        // ReadField has already noted the fault when it returns false, and the half-filled entry
        // is dropped.
        for (size_t column = 0; column < columns.size(); ++column)
            if (!ReadField(row, static_cast<int>(column), columns[column], entry))
                return;
        // An absent or empty source column has overwritten the default of LogEntry with an empty
        // text, so it is set again.
        if (entry.source.empty())
            entry.source = "typed";
        result.entries.push_back(entry);
    }

    std::vector<std::string> fields;
    std::map<int, size_t> where;
    int rowNumber = 0;
};
} // namespace

std::string WriteLogCsv(const std::vector<LogEntry>& entries)
{
    std::string text = UserName;
    for (const EntryColumn& column : EntryColumns())
        text += std::string(",") + column.name;
    text += "\r\n";
    for (const LogEntry& entry : entries)
        text += Row(entry);
    return text;
}

LogCsvReading ReadLogCsv(const std::string& text)
{
    Reader reader;
    csv_parser parser;
    // CSV_STRICT makes a stray quote an error, and CSV_STRICT_FINI does the same for a quoted
    // field still open at the end of the text.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
    {
        reader.result.error = _("out of memory");
        return reader.result;
    }
    // A byte-order mark, as some spreadsheets write one, is no part of the first column's name.
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const size_t parsed = csv_parse(&parser, text.data() + start, text.size() - start,
                                    Reader::OnField, Reader::OnRowEnd, &reader);
    // A short count from csv_parse means it stopped at an error. Otherwise csv_fini must run, as
    // it delivers a last row that has no line end; the checks below depend on that row.
    const bool complete = parsed == text.size() - start &&
                          csv_fini(&parser, Reader::OnField, Reader::OnRowEnd, &reader) == 0;
    // A fault already found in a row takes precedence. The parser's own error has to be read
    // before csv_free.
    if (!complete && reader.result.error.empty())
        reader.result.error = wxString::Format(
            _("the text is no CSV (%s)"), wxString::FromUTF8(csv_strerror(csv_error(&parser))));
    csv_free(&parser);
    if (reader.result.error.empty() && !reader.headerRead)
        reader.result.error = _("the file is empty");
    // Rows before the fault have been collected by now; clearing them spares the caller half a
    // log.
    if (!reader.result.error.empty())
        reader.result.entries.clear();
    return reader.result;
}
