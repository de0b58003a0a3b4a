#pragma once

#include "support/FakeRoomLibrary.h"
#include "support/HostRig.h"
#include "support/RecordingView.h"
#include "support/SequenceRandom.h"
#include "support/TestFiles.h"

#include <QList>
#include <QPair>

// A game played through the handlers against a room in the test's process.
using Esps = QList<QPair<QString, QString>>; // sender, text

inline void LoadAndStartGame(HostRig& rig, RecordingView& view,
                             const QByteArray& questions = "A pet?\r\nA colour?\r\nA fruit?\r\n") {
    const QString path = rig.folder->filePath(QStringLiteral("questions.txt"));
    WriteFile(path, questions);
    view.filesToOpen << path;
    rig.game->cmdStartClick();
    rig.game->cmdStartClick();
}

inline void AskAndCollect(HostRig& rig, FakeRoomLibrary& room, const Esps& esps) {
    rig.game->cmdAskBtnClick();
    for (const auto& [sender, text] : esps)
        room.Esp(sender, text);
    rig.game->cmdGetAnswersClick();
}

// Asks the question shown, takes the ESPs and counts it down.
inline void PlayQuestion(HostRig& rig, FakeRoomLibrary& room, const Esps& esps) {
    AskAndCollect(rig, room, esps);
    rig.game->cmdCountDownClick();
}

// Goes to raffle mode, draws the current raffle prize with the chance given,
// and comes back to the game.
inline void DrawRaffle(HostRig& rig, SequenceRandom& chance, float draw) {
    chance.values = {draw};
    rig.game->cmdRaffleBtnClick();
    rig.game->cmdAskBtnClick();
    rig.game->cmdGetAnswersClick();
    rig.game->cmdRaffleBtnClick();
}
