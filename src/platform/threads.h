#pragma once

namespace trellis::platform {

// Names the calling thread, as the system's tools and the benchmarks show it; at most 15 characters. The
// threads that it starts later inherit the name.
void NameThisThread(const char* name);

// The cores that this process may run on.
int UsableCores();

// How many threads the pose models share their work among while a camera runs in real time.
int ModelThreads();

// Leaves the pose models their cores: a software rasterizer would otherwise start a thread for every core,
// and the two would take turns on them, each waiting at every step for the threads of its own that are not
// running. Only before the graphics driver is loaded, and only if the user has not chosen.
void ShareCoresWithRasterizer();

}  // namespace trellis::platform
