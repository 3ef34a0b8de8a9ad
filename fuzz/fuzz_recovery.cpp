// Fuzz target of the recovery copy: any bytes go to the decoder. A copy it
// takes must keep the invariants of RecoveredMap, encode to bytes that decode
// to the same map and encode again to the same bytes; a refusal is a short
// message without control characters. A crash, a sanitizer report or a broken
// property (a trap) is a finding.
#include "FuzzCheck.h"
#include "map/DisplayText.h"
#include "map/MapShape.h"
#include "storage/RecoveryFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tessel;
using fuzz::require;

/// Cells inside the store, not empty, in store order and each once; a count of 2 to 8.
void checkInvariants(const RecoveredMap& map)
{
    require(MapShape::isValidCount(map.variableCount));
    int lastIndex = -1;
    for (const RecoveredCell& cell : map.cells) {
        require(cell.col >= 0 && cell.col < kRecoveryStoreSize && cell.row >= 0 && cell.row < kRecoveryStoreSize);
        require(!cell.text.empty());
        const int index = cell.row * kRecoveryStoreSize + cell.col;
        require(index > lastIndex);
        lastIndex = index;
    }
    require(map.names[0].empty());
}

void checkRoundTrip(const RecoveredMap& map)
{
    const std::string bytes = encodeRecovery(map);
    const Result<RecoveredMap> again = decodeRecovery(bytes);
    require(again.ok() && *again == map);
    require(encodeRecovery(*again) == bytes);
}

/// A message quotes at most 30 characters of the file, and nothing that could steer a terminal.
void checkRefusal(const std::string& message)
{
    require(!message.empty() && message.size() < 512);
    require(!holdsControlCharacter(message));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Result<RecoveredMap> map = decodeRecovery(bytes);
    if (!map) {
        checkRefusal(map.error());
        return 0;
    }
    checkInvariants(*map);
    checkRoundTrip(*map);
    return 0;
}
