#pragma once

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

// A chat client asked to end (SIGTERM from the program that started it, or
// Ctrl+C at a terminal) leaves its event loop as if it were closed, so that
// it says goodbye to the server and removes its socket. The handler only
// writes a byte; the event loop does the rest. It exits rather than quits:
// a quit would close the windows first, and a window may ask before it closes.

namespace wadapi {

inline int& SignalPipeWriteEnd() {
    static int end = -1;
    return end;
}

inline void WriteSignalByte(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipeWriteEnd(), &byte, 1);
}

inline void EndOnSignal() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    SignalPipeWriteEnd() = ends[0];
    auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp,
                     [] { QCoreApplication::exit(0); });
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace wadapi
