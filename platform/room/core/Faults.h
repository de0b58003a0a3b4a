#pragma once

#include <QObject>

namespace room {

// Misbehaviour of the chat client, switched on for tests and demonstrations.
// Requests are the plug-in's frames after its hello.
class Faults : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Serve, Busy, Fail, Cut };

    using QObject::QObject;

    // The next count requests get "6".
    void SetBusy(int count);
    // The next count requests get "-1".
    void SetFailing(int count);
    // The request after the next count is not answered: the connection is cut.
    void CutAfter(int count);
    // Every plug-in must register again; until then its requests get "10".
    void DropRegistrations();
    void DropRegistrationsAfter(int count);
    void SetRefuseHello(bool refuse);
    // 0 delivers the chat text at once.
    void SetLateText(int milliseconds);
    void SetNoText(bool none);

    int Busy() const { return busy; }
    int Failing() const { return failing; }
    bool RefusesHello() const { return refuseHello; }
    int LateText() const { return lateTextMs; }
    bool NoText() const { return noText; }
    // A registration counts only when it was made in the current epoch.
    quint64 RegistrationEpoch() const { return epoch; }

    // What to do with the request that has just come in; uses up the counters.
    Outcome NextRequest();

signals:
    void changed();

private:
    int busy = 0;
    int failing = 0;
    int cutIn = 0;
    int dropIn = 0;
    bool refuseHello = false;
    int lateTextMs = 0;
    bool noText = false;
    quint64 epoch = 0;
};

} // namespace room
