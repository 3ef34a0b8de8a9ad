/*
 * Reads a RandomSpec from a comma-separated text and writes one out again. The table from items()
 * links each name to a reader function, a flag or a choice of covers, and both directions use it.
 * parseRandomSpec splits the text and guards against empty and repeated items, readItem separates
 * name and value, and readRandomSpecItem stores the result in the spec. The spec is filled step by
 * step, so whether its shares fit the map is settled by checkRandomSpec once all items are in. Any
 * failure is returned at once with a message for the user.
 */
#include "engine/exercise/RandomSpec.h"

#include "map/MapShape.h"
#include "map/Utf8Text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tessel {

namespace {

/// A whole number of decimal digits only, at most \a most; nothing for anything else.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t most)
{
    // An empty text has to be refused here, since the loop below would let it through as 0. The
    // length limit matches the 20 digits of the largest 64-bit number, leading zeros included.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        // Signs, blanks and decimal points all end here, so callers that allow blanks around a
        // number trim it first.
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Dividing the room left avoids multiplying first, which could overflow near the 64-bit
        // limit. With most at 100, "100" passes because 10 is not above (100 - 0) / 10 = 10, while
        // "101" fails because 10 is above (100 - 1) / 10 = 9.
        if (value > (most - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

using ItemReader = Status (*)(RandomSpec& spec, std::string_view name, std::string_view value);

Error wrongValue(std::string_view name, std::string_view value, std::string_view wanted)
{
    return Error { "\"" + std::string(name) + "\" takes " + std::string(wanted) + ", not \"" + std::string(value)
        + "\"" };
}

Status readVariables(RandomSpec& spec, std::string_view name, std::string_view value)
{
    // The upper limit given here does not settle the matter: too small a number, such as 0, is
    // left for isValidCount to refuse.
    const std::optional<std::uint64_t> n = wholeNumber(value, MapShape::kMaxVariables);
    if (!n || !MapShape::isValidCount(static_cast<int>(*n)))
        return wrongValue(name, value, "2 to 8 variables");
    spec.variables = static_cast<int>(*n);
    return {};
}

Status readShare(CellShare& share, std::string_view name, std::string_view value)
{
    // Testing for an empty value first keeps back() from being called on an empty view. A lone "%"
    // leaves an empty number, which wholeNumber refuses.
    const bool percent = !value.empty() && value.back() == '%';
    const std::string_view number = percent ? value.substr(0, value.size() - 1) : value;
    // A share is limited to 100 and a count to 256, whatever the map. The tighter limit for a
    // small map has to wait for checkRandomSpec, as the number of variables may not have been read
    // yet.
    const std::optional<std::uint64_t> n = wholeNumber(withoutBlanksAround(number), percent ? 100 : 256);
    if (!n)
        return wrongValue(name, value, "a share of the map from 0% to 100% or a count of cells");
    share = { static_cast<int>(*n), percent };
    return {};
}

Status readOnes(RandomSpec& spec, std::string_view name, std::string_view value)
{
    // The wrapper only picks the field, so that readShare can serve two items and still be reached
    // through the one function type the table holds.
    return readShare(spec.ones, name, value);
}

Status readDontCares(RandomSpec& spec, std::string_view name, std::string_view value)
{
    return readShare(spec.dontCares, name, value);
}

Status readTerms(RandomSpec& spec, std::string_view name, std::string_view value)
{
    // Only the first dash splits the value. "3-4" gives 3 and 4, a plain "3" gives 3 for both
    // ends, and "3-4-5" is refused because "4-5" is not a whole number.
    const std::size_t dash = value.find('-');
    const std::optional<std::uint64_t> least = wholeNumber(withoutBlanksAround(value.substr(0, dash)), 256);
    const std::optional<std::uint64_t> most
        = dash == std::string_view::npos ? least : wholeNumber(withoutBlanksAround(value.substr(dash + 1)), 256);
    if (!least || !most || *least > *most)
        return wrongValue(name, value, "a number of terms or a range such as 3-4");
    spec.terms = TermRange { static_cast<int>(*least), static_cast<int>(*most) };
    return {};
}

Status readSeed(RandomSpec& spec, std::string_view name, std::string_view value)
{
    // The full 64-bit range is allowed, so a seed of any size that the type can hold can be typed
    // in again.
    const std::optional<std::uint64_t> seed = wholeNumber(value, UINT64_MAX);
    if (!seed)
        return wrongValue(name, value, "a whole number from 0 to 18446744073709551615");
    spec.seed = *seed;
    return {};
}

Status readTries(RandomSpec& spec, std::string_view name, std::string_view value)
{
    const std::optional<std::uint64_t> tries = wholeNumber(value, RandomSpec::kMaxTries);
    if (!tries || *tries == 0)
        return wrongValue(name, value, "1 to " + std::to_string(RandomSpec::kMaxTries) + " tries");
    spec.tries = static_cast<int>(*tries);
    return {};
}

// readRandomSpecItem tells the three kinds apart by takesValue first and flag second. A null flag
// in an entry without a value therefore means that covers is to be stored, and a new wish entered
// without its flag would be taken for a cover item.
struct Item {
    std::string_view name;
    bool takesValue;
    ItemReader read; ///< for an item with a value
    bool RandomSpec::*flag; ///< for an item without one
    CoverCount covers = CoverCount::Any; ///< for "unique" and "multiple"
};

// The table is built once, on the first call, and returned by reference, so iterators taken from
// separate calls belong to the same vector, as the search in readRandomSpecItem needs.
const std::vector<Item>& items()
{
    static const std::vector<Item> table = {
        { "vars", true, &readVariables, nullptr },
        { "ones", true, &readOnes, nullptr },
        { "dc", true, &readDontCares, nullptr },
        { "terms", true, &readTerms, nullptr },
        { "unique", false, nullptr, nullptr, CoverCount::Unique },
        { "multiple", false, nullptr, nullptr, CoverCount::Several },
        { "wrap", false, nullptr, &RandomSpec::wrap },
        { "corners", false, nullptr, &RandomSpec::corners },
        { "cyclic", false, nullptr, &RandomSpec::cyclic },
        { "dcmatter", false, nullptr, &RandomSpec::dontCaresMatter },
        { "tries", true, &readTries, nullptr },
        { "seed", true, &readSeed, nullptr },
    };
    return table;
}

/// One item of a request's text: its name and, after "=", its value.
Status readItem(RandomSpec& spec, std::string_view item)
{
    const std::size_t equals = item.find('=');
    const std::string name = asciiLower(withoutBlanksAround(item.substr(0, equals)));
    // nullopt says that there was no "=" at all. An empty value after "=" is passed on as a value,
    // so "unique=" is refused where "unique" is accepted.
    if (equals == std::string_view::npos)
        return readRandomSpecItem(spec, name, std::nullopt);
    return readRandomSpecItem(spec, name, withoutBlanksAround(item.substr(equals + 1)));
}

std::string shareText(const CellShare& share)
{
    return std::to_string(share.value) + (share.percent ? "%" : "");
}

} // namespace

Status readRandomSpecItem(RandomSpec& spec, std::string_view name, std::optional<std::string_view> value)
{
    const auto found
        = std::find_if(items().begin(), items().end(), [&](const Item& known) { return known.name == name; });
    if (found == items().end())
        return Error { "unknown item \"" + std::string(name) + "\" (the items are " + randomSpecItems() + ")" };
    if (!found->takesValue) {
        // Refusing the value keeps a text such as "wrap=0" from switching the wish on.
        if (value)
            return Error { "\"" + std::string(name) + "\" takes no value" };
        if (found->flag)
            spec.*(found->flag) = true;
        else if (spec.covers != CoverCount::Any && spec.covers != found->covers)
            return Error { "\"unique\" and \"multiple\" exclude each other" };
        else
            spec.covers = found->covers;
        return {};
    }
    if (!value)
        return Error { "\"" + std::string(name) + "\" needs a value (" + std::string(name) + "=...)" };
    return found->read(spec, name, *value);
}

Status checkRandomSpec(const RandomSpec& spec)
{
    const int cells = spec.cellCount();
    const std::string map = "a map of " + std::to_string(spec.variables) + " variables";
    const int ones = spec.oneCount();
    const int dontCares = spec.dontCareCount();
    // A single share is compared with the map only when it is a count; the readers have already
    // held a percentage to 100. This test and the next come before the sum so that the message can
    // name the one item at fault.
    if (!spec.ones.percent && ones > cells)
        return Error { "\"ones=" + shareText(spec.ones) + "\" asks for more cells than the " + std::to_string(cells)
            + " of " + map };
    if (!spec.dontCares.percent && dontCares > cells)
        return Error { "\"dc=" + shareText(spec.dontCares) + "\" asks for more cells than the " + std::to_string(cells)
            + " of " + map };
    if (ones + dontCares > cells)
        return Error { "\"ones=" + shareText(spec.ones) + "\" and \"dc=" + shareText(spec.dontCares) + "\" ask for "
            + std::to_string(ones + dontCares) + " cells, more than the " + std::to_string(cells) + " of " + map };
    return {};
}

Result<RandomSpec> parseRandomSpec(std::string_view text)
{
    RandomSpec spec;
    if (withoutBlanksAround(text).empty())
        return spec;
    std::set<std::string> seen;
    for (std::size_t start = 0;;) {
        // Every comma separates items, and a value has no way to hold one. When none is left, find
        // gives npos, which makes substr take the rest and ends the loop below.
        const std::size_t comma = text.find(',', start);
        const std::string_view item = withoutBlanksAround(text.substr(start, comma - start));
        if (item.empty())
            return Error { "an empty item in \"" + std::string(text) + "\"" };
        const std::string name = asciiLower(withoutBlanksAround(item.substr(0, item.find('='))));
        // The check comes before the item is read, so the second of two equal names is reported as
        // given twice even when its value is wrong as well.
        if (!seen.insert(name).second)
            return Error { "\"" + name + "\" is given twice" };
        if (const Status read = readItem(spec, item); !read)
            return read.failure();
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // The order of items is free, so a count of cells may stand before the number of variables
    // that makes room for it. Only the finished spec can be judged.
    if (const Status fits = checkRandomSpec(spec); !fits)
        return fits.failure();
    return spec;
}

std::string randomSpecText(const RandomSpec& spec)
{
    std::string text = "vars=" + std::to_string(spec.variables) + ",ones=" + shareText(spec.ones)
        + ",dc=" + shareText(spec.dontCares);
    // A range with equal ends is written as one number, which readTerms turns back into the same
    // range: 3 to 3 becomes "3", and 3 to 4 becomes "3-4".
    if (spec.terms) {
        text += ",terms=" + std::to_string(spec.terms->least);
        if (spec.terms->most != spec.terms->least)
            text += "-" + std::to_string(spec.terms->most);
    }
    if (spec.covers == CoverCount::Unique)
        text += ",unique";
    if (spec.covers == CoverCount::Several)
        text += ",multiple";
    // Wishes appear in the order of the table, not in the order they were typed, so equal specs
    // give equal texts.
    for (const Item& item : items()) {
        if (item.flag && spec.*(item.flag))
            text += "," + std::string(item.name);
    }
    // Leaving out the default is harmless within one build, but a text kept without tries takes on
    // a new meaning if kDefaultTries changes.
    if (spec.tries != RandomSpec::kDefaultTries)
        text += ",tries=" + std::to_string(spec.tries);
    if (spec.seed)
        text += ",seed=" + std::to_string(*spec.seed);
    return text;
}

std::string randomSpecItems()
{
    std::string names;
    // The separator goes before a name and is left out while the list is still empty, so there is
    // none at either end.
    for (const Item& item : items())
        names += (names.empty() ? "" : ", ") + std::string(item.name);
    return names;
}

} // namespace tessel
