// The slowest 8-variable maps tessel_hard_maps has found for the exact analysis, slowest first.
#include "HardMaps.h"

namespace tessel::bench {

const std::vector<HexMap>& storedHardMaps()
{
    static const std::vector<HexMap> kMaps {};
    return kMaps;
}

} // namespace tessel::bench
