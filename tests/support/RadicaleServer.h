#pragma once

#include "LoopbackServer.h"

/// A Radicale calendar server of the system with two users, each of whom may read the
/// other's calendars but write only their own.
class RadicaleServer : public LoopbackServer
{
public:
    static constexpr const char* User = "anna";
    static constexpr const char* Password = "correct horse 7";
    static constexpr const char* OtherUser = "bob";
    static constexpr const char* OtherPassword = "battery staple 9";

    RadicaleServer()
    {
        // The test server's own user file, readable by its owner only.
        Write(folder + "/users",
              std::string(User) + ":" + Password + "\n" + OtherUser + ":" + OtherPassword + "\n",
              0600);
        Start();
    }

    ~RadicaleServer() override { Stop(); }

protected:
    std::vector<std::string> Command() const override
    {
        const std::string config = folder + "/config";
        Write(config,
              "[server]\nhosts = " + host + ":" + std::to_string(port) +
                  "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + folder +
                  "/users\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " + folder +
                  "/collections\n[rights]\ntype = owner_write\n[web]\ntype = none\n"
                  "[logging]\nlevel = warning\n",
              0600);
        return {"radicale", "--config", config};
    }
};

/// A Xandikos calendar server of the system: one calendar home for whoever asks (it has no
/// accounts, so any user name and password are taken).
class XandikosServer : public LoopbackServer
{
public:
    static constexpr const char* User = "anna";
    static constexpr const char* Password = "taken from anyone";

    XandikosServer() { Start(); }
    ~XandikosServer() override { Stop(); }

protected:
    std::vector<std::string> Command() const override
    {
        return {"xandikos", "-d", folder + "/root", "--autocreate", "-l", host,
                "-p",       std::to_string(port), "--current-user-principal", "/anna/"};
    }
};
