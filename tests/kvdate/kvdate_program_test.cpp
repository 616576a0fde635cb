// The kvdate program itself, started without a shell: exit statuses, and standard output left
// empty on failure.

#include <fcntl.h>
#include <gtest/gtest.h>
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

// Runs the program with `args`, standard input read from `input`, and the two output streams
// caught in files.
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input = "") {
    TempDir dir;
    const auto inPath = dir.path() / "in";
    const auto outPath = dir.path() / "out";
    const auto errPath = dir.path() / "err";
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> all = {KVDATE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KVDATE_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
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
              "start,tenor,end,days,years,error\r\n"
              "2023-06-30,3M,2023-09-29,91,0.249315,\r\n"
              "2023-06-31,3M,,,,start: '2023-06-31': June 2023 has 30 days\r\n");
    EXPECT_EQ(run.err, "");
}

TEST(KvdateProgramTest, VersionAndHelp) {
    EXPECT_EQ(runProgram({"--version"}).out, std::string("kvdate ") + kv::kFileVersion + "\n");
    const ProgramRun help = runProgram({"end", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--convention"), std::string::npos);
}

}  // namespace
