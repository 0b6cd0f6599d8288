#include "playtest/measures.h"

#include <algorithm>
#include <ctime>
#include <fstream>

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
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto rank = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, rank);
    return *rank;
}

}  // namespace trellis::playtest
