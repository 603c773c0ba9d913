// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Launches a program with its output discarded, samples its memory and processor figures from
// /proc while it lives, then terminates and reaps it. The pid from startProcess is all that links
// the calls, since no state is kept here. The figures have to be read before endProcess, because
// reaping removes the /proc entry and frees the number for another process.
extern char** environ;

namespace brevina::bench {

int startProcess(const std::string& program, const std::vector<std::string>& arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, so that vector must be complete before the
    // loop and outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

void endProcess(int pid)
{
    kill(pid, SIGTERM);
    // Blocks until the child has exited and reaps it, so that no zombie remains.
    waitpid(pid, nullptr, 0);
}

long statusKiB(int pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // Comparing the colon too keeps a key from matching a longer name that starts with it;
        // strtol then skips the blanks and stops before the unit.
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return 0;
}

double processorSeconds(int pid)
{
    // The fields of /proc/PID/stat after the parenthesised command name;
    // utime and stime are the 12th and 13th of them, in clock ticks.
    constexpr int userTimeField = 12;
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command name may itself contain parentheses, so the last one marks its end.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        throw std::runtime_error("cannot read the processor time of process " + std::to_string(pid));
    // Skips the parenthesis and the blank after it; the loop then discards 11 fields, which leaves
    // utime next.
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    for (int i = 1; i < userTimeField; ++i)
        fields >> field;
    long userTicks = 0;
    long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace brevina::bench
