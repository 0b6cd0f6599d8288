/*
 * Runs the game server program as a child process and tells clients how to reach it. Shared makes
 * the one object from the environment on its first call, and each call then goes through Start.
 * The constructor fixes the ports and the key, so Settings stays true across any number of Stop
 * and Start. Start forks, runs the program and polls its health check until it answers. pid_ ties
 * these together: 0 means that no child is running, anything else is a child still to be waited
 * for.
 */
#include "server/real_server.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trellis {
namespace {

// How long Start polls a child that is alive but not yet healthy before it gives up.
constexpr auto kStartPatience = std::chrono::seconds(60);

// An unset variable reads the same as an empty one, so callers need just one test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Two draws, each padded to eight hex digits, so the word has sixteen characters even when a draw
// is small.
std::string RandomWord() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

// The caller owns the socket it gets and must close it. On failure the result is -1 and nothing
// stays open.
int Connect(int port) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (line >= 0 && connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return line;
    if (line >= 0) close(line);
    return -1;
}

// Whether a port can be listened on now.
bool IsFree(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Nothing listens here: bind alone fails when the port is taken. The answer holds for this
    // moment, as the probe is closed again.
    const bool free = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0) close(probe);
    return free;
}

// The address leaves the port at 0, which makes the system choose one. The port is not reserved
// once the probe is closed.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    // getsockname writes the chosen port back into `address` through `name`, where the return
    // below reads it.
    const bool bound = probe >= 0 && bind(probe, name, size) == 0 && getsockname(probe, name, &size) == 0;
    if (probe >= 0) close(probe);
    if (!bound) throw std::runtime_error("No free port on the loopback interface");
    return ntohs(address.sin_port);
}

// Whether the server says it is ready.
bool IsHealthy(int port) {
    const int line = Connect(port);
    if (line < 0) return false;
    const std::string request = "GET /healthcheck HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    std::string reply(64, '\0');
    const bool written = write(line, request.data(), request.size()) == static_cast<ssize_t>(request.size());
    // One read is enough, since the status line comes first. A short or failed read counts as not
    // healthy, and Start simply asks again.
    const ssize_t got = written ? read(line, reply.data(), reply.size()) : -1;
    close(line);
    return got > 0 && reply.starts_with("HTTP/1.1 200");
}

}  // namespace

// The static is set up once, so the environment is read on the first call and a null result is
// remembered too. If Start throws, the object remains and the next call tries again.
RealServer* RealServer::Shared(std::string& missing) {
    static const std::unique_ptr<RealServer> shared = []() -> std::unique_ptr<RealServer> {
        // The database says that the script has made ready the rest; the program alone does not.
        const std::string program = Environment("TRELLIS_NAKAMA");
        if (program.empty() || Environment("TRELLIS_NAKAMA_DATABASE").empty()) return nullptr;
        // The constructor is private, out of reach of std::make_unique.
        return std::unique_ptr<RealServer>(new RealServer(program, Environment("TRELLIS_NAKAMA_DATABASE"),
                                                          Environment("TRELLIS_NAKAMA_MODULES"),
                                                          Environment("TRELLIS_NAKAMA_DATA")));
    }();
    if (!shared) {
        missing = "No real game server here: scripts/game-server runs these tests against one";
        return nullptr;
    }
    // Does nothing while the server runs, and brings it back if an earlier test stopped it.
    shared->Start();
    return shared.get();
}

// Starts nothing yet. The key and the password are new for each object.
RealServer::RealServer(std::string program, std::string database, std::string modules, std::string data)
    : program_(std::move(program)),
      database_(std::move(database)),
      modules_(std::move(modules)),
      data_(std::move(data)),
      key_("trellis-" + RandomWord()),
      consolePassword_("Console-" + RandomWord()) {
    // Its second interface takes the port below the first.
    do port_ = FreePort();
    while (!IsFree(port_ - 1));
    consolePort_ = FreePort();
}

RealServer::~RealServer() {
    Stop();
}

platform::ServerSettings RealServer::Settings() const {
    return {{"http", "127.0.0.1", port_}, key_, ""};
}

// Returns once the server answers as healthy, or throws with pid_ back at 0, so that it can be
// called again.
void RealServer::Start() {
    if (pid_ != 0) return;
    // Needs a name of its own, because argv holds pointers into these strings and they must last
    // until execve.
    const std::vector<std::string> arguments{program_,
                                             "--name",
                                             "trellis-test",
                                             "--database.address",
                                             database_,
                                             "--data_dir",
                                             data_,
                                             "--runtime.path",
                                             modules_,
                                             "--socket.server_key",
                                             key_,
                                             "--socket.address",
                                             "127.0.0.1",
                                             "--socket.port",
                                             std::to_string(port_),
                                             "--console.address",
                                             "127.0.0.1",
                                             "--console.port",
                                             std::to_string(consolePort_),
                                             "--console.username",
                                             "admin",
                                             "--console.password",
                                             consolePassword_};
    // Both pointer arrays are built before the fork. Allocating in the child could hang on a lock
    // that another thread held at that moment.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables{"NAKAMA_TELEMETRY=0"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const std::string logFile = data_ + "/server.log";
    // Appending keeps the log of earlier starts. The descriptor itself closes on exec, but the
    // copies that dup2 makes stay open.
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0) throw std::runtime_error("Cannot write " + logFile);
    const pid_t parent = getpid();

    // Only calls that are safe between fork and exec, since this program has threads.
    pid_ = fork();
    if (pid_ == 0) {
        // It goes with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before prctl took effect, no signal would come; the changed parent
        // id shows that case.
        if (getppid() != parent) _exit(1);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // Looks through no search path, so the program must be given as a path. It returns only
        // when it fails.
        execve(argv[0], argv.data(), envp.data());
        // Skips the exit handlers and unwritten output that the child copied from the parent.
        _exit(127);
    }
    close(log);
    if (pid_ < 0) {
        // Stop would take -1 for a running child, and kill with -1 signals every process it may.
        pid_ = 0;
        throw std::runtime_error("Cannot start the game server");
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (!IsHealthy(port_)) {
        int status = 0;
        // Gives the pid only once the child has ended, and clears it away. A program that could
        // not be run is thus noticed at the next poll, not after 60 seconds.
        if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = 0;
        if (pid_ == 0 || std::chrono::steady_clock::now() > deadline) {
            // Ends a child that is alive but too slow; for one already gone, pid_ is 0 and this
            // does nothing.
            Stop();
            throw std::runtime_error("The game server did not start; its log is " + logFile);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void RealServer::Stop() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    // Waits without a limit, so the process is gone when Stop returns and Start can use the same
    // ports.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

}  // namespace trellis
