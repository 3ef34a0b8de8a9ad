// A file of answers to mark against one map: one answer a line, after the identifier of whoever gave it. The
// identifier ends at the line's first tab, or without a tab at its first blank, so that it may hold blanks when a
// tab follows it ("Ivanova Anna<TAB>X1*X2+X3"). Blank lines and lines that start with "#" are no answers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// The largest file of answers read: room for thousands of long answers.
inline constexpr std::size_t kMaxAnswerFileSize = 4 * 1024 * 1024;

struct ListedAnswer {
    int line = 0; ///< from 1
    std::string id; ///< blanks around it removed; bytes that are no UTF-8 shown as "?"
    std::string answer; ///< blanks around it removed; empty when the line holds an identifier alone
};

/// The answers of \a text, in the order of its lines. A UTF-8 byte-order mark at its start is skipped; lines end
/// with LF, CR LF or CR.
std::vector<ListedAnswer> readAnswerList(std::string_view text);

} // namespace tessel
