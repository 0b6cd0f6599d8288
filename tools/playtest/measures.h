#pragma once

#include <map>
#include <string>
#include <vector>

namespace trellis::playtest {

// Clocks of which only differences mean anything.
double WallMs();
double ThreadCpuMs();
double ProcessCpuMs();

double ResidentMb();

// CPU time of the process's threads so far, by their names; threads that have ended are missing. The main
// thread's is under "".
std::map<std::string, double> ThreadCpuMsByName();

// The value that `share` (0..1) of the samples do not exceed; 0 of none.
double Percentile(std::vector<double> samples, double share);

}  // namespace trellis::playtest
