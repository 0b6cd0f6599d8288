#pragma once

#include <memory>
#include <string>

#include "server/game_server.h"

namespace trellis {

// The real game server, as a process of this test program. `scripts/game-server` prepares its database and
// names what it needs in the environment: TRELLIS_NAKAMA (the program), TRELLIS_NAKAMA_DATABASE (its
// database's address), TRELLIS_NAKAMA_MODULES (the folder of its modules) and TRELLIS_NAKAMA_DATA (a folder
// for its files and its log).
class RealServer : public GameServer {
public:
    // The one of this test program, running; null, with why in `missing`, when the environment names no
    // database for it.
    static RealServer* Shared(std::string& missing);

    ~RealServer() override;

    platform::ServerSettings Settings() const override;
    void Stop() override;
    void Start() override;

private:
    RealServer(std::string program, std::string database, std::string modules, std::string data);

    std::string program_;
    std::string database_;
    std::string modules_;
    std::string data_;
    std::string key_;
    std::string consolePassword_;
    int port_ = 0;
    int consolePort_ = 0;
    int pid_ = 0;
};

}  // namespace trellis
