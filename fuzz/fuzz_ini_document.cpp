// Feeds arbitrary bytes to the ini reader as a settings or language file would
// arrive from disk, then writes one key and checks the rules that every edit
// keeps: the value reads back, other sections are untouched, and rewriting the
// text changes nothing more.
#include "FuzzCheck.h"
#include "storage/Cp1251.h"
#include "storage/IniDocument.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessel;
    using fuzz::require;
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = cp1251ToUtf8(input.ConsumeRandomLengthString(32));
    const std::string otherSection = input.ConsumeRandomLengthString(16);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    require(utf8ToCp1251(cp1251ToUtf8(bytes)) == bytes);

    IniDocument document = IniDocument::parse(cp1251ToUtf8(bytes));
    for (const auto& [k, v] : document.section(section))
        require(!k.empty() && !v.empty());
    const std::string text = document.text();
    require(IniDocument::parse(text).text() == text);

    if (!IniDocument::isValidSectionName(section) || !IniDocument::isValidKeyName(key))
        return 0;
    const auto otherBefore = document.section(otherSection);
    document.set(section, key, value);
    const IniDocument reread = IniDocument::parse(document.text());
    const auto stored = reread.value(section, key);
    require(stored.has_value());
    require(stored->find_first_of("\r\n") == std::string::npos);
    const bool plainValue = value.find_first_of("\r\n") == std::string::npos && value.find_first_of(" \t") != 0
        && (value.empty() || (value.back() != ' ' && value.back() != '\t'));
    if (plainValue)
        require(*stored == value);
    if (!equalsIgnoringAsciiCase(section, otherSection))
        require(reread.section(otherSection) == otherBefore);
    return 0;
}
