// The kvdate program itself, started without a shell: exit statuses, and standard output left
// empty on failure.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kv_build_info.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program with `args` and its three standard streams opened on the given files, or
// on `descriptors` (standard output on a pipe) where given.
int spawnProgram(const std::vector<std::string>& args, const std::string& in,
                 const std::string& out, const std::string& err, int outDescriptor = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    if (outDescriptor >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outDescriptor, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> all = {KVDATE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KVDATE_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs the program with `args`, standard input read from `input`, and the two output streams
// caught in files.
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input = "") {
    TempDir dir;
    const auto inPath = dir.path() / "in";
    const auto outPath = dir.path() / "out";
    const auto errPath = dir.path() / "err";
    std::ofstream(inPath, std::ios::binary) << input;
    ProgramRun run;
    run.status = spawnProgram(args, inPath, outPath, errPath);
    run.out = fileText(outPath);
    run.err = fileText(errPath);
    return run;
}

TEST(KvdateProgramTest, OneDeal) {
    const ProgramRun run = runProgram({"end", "2023-06-30", "3M", "--basis", "ACT/360"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "2023-09-29\t91\t0.252778\n");
    EXPECT_EQ(run.err, "");
}

TEST(KvdateProgramTest, FailuresWriteOnlyToStandardError) {
    const struct {
        std::vector<std::string> args;
        int status;
    } kFailures[] = {
        {{"end", "2023-02-30", "3M"}, 2},
        {{"end", "2023-06-30", "3M", "--nope"}, 2},
        {{"end", "9999-12-31", "1D", "--convention", "F"}, 1},
        {{"holidays", "none", "2023-12-31", "2023-01-01"}, 2},
        {{}, 2},
    };
    for (const auto& failure : kFailures) {
        const ProgramRun run = runProgram(failure.args);
        EXPECT_EQ(run.status, failure.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("kvdate: ", 0), 0u) << run.err;
    }
}

TEST(KvdateProgramTest, BatchFromStandardInput) {
    const ProgramRun run = runProgram({"batch"}, "start,tenor\n2023-06-30,3M\n2023-06-31,3M\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "start,tenor,end,days,years,error,warning\r\n"
              "2023-06-30,3M,2023-09-29,91,0.249315,,\r\n"
              "2023-06-31,3M,,,,start: '2023-06-31': June 2023 has 30 days,\r\n");
    EXPECT_EQ(run.err, "kvdate: 1 of 2 lines failed\n");
}

TEST(KvdateProgramTest, VersionAndHelp) {
    EXPECT_EQ(runProgram({"--version"}).out, std::string("kvdate ") + kv::kFileVersion + "\n");
    const ProgramRun help = runProgram({"end", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--convention"), std::string::npos);
}

// A deal's lines, enough to fill the program's output buffer several times.
std::string manyDeals() {
    std::string input = "start,tenor\n";
    for (int i = 0; i < 20000; ++i) input += "2023-06-30,3M\n";
    return input;
}

// A full disk (/dev/full): no command may end as if its output had been written.
TEST(KvdateProgramTest, OutputThatCannotBeWrittenIsAnError) {
    const struct {
        std::vector<std::string> args;
        std::string input;
    } kCommands[] = {
        {{"end", "2023-06-30", "3M"}, ""},
        {{"holidays", "GBLO", "2023-01-01", "2023-12-31"}, ""},
        {{"batch"}, "start,tenor\n2023-06-30,3M\n"},
        {{"batch"}, manyDeals()},
        {{"--help"}, ""},
    };
    for (const auto& command : kCommands) {
        SCOPED_TRACE(command.args.front() + " with " + std::to_string(command.input.size()) +
                     " bytes of input");
        TempDir dir;
        std::ofstream(dir.path() / "in", std::ios::binary) << command.input;
        EXPECT_EQ(spawnProgram(command.args, dir.path() / "in", "/dev/full", dir.path() / "err"),
                  3);
        EXPECT_EQ(fileText(dir.path() / "err"),
                  "kvdate: cannot write standard output: No space left on device\n");
    }
}

// A reader that goes away, with SIGPIPE ignored (as a parent may leave it): the batch stops
// at once, without a message, and says so in its status.
TEST(KvdateProgramTest, AClosedPipeEndsTheBatchQuietly) {
    TempDir dir;
    std::ofstream(dir.path() / "in", std::ios::binary) << manyDeals();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    const auto previous = signal(SIGPIPE, SIG_IGN);
    const int status =
        spawnProgram({"batch"}, dir.path() / "in", "", dir.path() / "err", pipeEnds[1]);
    signal(SIGPIPE, previous);
    close(pipeEnds[1]);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(fileText(dir.path() / "err"), "");
}

// Standard input that cannot be read (a directory) is not an empty input.
TEST(KvdateProgramTest, AReadErrorOnStandardInputIsReported) {
    TempDir dir;
    EXPECT_EQ(spawnProgram({"batch"}, dir.path(), dir.path() / "out", dir.path() / "err"), 3);
    EXPECT_EQ(fileText(dir.path() / "out"), "");
    EXPECT_EQ(fileText(dir.path() / "err"), "kvdate: cannot read standard input: Is a directory\n");
}

}  // namespace
