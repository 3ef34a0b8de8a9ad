/*
 * Turns the text of a request into a RandomRequest and back, both by way of the table from
 * items(). parseRandomRequest cuts the text at commas, refuses a name given twice and passes each
 * item through readItem to readRandomRequestItem, which looks the name up and calls its reader or
 * sets its wish. Only after the last item does checkRandomRequest compare the shares with the map,
 * because the number of variables may come late in the text. The first failure ends the reading,
 * and its message is returned in place of a request.
 */
#include "engine/exercise/RandomRequest.h"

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
    // Twenty digits are enough for the largest 64-bit number. Leading zeros count towards that
    // length, so a longer run of digits is refused even when its value is small.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // The bound is tested before the digit is added. With most at 256, "256" passes its last
        // digit because 25 is not above (256 - 6) / 10 = 25, while "257" fails because 25 is above
        // (256 - 7) / 10 = 24.
        if (value > (most - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

using ItemReader = Status (*)(RandomRequest& request, std::string_view name, std::string_view value);

Error wrongValue(std::string_view name, std::string_view value, std::string_view wanted)
{
    return Error { "\"" + std::string(name) + "\" takes " + std::string(wanted) + ", not \"" + std::string(value)
        + "\"" };
}

Status readVariables(RandomRequest& request, std::string_view name, std::string_view value)
{
    // wholeNumber has no lower bound, so a value such as 0 gets through it and isValidCount has to
    // turn it away.
    const std::optional<std::uint64_t> n = wholeNumber(value, MapShape::kMaxVariables);
    if (!n || !MapShape::isValidCount(static_cast<int>(*n)))
        return wrongValue(name, value, "2 to 8 variables");
    request.variables = static_cast<int>(*n);
    return {};
}

Status readShare(CellShare& share, std::string_view name, std::string_view value)
{
    // The sign at the end picks both the meaning and the limit. The number is trimmed after the
    // sign is cut off, so "40 %" reads as 40%. A count is held to 256 here and compared with the
    // actual map later, in checkRandomRequest.
    const bool percent = !value.empty() && value.back() == '%';
    const std::string_view number = percent ? value.substr(0, value.size() - 1) : value;
    const std::optional<std::uint64_t> n = wholeNumber(withoutBlanksAround(number), percent ? 100 : 256);
    if (!n)
        return wrongValue(name, value, "a share of the map from 0% to 100% or a count of cells");
    share = { static_cast<int>(*n), percent };
    return {};
}

Status readOnes(RandomRequest& request, std::string_view name, std::string_view value)
{
    return readShare(request.ones, name, value);
}

Status readDontCares(RandomRequest& request, std::string_view name, std::string_view value)
{
    return readShare(request.dontCares, name, value);
}

Status readTerms(RandomRequest& request, std::string_view name, std::string_view value)
{
    // Without a dash, substr takes the whole value and most repeats least, so "3" means 3 to 3.
    // "3-" and "-3" leave an empty side, which wholeNumber refuses, and "4-3" fails the comparison
    // of the two.
    const std::size_t dash = value.find('-');
    const std::optional<std::uint64_t> least = wholeNumber(withoutBlanksAround(value.substr(0, dash)), 256);
    const std::optional<std::uint64_t> most
        = dash == std::string_view::npos ? least : wholeNumber(withoutBlanksAround(value.substr(dash + 1)), 256);
    if (!least || !most || *least > *most)
        return wrongValue(name, value, "a number of terms or a range such as 3-4");
    request.terms = TermRange { static_cast<int>(*least), static_cast<int>(*most) };
    return {};
}

Status readSeed(RandomRequest& request, std::string_view name, std::string_view value)
{
    const std::optional<std::uint64_t> seed = wholeNumber(value, UINT64_MAX);
    if (!seed)
        return wrongValue(name, value, "a whole number from 0 to 18446744073709551615");
    request.seed = *seed;
    return {};
}

Status readTries(RandomRequest& request, std::string_view name, std::string_view value)
{
    const std::optional<std::uint64_t> tries = wholeNumber(value, RandomRequest::kMaxTries);
    // Zero is refused because a search without tries could not look at a single candidate.
    if (!tries || *tries == 0)
        return wrongValue(name, value, "1 to " + std::to_string(RandomRequest::kMaxTries) + " tries");
    request.tries = static_cast<int>(*tries);
    return {};
}

// An entry with takesValue set must have a reader, since readRandomRequestItem calls it without
// testing the pointer. An entry without a value has either a flag or, with flag null, the covers
// it asks for.
struct Item {
    std::string_view name;
    bool takesValue;
    ItemReader read; ///< for an item with a value
    bool RandomRequest::*flag; ///< for an item without one
    CoverCount covers = CoverCount::Any; ///< for "unique" and "multiple"
};

// The names must be in lower case, because the text is lowered before it is compared with them.
// The order of the table is visible to users: the list of items in messages and the flags in
// randomRequestText follow it.
const std::vector<Item>& items()
{
    static const std::vector<Item> table = {
        { "vars", true, &readVariables, nullptr },
        { "ones", true, &readOnes, nullptr },
        { "dc", true, &readDontCares, nullptr },
        { "terms", true, &readTerms, nullptr },
        { "unique", false, nullptr, nullptr, CoverCount::Unique },
        { "multiple", false, nullptr, nullptr, CoverCount::Several },
        { "wrap", false, nullptr, &RandomRequest::wrap },
        { "corners", false, nullptr, &RandomRequest::corners },
        { "cyclic", false, nullptr, &RandomRequest::cyclic },
        { "dcmatter", false, nullptr, &RandomRequest::dontCaresMatter },
        { "tries", true, &readTries, nullptr },
        { "seed", true, &readSeed, nullptr },
    };
    return table;
}

/// One item of a request's text: its name and, after "=", its value.
Status readItem(RandomRequest& request, std::string_view item)
{
    const std::size_t equals = item.find('=');
    const std::string name = asciiLower(withoutBlanksAround(item.substr(0, equals)));
    // A missing "=" and an empty value are different: "wrap" passes no value and is accepted,
    // while "wrap=" passes an empty one and is refused.
    if (equals == std::string_view::npos)
        return readRandomRequestItem(request, name, std::nullopt);
    return readRandomRequestItem(request, name, withoutBlanksAround(item.substr(equals + 1)));
}

std::string shareText(const CellShare& share)
{
    return std::to_string(share.value) + (share.percent ? "%" : "");
}

} // namespace

Status readRandomRequestItem(RandomRequest& request, std::string_view name, std::optional<std::string_view> value)
{
    // The comparison is exact, so a caller that does not come through readItem must pass the name
    // in lower case itself.
    const auto found
        = std::find_if(items().begin(), items().end(), [&](const Item& known) { return known.name == name; });
    if (found == items().end())
        return Error { "unknown item \"" + std::string(name) + "\" (the items are " + randomRequestItems() + ")" };
    if (!found->takesValue) {
        if (value)
            return Error { "\"" + std::string(name) + "\" takes no value" };
        // Setting a flag again changes nothing. The two cover items share one field, so the second
        // of "unique,multiple" finds the other value there and is refused, while the same one
        // again is accepted.
        if (found->flag)
            request.*(found->flag) = true;
        else if (request.covers != CoverCount::Any && request.covers != found->covers)
            return Error { "\"unique\" and \"multiple\" exclude each other" };
        else
            request.covers = found->covers;
        return {};
    }
    if (!value)
        return Error { "\"" + std::string(name) + "\" needs a value (" + std::string(name) + "=...)" };
    return found->read(request, name, *value);
}

Status checkRandomRequest(const RandomRequest& request)
{
    const int cells = request.cellCount();
    const std::string map = "a map of " + std::to_string(request.variables) + " variables";
    const int ones = request.oneCount();
    const int dontCares = request.dontCareCount();
    if (!request.ones.percent && ones > cells)
        return Error { "\"ones=" + shareText(request.ones) + "\" asks for more cells than the " + std::to_string(cells)
            + " of " + map };
    if (!request.dontCares.percent && dontCares > cells)
        return Error { "\"dc=" + shareText(request.dontCares) + "\" asks for more cells than the "
            + std::to_string(cells) + " of " + map };
    // Shares that fit one by one can still be too much together: on 16 cells, ones=60% rounds to
    // 10 and dc=50% gives 8, which makes 18. candidateFunction relies on this sum staying within
    // the map.
    if (ones + dontCares > cells)
        return Error { "\"ones=" + shareText(request.ones) + "\" and \"dc=" + shareText(request.dontCares)
            + "\" ask for " + std::to_string(ones + dontCares) + " cells, more than the " + std::to_string(cells)
            + " of " + map };
    return {};
}

Result<RandomRequest> parseRandomRequest(std::string_view text)
{
    RandomRequest request;
    if (withoutBlanksAround(text).empty())
        return request;
    std::set<std::string> seen;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma the count passed to substr is far larger than what is left, and
        // substr cuts it to the end of the text. A comma at the very end leaves an empty item,
        // which is refused.
        const std::string_view item = withoutBlanksAround(text.substr(start, comma - start));
        if (item.empty())
            return Error { "an empty item in \"" + std::string(text) + "\"" };
        // The name is lowered before it is remembered, so "Vars=4,vars=5" counts as given twice.
        // The set is needed because the readers simply overwrite what an earlier item stored.
        const std::string name = asciiLower(withoutBlanksAround(item.substr(0, item.find('='))));
        if (!seen.insert(name).second)
            return Error { "\"" + name + "\" is given twice" };
        if (const Status read = readItem(request, item); !read)
            return read.failure();
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // Checking earlier would refuse good requests: in "ones=20,vars=5" the 20 cells do not fit the
    // 16 of the default map, but they fit the 32 of the map asked for.
    if (const Status fits = checkRandomRequest(request); !fits)
        return fits.failure();
    return request;
}

std::string randomRequestText(const RandomRequest& request)
{
    std::string text = "vars=" + std::to_string(request.variables) + ",ones=" + shareText(request.ones)
        + ",dc=" + shareText(request.dontCares);
    if (request.terms) {
        text += ",terms=" + std::to_string(request.terms->least);
        if (request.terms->most != request.terms->least)
            text += "-" + std::to_string(request.terms->most);
    }
    if (request.covers == CoverCount::Unique)
        text += ",unique";
    if (request.covers == CoverCount::Several)
        text += ",multiple";
    // Entries that take a value and the two cover items have a null flag and are passed over here;
    // they are written by the lines around this loop.
    for (const Item& item : items()) {
        if (item.flag && request.*(item.flag))
            text += "," + std::string(item.name);
    }
    if (request.tries != RandomRequest::kDefaultTries)
        text += ",tries=" + std::to_string(request.tries);
    // This tests whether a seed is present, not its value, so seed 0 is written as well.
    if (request.seed)
        text += ",seed=" + std::to_string(*request.seed);
    return text;
}

std::string randomRequestItems()
{
    std::string names;
    // The names are gathered from the table itself, so an item added there also appears in the
    // message about unknown items.
    for (const Item& item : items())
        names += (names.empty() ? "" : ", ") + std::string(item.name);
    return names;
}

} // namespace tessel
