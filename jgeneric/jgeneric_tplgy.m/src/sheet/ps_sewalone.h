// Sewing one body on its own, over the ladder of sewing tolerances the options give, as the healers and the
// post-processing do after a repair. What the kernel hands out about the sewing is released here.
#pragma once

#include <vector>

// The ladder from the options' smallest sewing tolerance, largest tolerance and step.
std::vector<double> Ps_OptionSewLadder();

// Sews the body on its own over the ladder, the stitching limited to the tolerance. Runs under rollback: a
// failed sewing leaves the body as it was. True when the sewing held and sewed at least one body.
bool Ps_SewBodyAlone(int body, const std::vector<double>& ladder, double tolerance);
