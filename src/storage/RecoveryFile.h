// The recovery copy of an unsaved map: a short line-based UTF-8 text that
// holds everything needed to put the map back after a quit or a crash.
#pragma once

#include "map/Result.h"
#include "map/VarNames.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// The cell store covers columns and rows 0 to kRecoveryStoreSize - 1, whatever the shape.
inline constexpr int kRecoveryStoreSize = 33;

/// One cell of the map's cell store that holds text.
struct RecoveredCell {
    int col = 0; ///< 0 to 32
    int row = 0; ///< 0 to 32
    std::string text; ///< never empty in an encoded copy

    friend bool operator==(const RecoveredCell&, const RecoveredCell&) = default;
};

/// An unsaved map as the recovery copy keeps it: enough to put it back exactly as it was.
struct RecoveredMap {
    int variableCount = 4; ///< 2 to 8
    /// Every cell of the store that holds text, cells outside the current shape too, in store order: row by
    /// row, and within a row by column (the order of (row, col)); no cell comes twice.
    std::vector<RecoveredCell> cells;
    VarNames names = defaultVariableNames(); ///< entries 1 to 8; entry 0 is not kept
    std::string mapFile; ///< the map file the map came from or was saved to; empty for a new map

    friend bool operator==(const RecoveredMap&, const RecoveredMap&) = default;
};

/// The largest recovery copy that is read or written: far above 33 * 33 cells of ordinary text.
inline constexpr std::size_t kMaxRecoveryFileBytes = 4 * 1024 * 1024;

/// The first line of every copy; the version follows after a blank.
inline constexpr std::string_view kRecoverySignature = "Tessel unsaved map";
inline constexpr int kRecoveryVersion = 1;

/// The copy of \a map, for example (a tab in the cell at column 0, row 1):
///
///     Tessel unsaved map 1
///     variables=3
///     file=/home/ann/maps/adder.tsm
///     name1=A
///     ... name2= to name8=, each line written
///     cell=2,1,1
///     cell=0,1,carry%09in
///     end
///
/// Each value may hold any bytes: every byte below 0x20, 0x7F, "%" and each byte that is not part of a valid
/// UTF-8 sequence is written as "%" and two upper-case hex digits, all else as it is, so the copy is valid
/// UTF-8 and one value never spans two lines. A cell's text follows the second comma and may hold commas.
/// \a map must keep the invariants of RecoveredMap: a count of 2 to 8 and its cells in range, in store
/// order and not empty. Every such map comes back from decodeRecovery exactly, but for names entry 0.
std::string encodeRecovery(const RecoveredMap& map);

/// Reads what encodeRecovery wrote. It accepts besides:
/// - CR LF line ends, a UTF-8 byte-order mark and no line end after "end" (a copy saved by a text editor);
/// - lines in any order between the first line and "end" (cells still in store order among themselves);
/// - a lower-case hex digit after "%" and an escape of a byte that needs none;
/// - a line whose key it does not know (a later version's field): it is skipped;
/// - no "file" or "nameK" line: that field keeps its default (no map file, the name "XK").
/// It refuses, with the number of the line: another first line or version; a line holding a control
/// character or invalid UTF-8; a line without "=" or with nothing before it; a "%" without two hex digits
/// after it; a field given twice; a count outside 2 to 8 (ErrorCode::InvalidVariableCount); a cell without
/// column, row and text, outside 0 to 32, with an empty text, or not after the cell before it in store order
/// (a duplicate included); anything after the "end" line. A copy without a "variables" line or without an
/// "end" line (one that was cut off) is refused too. Every refusal but the count's is ErrorCode::NotAMapFile.
/// The time it takes grows linearly with the size of \a bytes.
Result<RecoveredMap> decodeRecovery(std::string_view bytes);

/// Replaces (or creates) \a path with the copy of \a map in one step (writeFileAtomically). A copy larger
/// than kMaxRecoveryFileBytes is refused (ErrorCode::FileTooLarge) and nothing is written. Errors name the file.
Status writeRecoveryFile(const std::string& path, const RecoveredMap& map);

/// Reads the copy in \a path: a regular file of at most kMaxRecoveryFileBytes. Errors name the file and say
/// why: it does not exist (ErrorCode::FileMissing), is not a regular file, is too large, cannot be read, or
/// its bytes are no copy that decodeRecovery accepts (with that refusal's code and reason).
Result<RecoveredMap> readRecoveryFile(const std::string& path);

} // namespace tessel
