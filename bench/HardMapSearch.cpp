// tessel_hard_maps: looks for the 8-variable maps on which the exact analysis is slowest. It times seeded
// dense random maps, every symmetric function and the stored hard maps, then mutates the slowest it has
// found (a few cells flipped at a time) and keeps what is slower still. It prints the spread of each kind
// of map and the slowest maps as hex planes, ready to be stored. With --check it reads maps (a line each,
// the "1" plane then the "*" plane) and prints each one's result, for comparing two builds.
#include "HardMaps.h"
#include "map/HexText.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>

namespace {

using namespace tessel;
using namespace tessel::bench;

struct Settings {
    int randomMaps = 2000; ///< seeded dense random maps
    bool symmetric = true; ///< every symmetric function
    bool stored = true; ///< the stored hard maps
    int mutations = 4000; ///< mutation steps
    int pool = 40; ///< slowest maps kept for mutating and printed
    unsigned seed = 1; ///< of the first random map and of the mutations
    bool check = false; ///< read maps from stdin and print their results
    bool unlimited = false; ///< no node limits
    std::string dump; ///< a file every timed map is written to
};

/// A map and how the exact analysis did on it.
struct Timed {
    CellSet ones;
    CellSet dontCares;
    std::string kind;
    double ms = 0.0;
    ExactResult result;

    bool stopped() const { return !result.proven; }
    /// Stopped maps count as slower than any proven one.
    bool slowerThan(const Timed& o) const { return stopped() != o.stopped() ? stopped() : ms > o.ms; }
};

ExactOptions optionsOf(const Settings& s)
{
    ExactOptions options;
    if (s.unlimited) {
        options.nodeLimit = LONG_MAX / 4;
        options.relaxedNodeLimit = LONG_MAX / 4;
    }
    return options;
}

Timed timeMap(const GlueInput& in, std::string kind, const ExactOptions& options, int repeats = 1)
{
    Timed t { in.targets, in.dontCares, std::move(kind), 0.0, {} };
    for (int i = 0; i < repeats; ++i) {
        const double start = wallMilliseconds();
        t.result = exactMinimum(in, options);
        const double ms = wallMilliseconds() - start;
        t.ms = i == 0 ? ms : std::min(t.ms, ms);
    }
    return t;
}

std::string lineOf(const Timed& t)
{
    std::ostringstream line;
    line << hexOfCells(t.ones) << ' ' << hexOfCells(t.dontCares) << ' ' << t.result.terms.size() << ' '
         << t.result.literals << ' ' << (t.result.proven ? 1 : 0) << ' ' << t.result.termNodes << '+'
         << t.result.literalNodes << ' ' << t.ms << ' ' << t.kind;
    return line.str();
}

/// Median, 90th percentile, slowest and stopped maps of one kind.
class Spread {
public:
    void add(const Timed& t)
    {
        m_ms.push_back(t.ms);
        m_stopped += t.stopped() ? 1 : 0;
    }
    void print(const std::string& kind)
    {
        if (m_ms.empty())
            return;
        std::sort(m_ms.begin(), m_ms.end());
        std::printf("%-12s maps %6zu  median %8.3f ms  p90 %8.3f ms  slowest %9.3f ms  stopped %d\n", kind.c_str(),
            m_ms.size(), m_ms[m_ms.size() / 2], m_ms[m_ms.size() * 9 / 10], m_ms.back(), m_stopped);
    }

private:
    std::vector<double> m_ms;
    int m_stopped = 0;
};

/// The slowest maps found, slowest first, each map once.
class Pool {
public:
    explicit Pool(int size)
        : m_size(size)
    {
    }

    bool wouldKeep(const Timed& t) const
    {
        return !m_seen.count(keyOf(t)) && (static_cast<int>(m_maps.size()) < m_size || t.slowerThan(m_maps.back()));
    }
    void offer(Timed t)
    {
        if (!wouldKeep(t))
            return;
        m_seen.insert(keyOf(t));
        const auto at = std::find_if(m_maps.begin(), m_maps.end(), [&](const Timed& o) { return t.slowerThan(o); });
        m_maps.insert(at, std::move(t));
        if (static_cast<int>(m_maps.size()) > m_size)
            m_maps.pop_back();
    }
    const std::vector<Timed>& maps() const { return m_maps; }

private:
    static std::string keyOf(const Timed& t) { return hexOfCells(t.ones) + hexOfCells(t.dontCares); }

    int m_size;
    std::vector<Timed> m_maps;
    std::unordered_set<std::string> m_seen;
};

/// A few cells of \a from changed: "1" and "0" mostly swap, now and then a cell becomes or stops being "*".
GlueInput mutated(const Timed& from, std::mt19937& rng)
{
    CellSet ones = from.ones;
    CellSet dontCares = from.dontCares;
    const int flips = std::uniform_int_distribution<int>(1, 4)(rng);
    std::uniform_int_distribution<int> cell(0, 255);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < flips; ++i) {
        const int m = cell(rng);
        const bool toDontCare = !dontCares.test(m) && u(rng) < 0.2;
        const bool wasOne = ones.test(m);
        ones.reset(m);
        dontCares.reset(m);
        if (toDontCare)
            dontCares.set(m);
        else if (!wasOne && (from.dontCares.test(m) ? u(rng) < 0.5 : true))
            ones.set(m);
    }
    return mapOf(ones, dontCares);
}

class Search {
public:
    explicit Search(const Settings& s)
        : m_settings(s)
        , m_options(optionsOf(s))
        , m_pool(s.pool)
        , m_rng(s.seed)
    {
        if (!s.dump.empty())
            m_dump.reset(std::fopen(s.dump.c_str(), "w"));
    }

    void run()
    {
        for (int i = 0; i < m_settings.randomMaps; ++i)
            visit(denseRandomMap(m_settings.seed + static_cast<unsigned>(i)), "dense");
        if (m_settings.symmetric)
            for (unsigned w = 0; w < kSymmetricMaps; ++w)
                visit(symmetricMap(w), "symmetric");
        if (m_settings.stored)
            for (const HexMap& h : storedHardMaps())
                visit(*mapOf(h.ones, h.dontCares), "stored");
        for (int i = 0; i < m_settings.mutations && !m_pool.maps().empty(); ++i) {
            // The slower half of the pool is mutated more often: its neighbours are the likeliest to be slower.
            const auto& maps = m_pool.maps();
            const int size = static_cast<int>(maps.size());
            const int pick = std::min(std::uniform_int_distribution<int>(0, size - 1)(m_rng),
                std::uniform_int_distribution<int>(0, size - 1)(m_rng));
            visit(mutated(maps[pick], m_rng), "mutated");
            if ((i + 1) % 500 == 0)
                std::fprintf(stderr, "%d mutations, slowest %.1f ms\n", i + 1, m_pool.maps().front().ms);
        }
        for (auto& [kind, spread] : m_spreads)
            spread.print(kind);
        std::printf(
            "slowest maps: \"1\" plane, \"*\" plane, terms, literals, proven, nodes (terms+literals), ms, kind\n");
        for (const Timed& t : m_pool.maps())
            std::printf("%s\n", lineOf(t).c_str());
    }

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    void visit(const GlueInput& in, const std::string& kind)
    {
        Timed t = timeMap(in, kind, m_options);
        // A candidate for the pool is timed again: one slow run may be the machine's doing.
        if (m_pool.wouldKeep(t))
            t = timeMap(in, kind, m_options, 2);
        m_spreads[kind].add(t);
        if (m_dump)
            std::fprintf(m_dump.get(), "%s\n", lineOf(t).c_str());
        m_pool.offer(std::move(t));
    }

    const Settings& m_settings;
    ExactOptions m_options;
    Pool m_pool;
    std::mt19937 m_rng;
    std::map<std::string, Spread> m_spreads;
    std::unique_ptr<std::FILE, FileCloser> m_dump;
};

/// Each line of stdin names a map by its two planes; prints its result in the search's line format.
int check(const Settings& s)
{
    const ExactOptions options = optionsOf(s);
    std::string line;
    int bad = 0;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string ones, dontCares;
        if (!(fields >> ones >> dontCares))
            continue;
        const std::optional<GlueInput> in = mapOf(ones, dontCares);
        if (!in) {
            std::fprintf(stderr, "not a map: %s\n", line.c_str());
            ++bad;
            continue;
        }
        std::printf("%s\n", lineOf(timeMap(*in, "checked", options)).c_str());
        std::fflush(stdout);
    }
    return bad == 0 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr,
        "usage: tessel_hard_maps [--random N] [--no-symmetric] [--no-stored] [--mutations N]\n"
        "                        [--pool N] [--seed N] [--dump FILE] [--unlimited]\n"
        "       tessel_hard_maps --check [--unlimited] < MAPS\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--random" && hasValue)
            s.randomMaps = std::atoi(argv[++i]);
        else if (arg == "--mutations" && hasValue)
            s.mutations = std::atoi(argv[++i]);
        else if (arg == "--pool" && hasValue)
            s.pool = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--seed" && hasValue)
            s.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--dump" && hasValue)
            s.dump = argv[++i];
        else if (arg == "--no-symmetric")
            s.symmetric = false;
        else if (arg == "--no-stored")
            s.stored = false;
        else if (arg == "--check")
            s.check = true;
        else if (arg == "--unlimited")
            s.unlimited = true;
        else
            return usage();
    }
    if (s.check)
        return check(s);
    Search(s).run();
    return 0;
}
