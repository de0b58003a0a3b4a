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

struct FaultPlan {
    bool armed = false;
    bool settings = false;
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
    const bool isLog = name == "quorvel.log";
    return plan.settings ? !isLog : isLog;
}

} // namespace

void ArmWriteFault(const QString& fault, const QString& programFolder) {
    const QStringList parts = fault.split(u':');
    if (parts.size() != 3)
        return;
    plan.settings = parts[0] == QLatin1String("settings");
    plan.nth = parts[1].toInt();
    plan.fraction = parts[2].toDouble();
    plan.folder = QFileInfo(programFolder).canonicalFilePath().toStdString() + '/';
    plan.armed = true;
}

// Takes the place of the C library's write for Qt's file engine, which
// calls it for every file and socket of the process.
extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    if (plan.armed && IsTarget(fd) && ++plan.seen == plan.nth) {
        syscall(SYS_write, fd, buffer, size_t(double(count) * plan.fraction));
        raise(SIGKILL);
    }
    return syscall(SYS_write, fd, buffer, count);
}
