// SPDX-License-Identifier: MIT
// Loaded into brevina-convert with LD_PRELOAD by test_convert_executable:
// one system call fails on the files whose path holds a given part, as on a
// full or failing disk, which no test can have at will. BREVINA_FAIL_CALL
// names the call (write, fsync or close), BREVINA_FAIL_PATH the part of the
// path (as /proc/self/fd shows it). Every other call goes through.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool fails(const char* call, int descriptor)
{
    const char* const failing = std::getenv("BREVINA_FAIL_CALL");
    const char* const part = std::getenv("BREVINA_FAIL_PATH");
    if (failing == nullptr || part == nullptr || std::strcmp(failing, call) != 0)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    return std::strstr(path, part) != nullptr;
}

template <typename Function>
Function systemCall(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t size)
{
    static const auto real = systemCall<ssize_t (*)(int, const void*, size_t)>("write");
    if (fails("write", descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, bytes, size);
}

extern "C" int fsync(int descriptor)
{
    static const auto real = systemCall<int (*)(int)>("fsync");
    if (fails("fsync", descriptor)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

// As on a network file system: the descriptor is closed, and the error of a
// write the disk refused comes only now.
extern "C" int close(int descriptor)
{
    static const auto real = systemCall<int (*)(int)>("close");
    const bool failing = fails("close", descriptor);
    const int closed = real(descriptor);
    if (!failing)
        return closed;
    errno = EIO;
    return -1;
}
