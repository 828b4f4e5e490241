#include "user/User.h"

#include "model/Vocabulary.h"

namespace
{
UserPtr& CurrentUserHandle()
{
    static UserPtr current;
    return current;
}
} // namespace

User::User()
    : unit(Km), level(Low), distance(Km10), pulse(160),
      raceDate(wxDateTime::Today() + wxDateSpan::Weeks(11)), calcSpeedMin(5), calcSpeedSec(0)
{
}

UserTable& GetUsers()
{
    static UserTable users;
    return users;
}

UserPtr CreateUser(const wxString& name)
{
    if (FindUser(name))
        return UserPtr();
    UserPtr user(new User);
    GetUsers()[name] = user;
    return user;
}

UserPtr FindUser(const wxString& name)
{
    const auto found = GetUsers().find(name);
    return found == GetUsers().end() ? UserPtr() : found->second;
}

UserPtr GetCurrentUser()
{
    UserPtr& current = CurrentUserHandle();
    if (!current)
    {
        current = FindUser("Default");
        if (!current)
            current = CreateUser("Default");
    }
    return current;
}

void SetCurrentUser(const UserPtr& user)
{
    CurrentUserHandle() = user;
}

wxString GetUserName(const UserPtr& user)
{
    for (const auto& entry : GetUsers())
        if (entry.second == user)
            return entry.first;
    return wxString();
}

void ClearUsers()
{
    GetUsers().clear();
    CurrentUserHandle().reset();
}
