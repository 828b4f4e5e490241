#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/ffile.h>
#include <wx/string.h>

#include <string>

/// Damages the first page of a table of the SQLite file at `path`, as a failing disk would:
/// its page found with SQLite itself, read-only and leaving any journal as it is, then its
/// header overwritten so that it is no b-tree page any more. Use in ASSERT_NO_FATAL_FAILURE.
inline void DamageRootPageOf(const wxString& path, const char* table)
{
    long long root = 0;
    long long pageSize = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.utf8_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT rootpage, (SELECT page_size FROM pragma_page_size)"
                                     " FROM sqlite_schema WHERE name = ?1",
                                     -1, &statement, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        root = sqlite3_column_int64(statement, 0);
        pageSize = sqlite3_column_int64(statement, 1);
        sqlite3_finalize(statement);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
    }
    // Page 1 holds the file's own header: a table never begins there.
    ASSERT_GT(root, 1);
    ASSERT_GT(pageSize, 0);
    wxFFile file(path, "r+b");
    ASSERT_TRUE(file.Seek((root - 1) * pageSize));
    const std::string noise(8, '\xff');
    ASSERT_EQ(file.Write(noise.data(), noise.size()), noise.size());
}
