// SPDX-License-Identifier: MIT
// The window programs the benchmarks start: started with their output
// silenced, read in /proc while they run, and ended.
#pragma once

#include <string>
#include <vector>

namespace brevina::bench {

// Starts `program` with `arguments`; its own messages (Qt's warnings about
// the bare Xvfb session) would interleave with the table, so they go nowhere.
int startProcess(const std::string& program, const std::vector<std::string>& arguments = {});

// Asks the process to end and waits for it.
void endProcess(int pid);

// A line "Key:   123 kB" of /proc/PID/status, in KiB; 0 when absent.
long statusKiB(int pid, const std::string& key);

// The processor time the process has used so far, user and system, in seconds.
double processorSeconds(int pid);

}  // namespace brevina::bench
