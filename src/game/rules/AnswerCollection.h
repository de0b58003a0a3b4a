#pragma once

#include "OwnLines.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>

namespace quorvel {

struct GameState;
class ChatLineReader;

// Where the answers to a question begin in the chat text: at the second
// character of the marker in the host's last line that shows it, or at the
// second character of the text when no such line shows it.
qsizetype AnswersStart(QStringView chatText, QStringView marker, ShownHostName host);

// Sets the reader on the lines behind the marker of questionNumber.
void BeginAnswerReading(ChatLineReader& reader, const QString& chatText, qint16 questionNumber,
                        ShownHostName host);

// What a collection needs done outside the game state. Either may be
// empty. sendRemovalNotice sends the notice by ESP and pauses; a
// collection it starts on the same reader takes the reading over.
struct CollectionHooks {
    std::function<void(const QString& name)> sendRemovalNotice;
    std::function<void()> showPlayerCount;
};

struct CollectionOutcome {
    // At least one new sender found the player table full and was left out.
    bool tableFull = false;
};

// Takes every ESP line from the reader into the player table, up to the
// first empty line or the end of the text.
CollectionOutcome CollectAnswers(GameState& state, ChatLineReader& reader,
                                 const CollectionHooks& hooks);

} // namespace quorvel
