// Fuzz target of the command line: the input is split at NUL bytes into
// arguments of "analyze" or "show" (the commands that write no file), run in
// a folder of its own where no argument may reach elsewhere. Whatever the
// arguments, the exit status is 0, 1 or 2, a usage error prints no result,
// and both streams hold only lines of printable text, each message line with
// its kind in front.
#include "FuzzCheck.h"
#include "cli/Cli.h"
#include "map/DisplayText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace tessel;
using fuzz::require;

/// Every line ends with a line feed and holds no other control character.
void checkLines(const std::string& text)
{
    require(text.empty() || text.back() == '\n');
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        require(!holdsControlCharacter(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
    }
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

/// Each line of standard error is a message with its kind, or the pointer to --help.
void checkMessages(const std::string& err)
{
    std::string_view rest = err;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        require(startsWith(line, "error: ") || startsWith(line, "warning: ") || startsWith(line, "information: ")
            || line == "Run \"tessel-cli --help\" for the commands and options.");
        rest.remove_prefix(end + 1);
    }
}

std::string& emptyFolder()
{
    static std::string folder = (std::filesystem::temp_directory_path() / "tessel-fuzz-cli-XXXXXX").string();
    return folder;
}

/// A fresh empty folder as the working folder, once: a file name in the arguments names nothing there. It goes
/// when the run ends.
void enterEmptyFolder()
{
    static const bool entered = [] {
        std::string& folder = emptyFolder();
        if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.c_str()) != 0)
            return false;
        std::atexit([] { ::rmdir(emptyFolder().c_str()); });
        return true;
    }();
    require(entered);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    enterEmptyFolder();
    if (size == 0)
        return 0;
    std::vector<std::string> args { (data[0] & 1) ? "show" : "analyze" };
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        args.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& argument : args) {
        if (argument.find('/') != std::string::npos || argument.find("..") != std::string::npos)
            return 0; // might name a file outside the empty folder
    }

    std::ostringstream out;
    std::ostringstream err;
    const int status = runCli(args, out, err);
    require(status == 0 || status == 1 || status == 2);
    if (status == 2)
        require(out.str().empty() && err.str().find("Run \"tessel-cli --help\"") != std::string::npos);
    if (status != 0)
        require(!err.str().empty());
    checkLines(out.str());
    checkLines(err.str());
    checkMessages(err.str());
    return 0;
}
