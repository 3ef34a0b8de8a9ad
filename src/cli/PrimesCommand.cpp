/*
 * Lists the prime implicants or implicates of a map, one per line. The map and its method come
 * from loadMapWithMethod, the grid is validated, and the prime chart is then built from the grid's
 * analysis input.
 */
#include "cli/PrimesCommand.h"

#include "cli/MapSource.h"
#include "cli/SharedOptions.h"
#include "cli/TeachingText.h"
#include "engine/teach/PrimeChart.h"
#include "map/DisplayText.h"

namespace tessel {

namespace {

int runPrimes(const ParsedArguments& arguments, CliSession& session)
{
    if (const int loaded = loadMapWithMethod(arguments, session); loaded != kExitSuccess)
        return loaded;
    if (!session.grid.ValidateCard())
        return kExitRefused;
    const int n = session.grid.VariableCount();
    for (const ChartPrime& prime : primeChart(session.grid.AnalysisInput(), {}).primes) {
        // Round 1 is the full chart. A prime that becomes essential in a later round is printed
        // without the word, since it does not alone cover a cell from the start.
        const bool essential = prime.fate == PrimeFate::Essential && prime.round == 1;
        session.out << displayText('"' + session.grid.TermText(prime.cube) + "\" "
            + setNumbers(cubeCells(prime.cube, n), ",") + (essential ? " essential" : ""))
                    << '\n';
    }
    return kExitSuccess;
}

} // namespace

const CliCommand& primesCommand()
{
    static const CliCommand command {
        "primes",
        "Prints every prime implicant (with knf: prime implicate) that covers a target cell, one per line:\n"
        "its text in double quotes, its set numbers, and \"essential\" where it alone covers one of them.",
        {
            methodOption("dnf: prime implicants of the \"1\" cells (the default), knf: implicates of the \"0\" cells"),
            namesOption(),
        },
        true,
        &runPrimes,
    };
    return command;
}

} // namespace tessel
