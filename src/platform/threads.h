#pragma once

namespace trellis::platform {

// Names the calling thread, as the system's tools and the benchmarks show it; at most 15 characters. The
// threads that it starts later inherit the name.
void NameThisThread(const char* name);

}  // namespace trellis::platform
