// Maps and requests for the tests of the exercise room, and the loops of groups as the pictures draw them: an
// oracle of wrap-arounds and corners apart from the room's own bit rule.
#pragma once

#include "engine/common/GlueInput.h"
#include "engine/exact/ExactMinimum.h"
#include "engine/exercise/RandomRequest.h"
#include "engine/teach/TeachMaps.h"
#include "picture/TermLoops.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tessel::testing {

/// A map of \a n variables with "1" on \a ones, "*" on \a dontCares and "0" elsewhere.
inline GlueInput mapOf(int n, const std::vector<int>& ones, const std::vector<int>& dontCares = {})
{
    std::vector<std::string> texts(std::size_t { 1 } << n, "0");
    for (int m : ones)
        texts[static_cast<std::size_t>(m)] = "1";
    for (int m : dontCares)
        texts[static_cast<std::size_t>(m)] = "*";
    return mapOfTexts(texts, gmDNF);
}

/// The request of \a text, which the test takes to be right.
inline RandomRequest requestOf(std::string_view text)
{
    const Result<RandomRequest> request = parseRandomRequest(text);
    EXPECT_TRUE(request) << request.error();
    return request ? *request : RandomRequest {};
}

/// Whether \a term's loop, drawn as the pictures draw it, is open at the map's left and right edges and (for the
/// four corners) also at its top and bottom ones.
inline bool loopWraps(const Cube& term, const GlueInput& map, bool bothWays)
{
    bool across = false;
    bool down = false;
    for (const LoopPiece& piece : termLoopPieces(map.shape, cubeTerm(term, map))) {
        across = across || piece.openLeft || piece.openRight;
        down = down || piece.openTop || piece.openBottom;
    }
    return bothWays ? across && down : across || down;
}

} // namespace tessel::testing
