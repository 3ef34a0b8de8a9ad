// Map files built in memory for the map-file tests: headers as SaveToFile
// writes them and a table of files that must be refused.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel::testing {

inline std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

/// A header as SaveToFile writes it for \a n variables and body form \a form.
inline std::string headerFor(int n, int form)
{
    return bytesOf({ 'T', 'S', 'M', ' ', 1, n, form, 1 << (n / 2), 1 << (n - n / 2), 0, 0, 0 });
}

/// One way a file can be short or malformed, and which check refuses it first.
struct Refusal {
    enum Stage { Header, VariableCount, Body };

    std::string_view name;
    std::string bytes;
    Stage stage;
};

inline std::vector<Refusal> refusedMapFiles()
{
    const std::string plain4 = headerFor(4, 0) + std::string(16, '\1');
    const std::string bit4 = headerFor(4, 1) + bytesOf({ 0xFF, 0xFF, 0, 0 });
    const auto changed = [](std::string bytes, std::size_t offset, int value) {
        bytes[offset] = static_cast<char>(value);
        return bytes;
    };
    std::string swapped = headerFor(3, 0) + std::string(8, '\0');
    std::swap(swapped[7], swapped[8]);
    return {
        { "Empty", "", Refusal::Header },
        { "ElevenBytes", plain4.substr(0, 11), Refusal::Header },
        { "SignatureOnly", "TSM ", Refusal::Header },
        { "LowerCaseSignature", "tsm " + plain4.substr(4), Refusal::Header },
        { "SignatureWithoutBlank", changed(plain4, 3, 0), Refusal::Header },
        { "OtherFormat", "PK\3\4" + plain4.substr(4), Refusal::Header },
        { "NoVariables", headerFor(0, 0) + std::string(1, '\0'), Refusal::VariableCount },
        { "OneVariable", headerFor(1, 0) + std::string(2, '\0'), Refusal::VariableCount },
        { "NineVariables", headerFor(9, 0) + std::string(512, '\0'), Refusal::VariableCount },
        { "NineVariablesWithoutBody", headerFor(9, 1), Refusal::VariableCount },
        { "TooManyRows", changed(plain4, 7, 8), Refusal::Body },
        { "TooFewColumns", changed(plain4, 8, 2), Refusal::Body },
        { "RowsAndColumnsSwapped", swapped, Refusal::Body },
        { "ZeroRows", changed(plain4, 7, 0), Refusal::Body },
        { "HeaderWithoutBody", headerFor(4, 0), Refusal::Body },
        { "PlainBodyOneByteShort", plain4.substr(0, plain4.size() - 1), Refusal::Body },
        { "BitBodyOneByteShort", bit4.substr(0, bit4.size() - 1), Refusal::Body },
        { "BitBodyWithOnePlane", bit4.substr(0, bit4.size() - 2), Refusal::Body },
        { "EightVariablesPlainCut", headerFor(8, 0) + std::string(255, '\0'), Refusal::Body },
    };
}

inline std::string refusalName(const Refusal& r)
{
    return std::string(r.name);
}

} // namespace tessel::testing
