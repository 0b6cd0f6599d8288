#include "platform/threads.h"

#include <pthread.h>

namespace trellis::platform {

void NameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace trellis::platform
