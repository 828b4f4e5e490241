#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A thin owner of an SQLite connection and its statements: closes what it opened, binds
/// and reads wxString as UTF-8. Errors are returned, never thrown.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase() { Close(); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Opens `path`, made if missing unless `readOnly`, through the named VFS (SQLite's
    /// default when null); the SQLite result code.
    int Open(const wxString& path, bool readOnly, const char* vfs = nullptr);
    void Close();
    bool IsOpen() const { return handle != nullptr; }

    /// Runs statements without results; the SQLite result code.
    int Execute(const char* sql);
    /// The single integer a query such as "PRAGMA user_version" returns; `fallback` on error.
    long long QueryInteger(const char* sql, long long fallback = -1);
    /// The single text a query returns; empty on error.
    wxString QueryText(const char* sql);
    /// Every row's first column; the SQLite result code of the end (SQLITE_DONE when all
    /// were read).
    int QueryTexts(const char* sql, std::vector<wxString>& texts);
    /// The extended result code of the last failure.
    int LastCode() const;
    /// The message of the last failure.
    wxString LastError() const;
    long long LastInsertId() const;
    int Changes() const;

    sqlite3* Handle() const { return handle; }

private:
    sqlite3* handle = nullptr;
};

/// One prepared statement; parameters are numbered from 1, columns from 0.
class SqliteStatement
{
public:
    SqliteStatement(SqliteDatabase& database, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return statement != nullptr; }
    void Bind(int index, const wxString& text);
    void Bind(int index, long long value);
    void Bind(int index, double value);
    void BindNull(int index);
    void BindBlob(int index, const std::string& bytes);
    /// Binds NULL for 0, the "not known" of a log entry.
    void BindKnown(int index, long long value);
    void BindKnown(int index, double value);

    /// The SQLite result code: SQLITE_ROW while there are rows, SQLITE_DONE at the end.
    int Step();
    /// Ready to run again with new parameters.
    void Reset();

    wxString Text(int column) const;
    /// The column's UTF-8 bytes as SQLite holds them, valid until the next step: for words
    /// compared and numbers read without making a string.
    std::string_view TextBytes(int column) const;
    long long Integer(int column) const;
    double Real(int column) const;
    std::string Blob(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
};
