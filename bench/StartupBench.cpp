// How long tessel-cli takes to start, analyse a small map and end, beside a
// trivial C++ program (bench/TrivialProgram.cpp): what a script that marks
// hundreds of answers pays per run. Each iteration starts the program and
// waits for it to end.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// Runs \a args (the program first) with its output thrown away; false when it could not run or failed.
bool runOnce(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& args)
{
    for (auto _ : state) {
        if (!runOnce(args)) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
    }
}

void BM_TrivialProgram(benchmark::State& state)
{
    timeRuns(state, { TESSEL_TRIVIAL_PATH });
}
BENCHMARK(BM_TrivialProgram)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_AnalyzeTwoVariables(benchmark::State& state)
{
    timeRuns(state, { TESSEL_CLI_PATH, "analyze", "--vars", "2", "--ones", "1,3" });
}
BENCHMARK(BM_AnalyzeTwoVariables)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_AnalyzeFourVariablesExact(benchmark::State& state)
{
    timeRuns(state, { TESSEL_CLI_PATH, "analyze", "--exact", "--vars", "4", "--ones", "0,2,5,7,8,10,13,15" });
}
BENCHMARK(BM_AnalyzeFourVariablesExact)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
