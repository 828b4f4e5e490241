#include "app/SingleInstance.h"

#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/snglinst.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The topic of the one request a later start makes.
const char handOverTopic[] = "strivora";

// Names from the settings path, the same in every build: FNV-1a over its bytes.
wxString PathDigest(const wxString& path)
{
    std::uint64_t hash = 14695981039346656037ull;
    const wxScopedCharBuffer bytes = path.utf8_str();
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        hash ^= static_cast<unsigned char>(bytes.data()[i]);
        hash *= 1099511628211ull;
    }
    return wxString::Format("%016llx", static_cast<unsigned long long>(hash));
}

// The runtime folder only when it is the user's own and private, as it should be.
wxString RuntimeFolder()
{
    wxString folder;
    if (!wxGetEnv("XDG_RUNTIME_DIR", &folder) || folder.empty())
        return wxString();
    struct stat info;
    if (stat(folder.fn_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != geteuid() || (info.st_mode & 077) != 0)
        return wxString();
    return folder;
}

wxString BasePath(const wxString& storePath)
{
    const wxString runtime = RuntimeFolder();
    if (!runtime.empty())
        return runtime + "/strivora-" + PathDigest(storePath);
    return storePath;
}

// The list travels as one text, a file per line: a path cannot hold a line break that
// anyone would pass on a command line, and none is lost if it does (it is then two).
wxString JoinLines(const wxArrayString& files)
{
    wxString text;
    for (const wxString& file : files)
        text << file << '\n';
    return text;
}

class HandOverConnection : public wxConnection
{
public:
    explicit HandOverConnection(const SingleInstance::HandOverReceiver& onHandOver)
        : receiver(onHandOver)
    {
    }

    bool OnExecute(const wxString& topic, const void* data, size_t size,
                   wxIPCFormat format) override
    {
        if (topic != handOverTopic)
            return false;
        const wxString text = GetTextFromData(data, size, format);
        wxArrayString files;
        for (const wxString& line : wxSplit(text, '\n', '\0'))
            if (!line.empty())
                files.Add(line);
        receiver(files);
        return true;
    }

private:
    SingleInstance::HandOverReceiver receiver;
};

class HandOverServer : public wxServer
{
public:
    explicit HandOverServer(const SingleInstance::HandOverReceiver& onHandOver)
        : receiver(onHandOver)
    {
    }

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        return topic == handOverTopic ? new HandOverConnection(receiver) : nullptr;
    }

private:
    SingleInstance::HandOverReceiver receiver;
};
} // namespace

wxString SingleInstance::LockPath(const wxString& storePath)
{
    return BasePath(storePath) + ".lock";
}

wxString SingleInstance::SocketPath(const wxString& storePath)
{
    return BasePath(storePath) + ".socket";
}

SingleInstance::SingleInstance(const wxString& storePath)
    : lockPath(LockPath(storePath)), socketPath(SocketPath(storePath)),
      checker(std::make_unique<wxSingleInstanceChecker>())
{
    // Where no lock can be made (a home that cannot be written) there is no settings file
    // to protect either: the program starts without a word about the lock.
    wxLogNull quiet;
    const wxFileName lock(lockPath);
    checker->Create(lock.GetFullName(), lock.GetPath());
}

SingleInstance::~SingleInstance()
{
    // The server first: its socket goes, then the lock that guards it.
    server.reset();
    checker.reset();
}

bool SingleInstance::IsAnotherRunning() const
{
    wxLogNull quiet;
    return checker->IsAnotherRunning();
}

bool SingleInstance::HandOver(const wxArrayString& files) const
{
    wxClient client;
    wxLogNull quiet;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection(wxString(), socketPath, handOverTopic));
    if (!connection)
        return false;
    const bool sent = connection->Execute(JoinLines(files));
    connection->Disconnect();
    return sent;
}

void SingleInstance::Serve(const HandOverReceiver& receiver)
{
    auto candidate = std::make_unique<HandOverServer>(receiver);
    // Removes what a program that crashed left at the same place, then listens there,
    // readable by the user alone.
    if (candidate->Create(socketPath))
        server = std::move(candidate);
    else
        wxLogTrace("strivora", "no hand-over socket at %s", socketPath);
}
