#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <memory>

class wxSingleInstanceChecker;
#include <wx/ipc.h>

/// One running program per settings file: two would overwrite each other's settings at
/// exit. The first start serves; a later one hands over its command line (the files given
/// to it) and ends. Lock and socket live in the user's runtime folder, or beside the
/// settings file when there is none; both go when the first program ends, and a start
/// after a crash takes over what the dead one left.
class SingleInstance
{
public:
    /// Called in the running program with the files a later start was given.
    using HandOverReceiver = std::function<void(const wxArrayString& files)>;

    explicit SingleInstance(const wxString& storePath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// Whether another program with the same settings runs already.
    bool IsAnotherRunning() const;
    /// Sends the files (none to just bring the running window to the front) to the program
    /// that runs already; false when it could not be reached.
    bool HandOver(const wxArrayString& files) const;
    /// Takes hand-overs from later starts from now on.
    void Serve(const HandOverReceiver& receiver);

    /// Where the lock and the socket for `storePath` are kept (tests look there).
    static wxString LockPath(const wxString& storePath);
    static wxString SocketPath(const wxString& storePath);

private:
    wxString lockPath;
    wxString socketPath;
    std::unique_ptr<wxSingleInstanceChecker> checker;
    std::unique_ptr<wxServer> server;
};
