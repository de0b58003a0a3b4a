#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <atomic>
#include <thread>

// A chat client that answers each request line of one plug-in with the next
// bytes of its script, whatever they hold: the frames a broken or hostile
// client might send. It runs on a thread of its own, since the library
// blocks the caller's thread while it waits.
class ScriptedClient {
public:
    ScriptedClient(const QString& path, QByteArrayList replies);
    ~ScriptedClient();
    ScriptedClient(const ScriptedClient&) = delete;
    ScriptedClient& operator=(const ScriptedClient&) = delete;

    bool Listening() const { return listener >= 0; }

private:
    void Serve();

    int listener = -1;
    std::atomic<int> connection{-1};
    QByteArrayList script;
    std::thread server;
};
