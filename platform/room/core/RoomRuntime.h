#pragma once

#include "AnswerPool.h"
#include "Faults.h"
#include "Room.h"
#include "RoomOptions.h"
#include "RoomServer.h"
#include "TranscriptFile.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace room {

class Bot;

// One run of the room as the options set it up: the room with its opening
// lines and players, the faults, the transcript and the server.
class RoomRuntime : public QObject {
public:
    explicit RoomRuntime(const RoomOptions& options, QObject* parent = nullptr);
    ~RoomRuntime() override;

    // Opens the transcript (when asked for) and starts serving the socket.
    bool Start(QString* error);

    Room& ChatRoom() { return room; }
    Faults& RoomFaults() { return faults; }
    RoomServer& Server() { return server; }
    const RoomOptions& Options() const { return options; }
    QString SocketName() const;

private:
    void SetUpFaults();
    void AddPlayers();
    bool SayAtStart(QString* error);

    RoomOptions options;
    Room room;
    Faults faults;
    AnswerPool pool;
    std::vector<std::unique_ptr<Bot>> bots;
    TranscriptFile transcript;
    RoomServer server;
};

} // namespace room
