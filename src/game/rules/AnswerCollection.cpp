#include "AnswerCollection.h"

#include "AcceptAnswer.h"
#include "Announcements.h"
#include "ChatLineReader.h"
#include "EspLine.h"
#include "PlayerIndex.h"

namespace quorvel {

qsizetype AnswersStart(QStringView chatText, QStringView marker, ShownHostName host) {
    // Without the host's marker line the reading starts where a marker at the
    // very first character would have it start.
    const std::optional<OwnLine> last = LastOwnLine(chatText, marker, host);
    return qMin((last ? last->at : 0) + 1, chatText.size());
}

void BeginAnswerReading(ChatLineReader& reader, const QString& chatText, qint16 questionNumber,
                        ShownHostName host) {
    reader.Begin(chatText, AnswersStart(chatText, QuestionMarker(questionNumber), host));
}

CollectionOutcome CollectAnswers(GameState& state, ChatLineReader& reader,
                                 const CollectionHooks& hooks) {
    CollectionOutcome collection;
    PlayerIndex index(state);
    for (QStringView line = reader.Next(); !line.isEmpty(); line = reader.Next()) {
        const std::optional<EspView> esp = ParseEspView(line, reader.Colon());
        if (!esp)
            continue;
        const AcceptOutcome outcome = AcceptAnswer(state, index, esp->name, esp->answer);
        collection.tableFull = collection.tableFull || outcome.tableFull;
        if (outcome.unknownSender && hooks.showPlayerCount)
            hooks.showPlayerCount();
        if (outcome.sendRemovalNotice && hooks.sendRemovalNotice) {
            hooks.sendRemovalNotice(outcome.noticeTo);
            // The notice's pause lets the host remove answers or players.
            index = PlayerIndex(state);
        }
    }
    return collection;
}

} // namespace quorvel
