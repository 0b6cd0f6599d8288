#pragma once

#include <vector>

namespace trellis::playtest {

// Clocks of which only differences mean anything.
double WallMs();
double ThreadCpuMs();
double ProcessCpuMs();

double ResidentMb();

// The value that `share` (0..1) of the samples do not exceed; 0 of none.
double Percentile(std::vector<double> samples, double share);

}  // namespace trellis::playtest
