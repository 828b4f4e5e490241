/*
 * Runs a real calendar server as a child process for tests. The constructor makes the folder and
 * picks the port first, since both go into the configuration it writes, and then starts the
 * process. Start and Stop share the process id, where 0 means none, so a test can stop the server
 * and start it again on the same port and storage. The destructor ends the process before it
 * removes the folder.
 */
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <arpa/inet.h>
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

extern char** environ;

/// A Radicale calendar server of the system on 127.0.0.1 and a free port, with a throwaway
/// storage folder and two users, each of whom may read the other's calendars but write only
/// their own, for as long as the object lives.
class RadicaleServer
{
public:
    static constexpr const char* User = "anna";
    static constexpr const char* Password = "correct horse 7";
    static constexpr const char* OtherUser = "bob";
    static constexpr const char* OtherPassword = "battery staple 9";

    RadicaleServer()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/strivora-radicale-XXXXXX";
        folder = mkdtemp(pattern);
        port = FreePort();
        // The test server's own user file, readable by its owner only.
        Write(folder + "/users",
              std::string(User) + ":" + Password + "\n" + OtherUser + ":" + OtherPassword + "\n",
              0600);
        Write(folder + "/config",
              "[server]\nhosts = 127.0.0.1:" + std::to_string(port) +
                  "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + folder +
                  "/users\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " + folder +
                  "/collections\n[rights]\ntype = owner_write\n[web]\ntype = none\n"
                  "[logging]\nlevel = warning\n",
              0600);
        Start();
    }

    ~RadicaleServer()
    {
        Stop();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    /// Starts the server (again, with the same calendars); true once it takes connections.
    bool Start()
    {
        const std::string config = folder + "/config";
        const std::string log = folder + "/log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 1 is opened first and 2 then duplicates it, so both output streams end in one
        // log. O_APPEND keeps the text of an earlier start.
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const char* arguments[] = {"radicale", "--config", config.c_str(), nullptr};
        const int failed = posix_spawnp(&process, "radicale", &actions, nullptr,
                                        const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
        {
            // The id is unspecified after a failed spawn, so it is reset to keep Stop from
            // signalling it.
            process = 0;
            return false;
        }
        // Up to 20 s for the server to listen: it has started when it takes a connection.
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            if (Accepts())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The process id stays set when the wait runs out, so Stop still ends the process.
        return false;
    }

    void Stop()
    {
        // kill with 0 would signal the whole process group of the test, so without a process no
        // signal is sent.
        if (process <= 0)
            return;
        kill(process, SIGTERM);
        int status = 0;
        // Waits for the exit, which also reaps the child, so a restart does not overlap with the
        // old process.
        waitpid(process, &status, 0);
        process = 0;
    }

    // True from a successful spawn until Stop, even if the process has ended by itself.
    bool Running() const { return process > 0; }

    std::string Url(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    static int FreePort()
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0, left by the zero initialisation, lets the system choose a port; getsockname then
        // reads back which one.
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
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected =
            connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(s);
        return connected;
    }

    static void Write(const std::string& path, const std::string& text, mode_t mode)
    {
        // The mode counts only when the file is created.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        if (fd >= 0)
        {
            [[maybe_unused]] const ssize_t written = write(fd, text.data(), text.size());
            close(fd);
        }
    }

    std::string folder;
    int port = 0;
    pid_t process = 0;
};
