// SPDX-License-Identifier: MIT
#include "streams/file_streams.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#endif

namespace brevina::cli {

namespace {

// The temporary name: hidden beside the output, so that a rename within one
// folder (one file system) replaces the output in one step.
std::string temporaryPattern(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameAt) + "." + path.substr(nameAt) + ".XXXXXX";
}

#ifdef _WIN32

struct FileIdentity {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool known = false;
};

FileIdentity identityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information))
        return {};
    return {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow, true};
}

#endif

}  // namespace

OpenedFile openInputFile(const std::string& path)
{
#ifdef _WIN32
    const int descriptor = _open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (descriptor < 0)
        return {-1, errno};
    return {descriptor, 0};
}

void closeFile(int descriptor)
{
#ifdef _WIN32
    _close(descriptor);
#else
    ::close(descriptor);
#endif
}

bool isExistingFile(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

#ifdef _WIN32

bool isSameFile(int descriptor, const std::string& path)
{
    const FileIdentity open = identityOf(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
    const HANDLE named = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const FileIdentity other = identityOf(named);
    if (named != INVALID_HANDLE_VALUE)
        CloseHandle(named);
    return open.known && other.known && open.volume == other.volume && open.high == other.high && open.low == other.low;
}

int OutputFile::create(const std::string& path)
{
    path_ = path;
    std::string name = temporaryPattern(path);
    if (_mktemp_s(name.data(), name.size() + 1) != 0)
        return EEXIST;
    descriptor_ = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor_ < 0)
        return errno;
    temporary_ = name;
    sink_.emplace(descriptor_);
    return 0;
}

int OutputFile::commit()
{
    if (_commit(descriptor_) != 0 || _close(descriptor_) != 0) {
        const int error = errno;
        descriptor_ = -1;
        return error;
    }
    descriptor_ = -1;
    if (!MoveFileExA(temporary_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return EACCES;
    temporary_.clear();
    return 0;
}

void OutputFile::discard()
{
    if (descriptor_ >= 0)
        _close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty())
        _unlink(temporary_.c_str());
    temporary_.clear();
}

#else

namespace {

// The temporary file being written, for the signal handler: a program
// stopped with Ctrl+C, or by a broken pipe when the reader of its messages
// has gone, leaves no hidden half file behind.
std::array<char, 4096> pendingTemporary{};
volatile sig_atomic_t temporaryPending = 0;
constexpr std::array stoppingSignals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void removeTemporaryAndStop(int signalNumber)
{
    if (temporaryPending != 0)
        ::unlink(pendingTemporary.data());
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

// A signal ignored when the program started stays ignored: under nohup a
// hang-up must not stop the run.
void watchTemporary(const std::string& path)
{
    if (path.size() >= pendingTemporary.size())
        return;
    std::memcpy(pendingTemporary.data(), path.c_str(), path.size() + 1);
    temporaryPending = 1;
    for (const int signalNumber : stoppingSignals) {
        struct sigaction previous { };
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::signal(signalNumber, removeTemporaryAndStop);
    }
}

void forgetTemporary() { temporaryPending = 0; }

// Holds the stopping signals back while the temporary file is made and not
// yet known to the handler, which would otherwise miss it.
class StoppingSignalsHeld {
public:
    StoppingSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signalNumber : stoppingSignals)
            sigaddset(&held, signalNumber);
        ::sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~StoppingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    StoppingSignalsHeld(const StoppingSignalsHeld&) = delete;
    StoppingSignalsHeld& operator=(const StoppingSignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

// What the output gets: the mode of the file it replaces, or what the
// user's umask gives a new file.
mode_t outputMode(const struct stat* existing)
{
    if (existing != nullptr)
        return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a symbolic link leads to, so that the link stays and the file
// is replaced (/dev/stdout leads to the file standard output goes to); a
// link that leads nowhere is replaced itself.
std::string linkTarget(const std::string& path)
{
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* const target = ::realpath(path.c_str(), nullptr);
    if (target == nullptr)
        return path;
    std::string resolved(target);
    std::free(target);
    return resolved;
}

}  // namespace

bool isSameFile(int descriptor, const std::string& path)
{
    struct stat open { };
    struct stat named { };
    return ::fstat(descriptor, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
        open.st_ino == named.st_ino;
}

int OutputFile::create(const std::string& path)
{
    path_ = linkTarget(path);
    struct stat existing { };
    const bool exists = ::stat(path_.c_str(), &existing) == 0;
    // A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written as it
    // is: a file renamed onto it would take the device's place.
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode))
        return openInPlace();
    std::string name = temporaryPattern(path_);
    {
        const StoppingSignalsHeld held;
        descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor_ < 0)
            return errno;
        temporary_ = name;
        watchTemporary(temporary_);
    }
    // mkostemp makes the file private.
    if (::fchmod(descriptor_, outputMode(exists ? &existing : nullptr)) != 0)
        return errno;
    sink_.emplace(descriptor_);
    return 0;
}

int OutputFile::openInPlace()
{
    descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor_ < 0)
        return errno;
    sink_.emplace(descriptor_);
    return 0;
}

int OutputFile::commit()
{
    // A device or a pipe cannot be synced (fsync fails with EINVAL); what
    // was written to it is there already.
    const bool inPlace = temporary_.empty();
    const int synced = inPlace ? 0 : ::fsync(descriptor_);
    const int syncError = errno;
    const int closed = ::close(descriptor_);
    const int closeError = errno;
    descriptor_ = -1;
    if (synced != 0)
        return syncError;
    if (closed != 0)
        return closeError;
    if (inPlace)
        return 0;
    if (::rename(temporary_.c_str(), path_.c_str()) != 0)
        return errno;
    forgetTemporary();
    temporary_.clear();
    return 0;
}

void OutputFile::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    forgetTemporary();
    temporary_.clear();
}

#endif

}  // namespace brevina::cli
