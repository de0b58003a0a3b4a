#include "AnswerCollection.h"

#include "AcceptAnswer.h"
#include "Announcements.h"
#include "ChatLineReader.h"
#include "EspLine.h"
#include "PlayerIndex.h"
#include "Utf16Search.h"

#include <array>

namespace quorvel {

namespace {

// The last marker stands near the end of a long evening's text: a search
// from the end that skips ahead by the marker's characters finds it at
// once, and crosses a text without it in a fraction of a plain search
// (QStringView::lastIndexOf: bench/README.md).
qsizetype LastIndexOf(QStringView text, QStringView marker) {
    const qsizetype length = marker.size();
    if (length == 0 || length > text.size())
        return length == 0 ? text.size() : -1;
    std::array<qsizetype, 256> shift;
    shift.fill(length);
    for (qsizetype i = length - 1; i >= 1; --i)
        shift[marker[i].unicode() & 0xFF] = i;
    for (qsizetype at = text.size() - length; at >= 0; at -= shift[text[at].unicode() & 0xFF]) {
        // The ends first, inline: most windows differ there.
        if (text[at] == marker[0] && text[at + length - 1] == marker[length - 1] &&
            text.sliced(at, length) == marker)
            return at;
    }
    return -1;
}

} // namespace

qsizetype AnswersStart(QStringView chatText, QStringView marker) {
    // A marker at the very first character counts as absent, which gives the
    // same start.
    const qsizetype last = LastIndexOf(chatText, marker);
    return qMin(qMax<qsizetype>(last, 0) + 1, chatText.size());
}

void BeginAnswerReading(ChatLineReader& reader, const QString& chatText, qint16 questionNumber) {
    reader.Begin(chatText, AnswersStart(chatText, QuestionMarker(questionNumber)));
}

CollectionOutcome CollectAnswers(GameState& state, ChatLineReader& reader,
                                 const CollectionHooks& hooks) {
    CollectionOutcome collection;
    PlayerIndex index(state);
    for (QStringView line = reader.Next(); !line.isEmpty(); line = reader.Next()) {
        const std::optional<EspView> esp = ParseEspView(line);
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
