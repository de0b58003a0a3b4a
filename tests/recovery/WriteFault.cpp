#include "WriteFault.h"

#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

enum class Target { Log, History, Settings };

struct FaultPlan {
    bool armed = false;
    Target target = Target::Log;
    int nth = 0;
    double fraction = 0.0;
    int seen = 0;
    std::string folder;
};

FaultPlan plan;

bool IsTarget(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path);
    if (length <= 0)
        return false;
    const std::string_view target(path, size_t(length));
    if (!target.starts_with(plan.folder))
        return false;
    const std::string_view name = target.substr(plan.folder.size());
    if (name.find('/') != std::string_view::npos)
        return false;
    if (name == "quorvel.log")
        return plan.target == Target::Log;
    if (name.starts_with("history.sqlite"))
        return plan.target == Target::History;
    return plan.target == Target::Settings;
}

// The bytes before the cut reach the file; then the process dies.
template <typename Write> void KillInside(size_t count, Write write) {
    write(size_t(double(count) * plan.fraction));
    raise(SIGKILL);
}

bool FaultHere(int fd) {
    return plan.armed && IsTarget(fd) && ++plan.seen == plan.nth;
}

} // namespace

void ArmWriteFault(const QString& fault, const QString& programFolder) {
    const QStringList parts = fault.split(u':');
    if (parts.size() != 3)
        return;
    plan.target = parts[0] == QLatin1String("settings")  ? Target::Settings
                  : parts[0] == QLatin1String("history") ? Target::History
                                                         : Target::Log;
    plan.nth = parts[1].toInt();
    plan.fraction = parts[2].toDouble();
    plan.folder = QFileInfo(programFolder).canonicalFilePath().toStdString() + '/';
    plan.armed = true;
}

// Take the place of the C library's write for Qt's file engine, which calls
// it for every file and socket of the process, and of its pwrite64 for
// SQLite, which writes its pages with it.
extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (FaultHere(fd))
        KillInside(count, [&](size_t part) { syscall(SYS_write, fd, buffer, part); });
    return syscall(SYS_write, fd, buffer, count);
}

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    if (FaultHere(fd))
        KillInside(count, [&](size_t part) { syscall(SYS_pwrite64, fd, buffer, part, offset); });
    return syscall(SYS_pwrite64, fd, buffer, count, offset);
}
