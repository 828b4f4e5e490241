#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

/// A server program of the system run by a test on a loopback address of its own and a free
/// port, with a throwaway folder, for as long as the object lives.
///
/// Its own address, because a free port is only free when asked: a test server of another
/// test process on 127.0.0.1 could be given the same port before ours binds it, and the test
/// would then talk to that server instead (one that never answers, say).
class LoopbackServer
{
public:
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    virtual ~LoopbackServer() { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }

    /// Starts the server (again, with the same calendars); true once it takes connections.
    bool Start()
    {
        // A server that could not bind its port has ended: it is tried again on another.
        for (int tries = 0; tries < 5; ++tries)
        {
            if (port == 0)
                port = FreePort(host);
            if (Spawn(Command()))
                return true;
            Stop();
            port = 0;
        }
        return false;
    }

    void Stop()
    {
        if (process <= 0)
            return;
        // Python servers now and then sleep through a SIGTERM that comes while they are
        // between two waits for connections (seen: one stop in twenty, then waiting for ever).
        kill(process, SIGTERM);
        int status = 0;
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            if (waitpid(process, &status, WNOHANG) == process)
            {
                process = 0;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
        process = 0;
    }

    bool Running() const { return process > 0; }

    std::string Url(const std::string& path = "/") const
    {
        return "http://" + host + ":" + std::to_string(port) + path;
    }

protected:
    LoopbackServer()
    {
        char pattern[] = "/tmp/strivora-server-XXXXXX";
        folder = mkdtemp(pattern);
        static int made = 0;
        host = "127." + std::to_string(10 + made++ % 200) + "." +
               std::to_string(getpid() / 250 % 250 + 2) + "." + std::to_string(getpid() % 250 + 2);
    }

    /// The program and its arguments for the address and port chosen; may write its
    /// configuration into the folder first.
    virtual std::vector<std::string> Command() const = 0;

    static void Write(const std::string& path, const std::string& text, mode_t mode)
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        if (fd >= 0)
        {
            [[maybe_unused]] const ssize_t written = write(fd, text.data(), text.size());
            close(fd);
        }
    }

    std::string folder;
    std::string host;
    int port = 0;

private:
    bool Spawn(const std::vector<std::string>& command)
    {
        const std::string log = folder + "/log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        const int failed =
            posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
        {
            process = 0;
            return false;
        }
        // Up to 20 s for the server to listen: it has started when it takes a connection,
        // and failed when it has ended.
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            int status = 0;
            if (waitpid(process, &status, WNOHANG) == process)
            {
                process = 0;
                return false;
            }
            if (Accepts())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static int FreePort(const std::string& host)
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        close(s);
        return ntohs(address.sin_port);
    }

    bool Accepts() const
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        const bool connected =
            connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(s);
        return connected;
    }

    pid_t process = 0;
};
