// The two loops the simplex of the exact search spends most of its time in, over dense rows of doubles.
#pragma once

namespace tessel::detail {

/// y -= f * x over n entries; x is never a part of y.
void subtractScaled(double* __restrict y, const double* __restrict x, double f, int n);
/// x . y over n entries, summed in the same order on every machine.
double dot(const double* x, const double* y, int n);

} // namespace tessel::detail
