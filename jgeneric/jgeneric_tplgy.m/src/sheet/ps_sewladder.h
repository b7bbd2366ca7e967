// The ladder of sewing tolerances: from the smallest tolerance up by a fixed factor until the largest is
// reached or passed. Sewing code of every kind takes its tolerances from here.
#pragma once

#include <vector>

// Min, Min x Step, Min x Step^2, ... : ceil(log10(Max / Min) / log10(Step) + 1) rungs, the last at or above
// Max. Values that give no ladder (a step of 1 or less, a tolerance not above 0, Max at or below Min / Step)
// give the single tolerance Max.
std::vector<double> Ps_SewLadder(double minTolerance, double maxTolerance, double step);
