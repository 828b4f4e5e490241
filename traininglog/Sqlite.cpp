/*
 * Wraps SQLite's C interface so that connections and statements are released by their owners, and
 * a database that is not open answers with SQLITE_MISUSE or a neutral value. The query helpers
 * each prepare a temporary statement, step it and finalize it on return. Other callers prepare,
 * bind, step and then read the current row's columns, in that order; a statement already stepped
 * must be reset before it is bound again.
 */
#include "traininglog/Sqlite.h"

#include <sqlite3.h>

int SqliteDatabase::Open(const wxString& path, bool readOnly, const char* vfs)
{
    Close();
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite usually hands back a connection even when opening fails, so the failure path closes
    // it too; `result` keeps the code, since the handle is gone by then.
    const int result = sqlite3_open_v2(path.utf8_str(), &handle, flags, vfs);
    if (result != SQLITE_OK)
        Close();
    else
        sqlite3_extended_result_codes(handle, 1);
    return result;
}

void SqliteDatabase::Close()
{
    // The v2 close puts off the real closing until the last statement is finalized, so a statement
    // may outlive this call.
    if (handle)
        sqlite3_close_v2(handle);
    handle = nullptr;
}

int SqliteDatabase::Execute(const char* sql)
{
    return handle ? sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

long long SqliteDatabase::QueryInteger(const char* sql, long long fallback)
{
    SqliteStatement query(*this, sql);
    // A query without rows gives the fallback as an error does, but a NULL in the row reads as 0.
    return query.IsValid() && query.Step() == SQLITE_ROW ? query.Integer(0) : fallback;
}

wxString SqliteDatabase::QueryText(const char* sql)
{
    SqliteStatement query(*this, sql);
    return query.IsValid() && query.Step() == SQLITE_ROW ? query.Text(0) : wxString();
}

int SqliteDatabase::QueryTexts(const char* sql, std::vector<wxString>& texts)
{
    SqliteStatement query(*this, sql);
    if (!query.IsValid())
        return LastCode();
    int result = SQLITE_ROW;
    // Rows are appended as they come, so those read before a failure stay in `texts`.
    while ((result = query.Step()) == SQLITE_ROW)
        texts.push_back(query.Text(0));
    return result == SQLITE_DONE ? result : LastCode();
}

int SqliteDatabase::LastCode() const
{
    return handle ? sqlite3_extended_errcode(handle) : SQLITE_MISUSE;
}

wxString SqliteDatabase::LastError() const
{
    return handle ? wxString::FromUTF8(sqlite3_errmsg(handle)) : wxString("not open");
}

long long SqliteDatabase::LastInsertId() const
{
    return handle ? sqlite3_last_insert_rowid(handle) : 0;
}

int SqliteDatabase::Changes() const
{
    return handle ? sqlite3_changes(handle) : 0;
}

SqliteStatement::SqliteStatement(SqliteDatabase& database, const char* sql)
{
    // Only the first statement in `sql` is compiled; a failure leaves `statement` null, which
    // IsValid() reports.
    if (database.Handle())
        sqlite3_prepare_v2(database.Handle(), sql, -1, &statement, nullptr);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement);
}

void SqliteStatement::Bind(int index, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // SQLite takes its own copy (SQLITE_TRANSIENT), because the buffer dies with this call. The
    // length is in bytes: "é" counts 2.
    sqlite3_bind_text(statement, index, utf8.data(), static_cast<int>(utf8.length()),
                      SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, long long value)
{
    sqlite3_bind_int64(statement, index, value);
}

void SqliteStatement::Bind(int index, double value)
{
    sqlite3_bind_double(statement, index, value);
}

void SqliteStatement::BindBlob(int index, const std::string& bytes)
{
    sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

void SqliteStatement::BindNull(int index)
{
    sqlite3_bind_null(statement, index);
}

void SqliteStatement::BindKnown(int index, long long value)
{
    // A column checked to be above 0 would refuse a 0 but accepts NULL, which Integer() reads back
    // as 0.
    if (value == 0)
        BindNull(index);
    else
        Bind(index, value);
}

void SqliteStatement::BindKnown(int index, double value)
{
    if (value == 0)
        BindNull(index);
    else
        Bind(index, value);
}

void SqliteStatement::Reset()
{
    sqlite3_reset(statement);
    // A reset alone keeps the old parameters; cleared, one not bound again is NULL.
    sqlite3_clear_bindings(statement);
}

int SqliteStatement::Step()
{
    return statement ? sqlite3_step(statement) : SQLITE_MISUSE;
}

wxString SqliteStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? wxString::FromUTF8(text) : wxString();
}

std::string_view SqliteStatement::TextBytes(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text,
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

long long SqliteStatement::Integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

double SqliteStatement::Real(int column) const
{
    return sqlite3_column_double(statement, column);
}

std::string SqliteStatement::Blob(int column) const
{
    const void* bytes = sqlite3_column_blob(statement, column);
    // Asked after the blob itself, so that the size fits the form SQLite returned.
    const int size = sqlite3_column_bytes(statement, column);
    return bytes && size > 0 ? std::string(static_cast<const char*>(bytes), size) : std::string();
}
