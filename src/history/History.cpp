#include "History.h"

#include "HistorySchema.h"
#include "HistorySetAside.h"
#include "StandingsQueries.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

QString SetAsideText(const QString& aside, const HistoryFailure& why) {
    return u"The game history could not be used (%1), so a new one has been started.\r\n"
           u"The old file is kept as %2.\r\n"
           u"File > Import Game Logs... brings earlier games back from their logs."_s.arg(
               why.text, QDir::toNativeSeparators(aside));
}

QString ProblemText(const HistoryFailure& why) {
    return why.fault == HistoryFault::Newer
               ? u"it was written by a newer version of Quorvel and is left as it is"_s
               : why.text;
}

QString NotKeptText(const QString& path, const HistoryFailure& why) {
    return u"The game history %1 cannot be used: %2.\r\n"
           u"The game goes on, but what cannot be written is not kept in the history."_s.arg(
               QDir::toNativeSeparators(path), ProblemText(why));
}

QString NotReadText(const QString& path, const HistoryFailure& why) {
    return u"The game history %1 cannot be read: %2."_s.arg(QDir::toNativeSeparators(path),
                                                            ProblemText(why));
}

} // namespace

QString HistoryFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"history.sqlite"_s);
}

History::History(QString historyPath, Notice hostNotice, Now clock)
    : path(std::move(historyPath)), notice(std::move(hostNotice)), now(std::move(clock)),
      database(HistoryMigrations()) {}

template <typename Result>
std::optional<Result> History::Guarded(const std::function<std::optional<Result>()>& operation) {
    if (!EnsureOpen())
        return std::nullopt;
    std::optional<Result> result = operation();
    if (!result && database.Failure().fault == HistoryFault::Damaged &&
        StartAfresh(database.Failure()))
        result = operation();
    if (!result)
        Failed(database.Failure());
    return result;
}

template <typename Result>
HistoryRead<Result> History::Read(const std::function<std::optional<Result>()>& operation) {
    std::optional<Result> result = Guarded(operation);
    if (result)
        return {std::move(result), QString()};
    return {std::nullopt, NotReadText(path, failure)};
}

void History::Failed(const HistoryFailure& why) {
    failure = why;
    Tell(NotKeptText(path, why));
}

bool History::Update(const std::function<bool(HistoryWrites&)>& work) {
    return Guarded<bool>([&]() -> std::optional<bool> {
               HistoryWrites writes(database);
               if (database.Update([&] { return work(writes); }))
                   return true;
               return std::nullopt;
           })
        .has_value();
}

bool History::RecordQuestion(const GameHeader& header, const QuestionRecord& question,
                             const GameBackfill& backfill) {
    return Update([&](HistoryWrites& writes) {
        const std::optional<qint64> game = writes.GameFor(header, backfill, true);
        return game && writes.PutQuestion(*game, question) &&
               writes.PutFinalTable(*game, question.players);
    });
}

// Finish and the raffles come after a closed question: a game that never
// had one does not enter.
bool History::RecordFinish(const GameHeader& header, const QList<PlayerLine>& finalTable,
                           const QList<PlaceRecord>& places, const GameBackfill& backfill) {
    return Update([&](HistoryWrites& writes) {
        const std::optional<qint64> game = writes.GameFor(header, backfill, false);
        return game && (*game == 0 || (writes.PutFinalTable(*game, finalTable) &&
                                       writes.PutPlaces(*game, places)));
    });
}

bool History::RecordRaffles(const GameHeader& header, const QList<RaffleRecord>& raffles,
                            const GameBackfill& backfill) {
    return Update([&](HistoryWrites& writes) {
        const std::optional<qint64> game = writes.GameFor(header, backfill, false);
        return game && (*game == 0 || writes.PutRaffles(*game, raffles));
    });
}

std::optional<ImportOutcome> History::Import(const GameRecord& record) {
    std::optional<ImportOutcome> outcome;
    const bool committed = Update([&](HistoryWrites& writes) {
        outcome = writes.Import(record);
        return outcome.has_value();
    });
    return committed ? outcome : std::nullopt;
}

void History::Checkpoint() {
    if (database.IsOpen())
        database.Checkpoint();
}

HistoryRead<QList<PlayerStanding>> History::Players(const GameFilter& filter) {
    return Read<QList<PlayerStanding>>([&] { return ReadPlayerStandings(database, filter); });
}

HistoryRead<QList<GameSummary>> History::Games(const GameFilter& filter, qint64 playerId) {
    return Read<QList<GameSummary>>([&] { return ReadGames(database, filter, playerId); });
}

HistoryRead<GameDetail> History::Game(qint64 gameId) {
    return Read<GameDetail>([&] { return ReadGame(database, gameId); });
}

bool History::EnsureOpen() {
    if (database.IsOpen())
        return true;
    if (givenUp)
        return false;
    if (database.Open(path))
        return true;
    const HistoryFailure why = database.Failure();
    if (why.fault != HistoryFault::Newer && QFileInfo::exists(path))
        return StartAfresh(why);
    givenUp = true;
    Failed(why);
    return false;
}

bool History::StartAfresh(const HistoryFailure& why) {
    database.Close();
    const std::optional<QString> aside = SetAsideHistory(path, now());
    if (!aside || !database.Open(path)) {
        givenUp = true;
        Failed(aside ? database.Failure() : why);
        return false;
    }
    Tell(SetAsideText(*aside, why));
    return true;
}

void History::Tell(const QString& text) {
    if (told)
        return;
    told = true;
    if (notice)
        notice(text);
}

} // namespace quorvel
