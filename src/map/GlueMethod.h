// Which cells an analysis collects, and the form of its result.
#pragma once

#include <cstdint>

namespace tessel {

/// gmDNF glues the "1" cells into a sum of products; gmKNF glues the "0" cells into a product of sums.
enum TGlueMethod : std::uint8_t { gmDNF = 0, gmKNF = 1 };

} // namespace tessel
