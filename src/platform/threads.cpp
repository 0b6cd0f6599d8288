#include "platform/threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <pthread.h>
#include <sched.h>

namespace trellis::platform {
namespace {

// On one core the landmark model alone takes longer than the time allowed from a camera frame to its points.
// More than a quarter of the cores buy little speed, and each thread more waits at every step of the models
// for the slowest, spinning on a core that the drawing needs.
constexpr int kCoresPerModelThread = 4;
constexpr int kMostModelThreads = 4;

}  // namespace

void NameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

int ModelThreads() {
    return std::clamp(UsableCores() / kCoresPerModelThread, 1, kMostModelThreads);
}

void ShareCoresWithRasterizer() {
    const int cores = UsableCores();
    const std::string threads = std::to_string(std::max(cores - ModelThreads(), 1));
    setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace trellis::platform
