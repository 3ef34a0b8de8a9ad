// The map source "--random SPEC": a random function of the kind asked for, found with the minimum of the method
// that --method names, written into an empty map of its variables.
#pragma once

#include "cli/MapSource.h"

namespace tessel {

const MapSourceKind& randomMapSourceKind();

/// The help of the request's items, for the usage text of every option that reads one.
std::string_view randomRequestHelp();

} // namespace tessel
