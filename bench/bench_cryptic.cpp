// --cryptic as a whole process, as a user runs it: lettrix-find started on
// clues of eight words (one of each kind that reads synonyms, one with a
// homophone, which reads the pronouncing dictionary), beside the same
// program answering --version and a --means search in the same run, the
// baselines the clue's time is read against. The goal is 200 ms a clue.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kProgram = std::string(LETTRIX_PROGRAM_DIR) + "/lettrix-find";

// Runs the program with these arguments, its output thrown away; its status.
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = kProgram;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void timeProcess(benchmark::State& state, const std::vector<std::string>& args) {
    // 0 found, 1 none found; anything else is a failure to run.
    for (auto _ : state)
        if (const int status = run(args); status < 0 || status > 1) {
            state.SkipWithError("lettrix-find did not run");
            break;
        }
}

void BM_Version(benchmark::State& state) {
    timeProcess(state, {"--version"});
}
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MeansBaseline(benchmark::State& state) {
    timeProcess(state, {"--means", "a colourful creature", "--length", "9"});
}
BENCHMARK(BM_MeansBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrypticCharade(benchmark::State& state) {
    timeProcess(state,
                {"--cryptic", "Dairy spread and insect make a colourful creature", "--enum", "9"});
}
BENCHMARK(BM_CrypticCharade)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrypticHomophone(benchmark::State& state) {
    timeProcess(state, {"--cryptic", "Stop the dreadful noise, we hear, in hall", "--enum", "6"});
}
BENCHMARK(BM_CrypticHomophone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrypticAnagram(benchmark::State& state) {
    timeProcess(state, {"--cryptic", "Stain rubbed out by the monk? He's holy", "--enum", "5"});
}
BENCHMARK(BM_CrypticAnagram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
