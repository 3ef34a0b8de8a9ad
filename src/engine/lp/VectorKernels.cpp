#include "engine/lp/VectorKernels.h"

#if defined(__SANITIZE_THREAD__)
#define TESSEL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSEL_THREAD_SANITIZER 1
#endif
#endif

// The two loops the pivots spend most of their time in run in the widest vector instructions the processor has.
// Without fused multiply-adds, which round differently, they give the same sums in the same order on every machine.
// Not under ThreadSanitizer: it instruments the resolver that picks the clone, which runs while the program is
// loaded, before the sanitizer is set up.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(TESSEL_THREAD_SANITIZER)
#define WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define WIDE_VECTORS
#endif

namespace tessel::detail {

/// y -= f * x over n entries. x is never a part of y, and four entries at a time let the compiler use vector
/// instructions at -O2: the pivots spend most of their time here.
WIDE_VECTORS void subtractScaled(double* __restrict y, const double* __restrict x, double f, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        y[i] -= f * x[i];
        y[i + 1] -= f * x[i + 1];
        y[i + 2] -= f * x[i + 2];
        y[i + 3] -= f * x[i + 3];
    }
    for (; i < n; ++i)
        y[i] -= f * x[i];
}

/// x . y over n entries, in four sums side by side for vector instructions.
WIDE_VECTORS double dot(const double* x, const double* y, int n)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i)
        s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

} // namespace tessel::detail
