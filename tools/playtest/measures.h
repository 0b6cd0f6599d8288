#pragma once

#include <map>
#include <string>

namespace trellis::playtest {

// Clocks of which only differences mean anything.
double WallMs();
double ThreadCpuMs();
double ProcessCpuMs();

double ResidentMb();

// CPU time of the process's threads so far, by their names; threads that have ended are missing. The main
// thread's is under "".
std::map<std::string, double> ThreadCpuMsByName();

}  // namespace trellis::playtest
