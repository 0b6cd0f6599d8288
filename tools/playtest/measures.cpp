/*
 * Reads time and memory use from the kernel's counters, relying on Linux's /proc for memory and
 * for the times of single threads. The clocks share one reader that turns seconds and nanoseconds
 * into milliseconds. The times by thread name come from walking the process's task folder afresh
 * at each call, with nothing kept between calls.
 */
#include "playtest/measures.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace trellis::playtest {
namespace {

double ReadMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double WallMs() {
    return ReadMs(CLOCK_MONOTONIC);
}

double ThreadCpuMs() {
    return ReadMs(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuMs() {
    return ReadMs(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMb() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The counts are in pages: 25,600 pages of 4,096 bytes give 100. An unreadable file leaves 0.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::map<std::string, double> ThreadCpuMsByName() {
    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const std::string self = std::to_string(getpid());
    std::map<std::string, double> byName;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        std::ifstream file(task.path() / "stat");
        std::string line;
        // A thread may end between the listing and the reading.
        if (!std::getline(file, line)) continue;
        // The name stands in brackets and may hold spaces; user and system time are the 12th and 13th
        // fields after it.
        const std::size_t open = line.find('(');
        // The last bracket, since a name may hold one itself: "(a) b)" gives "a) b".
        const std::size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::string field;
        double user = 0;
        double system = 0;
        for (int i = 1; i <= 11; ++i) rest >> field;
        rest >> user >> system;
        const bool main = task.path().filename() == self;
        // Threads of one name are added up; the main thread is the one whose id is the process's.
        byName[main ? "" : line.substr(open + 1, close - open - 1)] += (user + system) * msPerTick;
    }
    return byName;
}

}  // namespace trellis::playtest
