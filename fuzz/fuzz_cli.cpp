// Fuzz target of the command line: the input is split at NUL bytes into
// arguments of "analyze" or "show" (the commands that write no file), run in
// a folder of its own where no argument may reach elsewhere. Whatever the
// arguments, the exit status is 0, 1 or 2, a usage error prints no result,
// and both streams hold only lines of printable text, each message line with
// its kind in front. Only the run of an input happens in that folder: the
// fuzzer itself reads and writes its corpus where it was started, so that a
// corpus named by a relative path works.
#include "FuzzCheck.h"
#include "cli/Cli.h"
#include "map/DisplayText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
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

/// The folder the fuzzer was started in, and the fresh empty one where each input runs: a file name in the
/// arguments names nothing there. The empty folder goes when the run ends.
struct Folders {
    int started = -1;
    int empty = -1;
};

const Folders& folders()
{
    static const Folders opened = [] {
        Folders f;
        f.started = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::string& folder = emptyFolder();
        if (::mkdtemp(folder.data()) != nullptr) {
            f.empty = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            std::atexit([] { ::rmdir(emptyFolder().c_str()); });
        }
        return f;
    }();
    require(opened.started >= 0 && opened.empty >= 0);
    return opened;
}

/// In the empty folder while it lives, back where the fuzzer started after.
class InEmptyFolder {
public:
    InEmptyFolder() { require(::fchdir(folders().empty) == 0); }
    ~InEmptyFolder() { require(::fchdir(folders().started) == 0); }
    InEmptyFolder(const InEmptyFolder&) = delete;
    InEmptyFolder& operator=(const InEmptyFolder&) = delete;
};

constexpr std::string_view kArtifactPrefix = "-artifact_prefix=";
constexpr std::string_view kArtifactPath = "-exact_artifact_path=";

/// A flag that names where a finding is written ("-artifact_prefix=PATH", "-exact_artifact_path=PATH") with its
/// path made absolute: a finding is written while the working folder is the empty one.
std::string withAbsolutePath(std::string_view flag, std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return std::string(flag) + std::string(path);
    return std::string(flag) + std::filesystem::current_path().string() + "/" + std::string(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<std::string> texts;
    static std::vector<char*> pointers;
    bool prefixed = false;
    for (int i = 0; i < *argc; ++i) {
        const std::string_view argument = (*argv)[i];
        for (const std::string_view flag : { kArtifactPrefix, kArtifactPath }) {
            if (argument.substr(0, flag.size()) == flag) {
                texts.push_back(withAbsolutePath(flag, argument.substr(flag.size())));
                prefixed = prefixed || flag == kArtifactPrefix;
                break;
            }
        }
        if (texts.size() < static_cast<std::size_t>(i) + 1)
            texts.emplace_back(argument);
    }
    if (!prefixed)
        texts.insert(texts.begin() + 1, withAbsolutePath(kArtifactPrefix, ""));
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(texts.size());
    *argv = pointers.data();
    folders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
    int status = -1;
    {
        const InEmptyFolder inEmptyFolder;
        status = runCli(args, out, err);
    }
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
