// The test server on its own, for trying the real client against it:
//   build/test_game_server [--seconds N] [--rival BOARD:NAME:SCORE]...
// It prints its address and key as JSON, and stops by itself after N seconds (300 unless told).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <fmt/core.h>

#include "server/test_server.h"

namespace {

constexpr int kDefaultSeconds = 300;

void AddRival(trellis::TestServer& server, const std::string& rival) {
    const std::size_t board = rival.find(':');
    const std::size_t score = rival.rfind(':');
    if (board == std::string::npos || score == board) throw std::invalid_argument("--rival BOARD:NAME:SCORE");
    server.AddRecord(rival.substr(0, board), rival.substr(board + 1, score - board - 1),
                     std::stoi(rival.substr(score + 1)));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        trellis::TestServer server;
        int seconds = kDefaultSeconds;
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string option = argv[i];
            if (option == "--seconds")
                seconds = std::stoi(argv[i + 1]);
            else if (option == "--rival")
                AddRival(server, argv[i + 1]);
            else
                throw std::invalid_argument("Unknown option " + option);
        }
        const trellis::platform::ServerSettings settings = server.Settings();
        fmt::print(R"({{"url":"{}","key":"{}"}})"
                   "\n",
                   settings.address.Url(), settings.key1 + settings.key2);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
