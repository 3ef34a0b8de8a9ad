// Whole files as bytes, and the switch that lets tests write their stored files again.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace tessel::testing {

inline std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// TESSEL_REGENERATE_FILES=1: the tests that compare stored files write them instead.
inline bool regenerating()
{
    const char* flag = std::getenv("TESSEL_REGENERATE_FILES");
    return flag && std::string_view(flag) == "1";
}

} // namespace tessel::testing
