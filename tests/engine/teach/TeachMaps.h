// Maps and answers for the tests of the teaching room: maps from cell texts, every cube of a map, and plain
// references that read each definition cell by cell.
#pragma once

#include "engine/common/GlueInput.h"
#include "map/Cube.h"

#include <bit>
#include <random>
#include <string>
#include <vector>

namespace tessel::testing {

/// A map of \a variableCount variables from the text of each cell, by set number.
inline GlueInput mapOfTexts(const std::vector<std::string>& texts, TGlueMethod method)
{
    const int n = std::countr_zero(texts.size());
    return GlueInput::fromCells(MapShape { n }, method, [&texts](int m) -> std::string_view { return texts[m]; });
}

/// A random map whose cells hold "1", "0", "*" or nothing.
inline std::vector<std::string> randomTexts(int variableCount, std::mt19937& rng)
{
    static const char* const kValues[] = { "1", "0", "*", "", "1", "0" };
    std::uniform_int_distribution<int> pick(0, 5);
    std::vector<std::string> texts(std::size_t { 1 } << variableCount);
    for (std::string& t : texts)
        t = kValues[pick(rng)];
    return texts;
}

/// A random map mostly of "1" and "*", whose prime implicants overlap: cyclic cores come up.
inline std::vector<std::string> denseTexts(int variableCount, std::mt19937& rng)
{
    static const char* const kValues[] = { "1", "1", "1", "1", "1", "*", "0", "0" };
    std::uniform_int_distribution<int> pick(0, 7);
    std::vector<std::string> texts(std::size_t { 1 } << variableCount);
    for (std::string& t : texts)
        t = kValues[pick(rng)];
    return texts;
}

/// Every cube of a map of \a n variables.
inline std::vector<Cube> everyCube(int n)
{
    std::vector<Cube> cubes;
    for (unsigned mask = 0; mask < (1U << n); ++mask)
        for (unsigned value = 0; value < (1U << n); ++value)
            if ((value & mask) == 0)
                cubes.push_back({ static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value) });
    return cubes;
}

/// Whether the cell of set number \a m lies in \a cube, read off the bits.
inline bool inCube(const Cube& cube, int m)
{
    return (static_cast<unsigned>(m) & ~static_cast<unsigned>(cube.freeMask)) == cube.fixedValue;
}

/// A cell a term may cover: a target cell or a "*" cell.
inline bool allowed(const GlueInput& map, int m)
{
    return map.targets.test(m) || map.dontCares.test(m);
}

/// Whether every cell of \a cube is allowed.
inline bool isImplicant(const GlueInput& map, const Cube& cube)
{
    for (int m = 0; m < map.shape.cellCount(); ++m)
        if (inCube(cube, m) && !allowed(map, m))
            return false;
    return true;
}

/// The prime implicants holding a target cell, found by trying every cube: implicants that no larger implicant holds.
inline std::vector<Cube> bruteForcePrimes(const GlueInput& map)
{
    const int n = map.shape.variableCount;
    std::vector<Cube> implicants;
    for (const Cube& c : everyCube(n))
        if (isImplicant(map, c))
            implicants.push_back(c);
    std::vector<Cube> primes;
    for (const Cube& c : implicants) {
        bool holdsTarget = false;
        for (int m = 0; m < map.shape.cellCount(); ++m)
            holdsTarget = holdsTarget || (inCube(c, m) && map.targets.test(m));
        bool held = false;
        for (const Cube& d : implicants) {
            bool contains = d != c;
            for (int m = 0; m < map.shape.cellCount() && contains; ++m)
                contains = !inCube(c, m) || inCube(d, m);
            held = held || contains;
        }
        if (holdsTarget && !held)
            primes.push_back(c);
    }
    return primes;
}

} // namespace tessel::testing
