// Each library of the Windows build used once the way the program uses it, with what differs
// on Windows: file names in UTF-16, no iconv, TLS through Schannel, Winsock.
#include <csv.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <libical/ical.h>
#include <libxml/xmlreader.h>
#include <sqlite3.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <string>
#include <vector>

namespace
{
// libxml2 returns null for an absent attribute or text, and building a std::string from null is
// undefined, so null becomes an empty string. The result is a copy: the caller still frees
// whatever libxml2 allocated.
std::string Text(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace

TEST(WindowsDeps, SqliteKeepsRowsInAFileNamedOutsideAscii)
{
    const wxString path = wxFileName::GetTempDir() + wxFILE_SEP_PATH +
                          wxString::FromUTF8("L\xC3\xA4ufe-check.sqlite3");
    // A database left by an aborted run would make CREATE TABLE fail, and its WAL companions
    // belong to that old file, so all three go first.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (wxFileName::FileExists(path + suffix))
            wxRemoveFile(path + suffix);
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.utf8_str(), &db));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db,
                                      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                                      "CREATE TABLE runs(metres INTEGER);"
                                      "INSERT INTO runs VALUES(10500);",
                                      nullptr, nullptr, nullptr));
    // Closing the only connection checkpoints the write-ahead log, so the row read below comes
    // from the database file itself.
    sqlite3_close(db);
    // SQLite turns the UTF-8 name into the same UTF-16 name the toolkit opens.
    EXPECT_TRUE(wxFileName::FileExists(path));

    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(path.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr));
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_prepare_v2(db, "SELECT metres FROM runs", -1, &statement, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(statement));
    EXPECT_EQ(10500, sqlite3_column_int(statement, 0));
    // The statement goes before the connection: sqlite3_close refuses while one is open, and
    // Windows would then not let the file be deleted.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_TRUE(wxRemoveFile(path));
}

TEST(WindowsDeps, XmlReaderDecodesWithoutIconv)
{
    // A watch file is UTF-8; an older tool's Latin-1 must come out the same without iconv.
    const struct
    {
        const char* label;
        std::string file;
    } cases[] = {
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gpx><trk><name>L\xC3\xA4ufchen</name>"
                  "<trkseg><trkpt lat=\"52.5\" lon=\"13.4\"/></trkseg></trk></gpx>"},
        {"Latin-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gpx><trk><name>L\xE4ufchen</name>"
         "<trkseg><trkpt lat=\"52.5\" lon=\"13.4\"/></trkseg></trk></gpx>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        xmlTextReaderPtr reader = xmlReaderForMemory(c.file.data(), static_cast<int>(c.file.size()),
                                                     nullptr, nullptr, XML_PARSE_NONET);
        ASSERT_NE(nullptr, reader);
        std::string name, lat;
        // Read gives 1 per node, 0 at the end and -1 on a parse error. An error before the name or
        // the point shows up as a failed comparison after the loop.
        while (xmlTextReaderRead(reader) == 1)
        {
            const std::string element = Text(xmlTextReaderConstLocalName(reader));
            // The end tag reports the same local name, so the node type keeps this to the start
            // tag.
            if (element == "name" && xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT)
            {
                xmlChar* text = xmlTextReaderReadString(reader);
                name = Text(text);
                // This string was allocated for the caller and is freed once copied; the local
                // name above belongs to the reader and is not.
                xmlFree(text);
            }
            if (element == "trkpt")
            {
                xmlChar* value =
                    xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>("lat"));
                lat = Text(value);
                xmlFree(value);
            }
        }
        xmlFreeTextReader(reader);
        // libxml2 hands out UTF-8 whatever the input's encoding: the single Latin-1 byte E4 must
        // arrive as C3 A4.
        EXPECT_EQ("L\xC3\xA4ufchen", name);
        EXPECT_EQ("52.5", lat);
    }
}

TEST(WindowsDeps, IcalendarEventReadsBackInUtc)
{
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_set_summary(event, "Lockerer Dauerlauf, 10 km");
    // 1798718400 is noon UTC on 31 December 2026. The 0 asks for a date with a time, and the UTC
    // zone puts the Z at the end of DTSTART.
    icalcomponent_set_dtstart(
        event, icaltime_from_timet_with_zone(1798718400, 0, icaltimezone_get_utc_timezone()));
    // The _r variant returns memory the caller owns, so it outlives the event and needs its own
    // free.
    char* text = icalcomponent_as_ical_string_r(event);
    icalcomponent_free(event);
    const std::string written = text;
    free(text);
    EXPECT_NE(std::string::npos, written.find("DTSTART:20261231T120000Z\r\n")) << written;

    icalcomponent* read = icalparser_parse_string(written.c_str());
    ASSERT_NE(nullptr, read);
    EXPECT_STREQ("Lockerer Dauerlauf, 10 km", icalcomponent_get_summary(read));
    EXPECT_EQ(1798718400, icaltime_as_timet(icalcomponent_get_dtstart(read)));
    icalcomponent_free(read);
}

TEST(WindowsDeps, CsvSplitsQuotedFields)
{
    const std::string line = "2027-01-04,\"Lauf, locker\",10.5\r\n";
    std::vector<std::string> fields;
    csv_parser parser;
    ASSERT_EQ(0, csv_init(&parser, CSV_APPEND_NULL));
    // A lambda without captures converts to the C callback libcsv takes, so the vector travels
    // through the data pointer. The size leaves out the null that CSV_APPEND_NULL adds.
    auto field = [](void* bytes, size_t size, void* data) {
        static_cast<std::vector<std::string>*>(data)->emplace_back(static_cast<char*>(bytes), size);
    };
    // csv_parse returns the bytes it consumed; fewer than the line's length means it stopped at an
    // error.
    EXPECT_EQ(line.size(), csv_parse(&parser, line.data(), line.size(), field, nullptr, &fields));
    // This would deliver a last field without a line end. Here the line end has already closed
    // 10.5, so the count stays at three.
    csv_fini(&parser, field, nullptr, &fields);
    csv_free(&parser);
    EXPECT_EQ((std::vector<std::string>{"2027-01-04", "Lauf, locker", "10.5"}), fields);
}

TEST(WindowsDeps, CurlSpeaksHttpsThroughSchannelOverWinsock)
{
    ASSERT_EQ(CURLE_OK, curl_global_init(CURL_GLOBAL_DEFAULT));
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ASSERT_NE(nullptr, info->ssl_version);
    // rfind from position 0 is a prefix test, so text after the name does not matter.
    EXPECT_EQ(0, std::string(info->ssl_version).rfind("Schannel", 0)) << info->ssl_version;
    EXPECT_TRUE(info->features & CURL_VERSION_SSL);
    bool https = false;
    for (const char* const* protocol = info->protocols; *protocol; ++protocol)
        https = https || std::string(*protocol) == "https";
    EXPECT_TRUE(https);

    // Nothing listens on this port: the connection is refused, not hung or crashed.
    CURL* curl = curl_easy_init();
    ASSERT_NE(nullptr, curl);
    curl_easy_setopt(curl, CURLOPT_URL, "http://127.0.0.1:9/");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A refusal gives this code, while running into the 20 seconds would give a timeout code and
    // fail the test.
    EXPECT_EQ(CURLE_COULDNT_CONNECT, curl_easy_perform(curl));
    curl_easy_cleanup(curl);
    curl_global_cleanup();
}

TEST(WindowsDeps, PngWrittenAndReadBack)
{
    // wxImage takes ownership of the handler, so it is not deleted here.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage image(4, 3);
    // Column 2, row 1 is off the diagonal, so swapped coordinates would read another pixel.
    image.SetRGB(2, 1, 200, 40, 10);
    // The alpha channel must exist before SetAlpha can write to it.
    image.InitAlpha();
    image.SetAlpha(2, 1, 128);
    wxMemoryOutputStream out;
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));

    wxMemoryInputStream in(out);
    wxImage read;
    ASSERT_TRUE(read.LoadFile(in, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(wxSize(4, 3), read.GetSize());
    EXPECT_EQ(200, read.GetRed(2, 1));
    EXPECT_EQ(40, read.GetGreen(2, 1));
    EXPECT_EQ(10, read.GetBlue(2, 1));
    ASSERT_TRUE(read.HasAlpha());
    // Half-transparent 128 survives only if PNG keeps a full alpha channel; an on-or-off mask
    // would lose it.
    EXPECT_EQ(128, read.GetAlpha(2, 1));
}
