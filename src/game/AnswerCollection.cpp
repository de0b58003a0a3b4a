#include "AnswerCollection.h"

#include "AcceptAnswer.h"
#include "Announcements.h"
#include "ChatLineReader.h"
#include "EspLine.h"

namespace quorvel {

qsizetype AnswersStart(QStringView chatText, QStringView marker) {
    // A marker at the very first character counts as absent, which gives the
    // same start.
    const qsizetype last = chatText.lastIndexOf(marker);
    return qMin(qMax<qsizetype>(last, 0) + 1, chatText.size());
}

void BeginAnswerReading(ChatLineReader& reader, const QString& chatText, qint16 questionNumber) {
    reader.Begin(chatText, AnswersStart(chatText, QuestionMarker(questionNumber)));
}

CollectionOutcome CollectAnswers(GameState& state, ChatLineReader& reader,
                                 const CollectionHooks& hooks) {
    CollectionOutcome collection;
    for (QStringView line = reader.Next(); !line.isEmpty(); line = reader.Next()) {
        const std::optional<EspAnswer> esp = ParseEspLine(line);
        if (!esp)
            continue;
        const AcceptOutcome outcome = AcceptAnswer(state, esp->name, esp->answer);
        collection.tableFull = collection.tableFull || outcome.tableFull;
        if (outcome.unknownSender && hooks.showPlayerCount)
            hooks.showPlayerCount();
        if (outcome.sendRemovalNotice && hooks.sendRemovalNotice)
            hooks.sendRemovalNotice(outcome.noticeTo);
    }
    return collection;
}

} // namespace quorvel
