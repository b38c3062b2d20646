// Needs an X server. Runs the real program, and ends it with a signal, as a desktop does at logout.

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/TempFolder.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool LogHolds(const fs::path& log, std::string_view text) {
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

/// The program, in a process of its own, as `user` when one is given, with its stderr in a pipe.
class Program {
public:
    Program(const std::vector<std::string>& arguments, const passwd* user, const fs::path& xauthority) {
        std::array<int, 2> pipe{};
        if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipe[1], STDERR_FILENO);
            if (!xauthority.empty()) setenv("XAUTHORITY", xauthority.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) {
                _exit(127);
            }
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipe[1]);
        stderr_ = pipe[0];
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(stderr_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Signal(int signal) const { kill(pid_, signal); }

    /// Its status, once it has ended, and all that it wrote on stderr.
    std::pair<int, std::string> Wait() {
        std::string said;
        std::array<char, 4096> buffer{};
        for (ssize_t count; (count = read(stderr_, buffer.data(), buffer.size())) > 0;)
            said.append(buffer.data(), count);
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return {status, said};
    }

private:
    pid_t pid_ = 0;
    int stderr_ = -1;
};

TEST(QuitTest, ASignalThatFindsTheFolderReadOnlyWithAChangeToWriteFailsWithOneLine) {
    const TempFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directory(data);

    // Root writes wherever it likes, so the game runs as nobody, with a copy of the server's key that it may read.
    const passwd* user = nullptr;
    fs::path xauthority;
    if (geteuid() == 0) {
        user = getpwnam("nobody");
        if (!user) GTEST_SKIP() << "Root ignores the folder's permissions, and there is no user nobody to run as";
        if (const char* key = std::getenv("XAUTHORITY")) {
            xauthority = folder.Path() / "Xauthority";
            fs::copy_file(key, xauthority);
            ASSERT_EQ(chown(xauthority.c_str(), user->pw_uid, user->pw_gid), 0);
        }
        ASSERT_EQ(chown(folder.Path().c_str(), user->pw_uid, user->pw_gid), 0);
        ASSERT_EQ(chown(data.c_str(), user->pw_uid, user->pw_gid), 0);
    }

    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "tessaly";
    Program program({game, "--data-dir", data, "--language", "en"}, user, xauthority);
    const fs::path log = data / "tessaly.log";
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!LogHolds(log, "IsInitialised!") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(LogHolds(log, "IsInitialised!")) << "The game did not finish loading";
    // The first board opens, whose progress the quit writes.
    std::this_thread::sleep_for(3s);

    for (const auto& path : {data / "SaveData", data})
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    program.Signal(SIGTERM);
    const auto [status, said] = program.Wait();
    for (const auto& path : {data / "SaveData", data}) fs::permissions(path, fs::perms::owner_all);

    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(WEXITSTATUS(status), 127) << "The game could not be started as nobody";
    EXPECT_EQ(said,
              "tessaly: the latest progress is not saved in " + data.string() + ": the folder may not be written to\n");
    EXPECT_TRUE(LogHolds(log, "Cannot save the progress in " + data.string()));
}

}  // namespace
}  // namespace Vellamir::Testing
