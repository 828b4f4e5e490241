#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <boost/shared_ptr.hpp>

#include <map>

/// One runner's race settings and the pace last set in the pace converter.
struct User
{
    User();

    /// Display unit: Km or Miles.
    int unit;
    int level;
    int distance;
    /// Lactate-threshold pulse in beats per minute.
    int pulse;
    wxDateTime raceDate;
    int calcSpeedMin;
    int calcSpeedSec;
};

using UserPtr = boost::shared_ptr<User>;
using UserTable = std::map<wxString, UserPtr>;

/// The process-wide table of users by name, in code-point order of the names.
UserTable& GetUsers();

/// A new user with the creation defaults, or an empty handle when the name exists.
UserPtr CreateUser(const wxString& name);

/// The user stored under exactly this name, or an empty handle.
UserPtr FindUser(const wxString& name);

/// The current user; "Default" (created if needed) when none was chosen. Never empty.
UserPtr GetCurrentUser();
void SetCurrentUser(const UserPtr& user);

/// The name under which the table holds this record, or empty.
wxString GetUserName(const UserPtr& user);

/// Empties the table and forgets the current user, as at process start.
void ClearUsers();
