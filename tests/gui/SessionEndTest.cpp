// A session end (SIGTERM at logout, SIGINT, SIGHUP) at each moment that used to hang or
// abort: the program must end by itself, with status 0 and its settings written. The
// program under test is the signal probe, which sends the signal at a known point.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
struct Home
{
    Home()
    {
        char pattern[] = "/tmp/strivora-session-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~Home() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string Store() const { return path + "/.Strivora"; }
    std::string path;
};

std::string Read(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct Outcome
{
    bool hung = false;
    bool exited = false;
    int status = -1;
    int signal = 0;
    std::string printed;
};

// Runs the probe with HOME pointing at `home`; one that has not ended after `limit` is
// killed and counts as hung.
Outcome RunProbe(const std::string& moment, const std::string& home,
                 std::chrono::seconds limit = std::chrono::seconds(15))
{
    std::vector<std::string> environment{"HOME=" + home};
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("HOME=", 0) != 0)
            environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = SIGNAL_PROBE;
    std::string argument = moment;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    Outcome outcome;
    // What the program says on its way out goes to the terminal: kept to be read here.
    char printedPattern[] = "/tmp/strivora-printed-XXXXXX";
    const int printedFd = mkstemp(printedPattern);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, printedFd, 2);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(printedFd);
    struct Remove
    {
        const char* path;
        ~Remove() { unlink(path); }
    } removePrinted{printedPattern};
    if (spawned != 0)
        return outcome;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            outcome.hung = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    outcome.printed = Read(printedPattern);
    outcome.exited = WIFEXITED(status);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}
} // namespace

TEST(SessionEnd, EveryMomentEndsWithTheSettingsSaved)
{
    const std::string returning = "LastMajorVersion=1\nLastMinorVersion=8\n";
    // An older version's store: the built-in layouts are made, so the choosers have names.
    const std::string older = "LastMajorVersion=1\nLastMinorVersion=7\n";
    struct Row
    {
        const char* moment;
        std::string store;
        bool firstStart;
    };
    const Row rows[] = {
        {"startup", returning, false},
        {"startup", "", true},
        {"idle", returning, false},
        {"welcome", "", true},
        {"messages", returning, false},
        {"save-perspective", older, false},
        {"load-perspective", older, false},
        {"delete-perspective", older, false},
        {"export", returning, false},
        {"about", returning, false},
        {"welcome+twice", "", true},
        {"save-perspective+twice", older, false},
        {"messages+int", returning, false},
        {"load-perspective+hup", older, false},
        {"idle+int", returning, false},
        {"idle+hup", returning, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.moment) + (row.firstStart ? ", first start" : ""));
        Home home;
        if (!row.firstStart)
            std::ofstream(home.Store()) << row.store;
        const Outcome outcome = RunProbe(row.moment, home.path);
        EXPECT_FALSE(outcome.hung);
        EXPECT_EQ(outcome.signal, 0) << "ended by signal " << outcome.signal;
        EXPECT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.status, 0);
        const std::string written = Read(home.Store());
        EXPECT_NE(written.find("LastUser="), std::string::npos) << "settings written: " << written;
        EXPECT_NE(written.find("LastMinorVersion=8"), std::string::npos);
    }
}

TEST(SessionEnd, WhatTheExitSaysReachesTheTerminal)
{
    // A home that is a file: the settings cannot be written, and the exit says so after
    // the window is gone, where no box can show it.
    Home home;
    const std::string file = home.path + "/home";
    std::ofstream(file) << "";
    const Outcome outcome = RunProbe("idle", file);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.printed.find("Your settings could not be saved."), std::string::npos)
        << outcome.printed;
}
