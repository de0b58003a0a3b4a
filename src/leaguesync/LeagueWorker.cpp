#include "LeagueWorker.h"

#include "history/GameExport.h"
#include "history/HistorySchema.h"

#include <QFileInfo>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Which league had a game: the login on the server's database.
QString LeagueName(const LeagueSettings& settings) {
    return u"%1@%2:%3/%4"_s.arg(settings.user, settings.server)
        .arg(settings.port)
        .arg(settings.database);
}

// Closing the program asks the thread to stop: a send under way is cut
// there, and its entry stays for the next start.
bool Stopping() {
    return QThread::currentThread()->isInterruptionRequested();
}

} // namespace

LeagueWorker::LeagueWorker(QString path, LeagueTargets makeTarget, RetryPause retryPause)
    : historyPath(std::move(path)), targets(std::move(makeTarget)), pause(std::move(retryPause)),
      history(HistoryMigrations()), retry(this) {
    retry.setSingleShot(true);
    connect(&retry, &QTimer::timeout, this, &LeagueWorker::Step);
}

LeagueWorker::~LeagueWorker() = default;

void LeagueWorker::Configure(const LeagueConnection& given) {
    connection = given;
    Disconnect();
    history.Close();
    retry.stop();
    failures = 0;
    state = {};
    if (connection.settings.Set())
        Step();
    else
        Report(LeagueState::Kind::Off);
}

void LeagueWorker::Nudge() {
    if (!retry.isActive())
        return PostStep();
    // A pause is not cut short: the count grows until the next try.
    CountWaiting();
    history.Close();
}

void LeagueWorker::QueueEarlierGames() {
    if (!connection.settings.Set() || !OpenHistory())
        return;
    LeagueOutbox outbox(history);
    if (history.Update(
            [&] { return outbox.QueueUnsent(LeagueName(connection.settings)).has_value(); }))
        Nudge();
}

void LeagueWorker::TestConnection(const LeagueConnection& tried) {
    emit ConnectionTested(targets()->Open(tried));
}

template <typename Read> auto LeagueWorker::ReadLeague(Read read) {
    using Rows = decltype(read(*target));
    if (!connection.settings.Named())
        return Rows{std::nullopt, u"no league server is set"_s};
    if (const QString reason = Connect(); !reason.isEmpty()) {
        Disconnect();
        return Rows{std::nullopt, reason};
    }
    Rows rows = read(*target);
    if (!rows)
        Disconnect();
    return rows;
}

void LeagueWorker::ReadPlayers(const GameFilter& filter) {
    emit PlayersRead(ReadLeague([&](LeagueTarget& league) { return league.Players(filter); }));
}

void LeagueWorker::ReadGames(const GameFilter& filter, qint64 playerId) {
    emit GamesRead(ReadLeague([&](LeagueTarget& league) {
        return playerId == 0 ? league.Games(filter) : league.PlayerGames(filter, playerId);
    }));
}

void LeagueWorker::ReadGame(qint64 gameId) {
    emit GameRead(gameId, ReadLeague([&](LeagueTarget& league) { return league.Game(gameId); }));
}

// One game per step, so that the calls queued meanwhile run between them.
void LeagueWorker::PostStep() {
    if (stepPosted)
        return;
    stepPosted = true;
    QMetaObject::invokeMethod(this, &LeagueWorker::Step, Qt::QueuedConnection);
}

void LeagueWorker::Step() {
    stepPosted = false;
    if (!connection.settings.Set() || retry.isActive() || Stopping())
        return;
    if (!QFileInfo::exists(historyPath))
        return Report(LeagueState::Kind::Sent);
    std::optional<OutboxEntry> entry;
    std::optional<SharedGame> game;
    if (!OpenHistory() || !ReadFirst(entry, game))
        return PauseAfterFailure();
    if (!entry) {
        // Let go of the file while nothing waits, so that a history started
        // afresh in its place is the one read next.
        history.Close();
        return Report(LeagueState::Kind::Sent);
    }
    ReportWaiting();
    if (!opened) {
        // Connecting may take long: the game is read again once it is done.
        const QString reason = Connect();
        if (Stopping())
            return;
        return reason.isEmpty() ? PostStep() : LeagueFailed(reason);
    }
    const QString reason = target->PutGame(*game);
    if (Stopping())
        return;
    if (!reason.isEmpty())
        return LeagueFailed(reason);
    failures = 0;
    state.kind = LeagueState::Kind::Waiting;
    LeagueOutbox outbox(history);
    if (!history.Update([&] { return outbox.Sent(*entry, LeagueName(connection.settings)); }))
        return PauseAfterFailure();
    PostStep();
}

bool LeagueWorker::ReadFirst(std::optional<OutboxEntry>& entry, std::optional<SharedGame>& game) {
    LeagueOutbox outbox(history);
    return history.Read([&] {
        const std::optional<QList<OutboxEntry>> first = outbox.Waiting(1);
        const std::optional<int> waiting = outbox.WaitingCount();
        if (!first || !waiting)
            return false;
        state.waiting = *waiting;
        if (first->isEmpty())
            return true;
        entry = first->first();
        game = ReadSharedGame(history, entry->game);
        return game.has_value();
    });
}

QString LeagueWorker::Connect() {
    if (opened)
        return {};
    target = targets();
    const QString reason = target->Open(connection);
    opened = reason.isEmpty();
    return reason;
}

void LeagueWorker::Disconnect() {
    target.reset();
    opened = false;
}

// The sender never makes the history file: the game does.
bool LeagueWorker::OpenHistory() {
    return history.IsOpen() || (QFileInfo::exists(historyPath) && history.Open(historyPath));
}

// The connection is made anew at the next try, whatever it was that failed.
void LeagueWorker::LeagueFailed(const QString& reason) {
    const bool answered = target && target->Answered();
    Disconnect();
    Report(answered ? LeagueState::Kind::Refused : LeagueState::Kind::Unreachable, reason);
    PauseAfterFailure();
}

void LeagueWorker::PauseAfterFailure() {
    history.Close();
    ++failures;
    retry.start(pause(failures));
}

void LeagueWorker::Report(LeagueState::Kind kind, const QString& reason) {
    state.kind = kind;
    state.reason = reason;
    if (kind == LeagueState::Kind::Sent || kind == LeagueState::Kind::Off)
        state.waiting = 0;
    emit StateReported(state);
}

// A failure stays told while the tries go on, until a game goes through.
void LeagueWorker::ReportWaiting() {
    const bool failing =
        state.kind == LeagueState::Kind::Refused || state.kind == LeagueState::Kind::Unreachable;
    Report(failing ? state.kind : LeagueState::Kind::Waiting, failing ? state.reason : QString());
}

void LeagueWorker::CountWaiting() {
    if (!OpenHistory())
        return;
    if (const std::optional<int> waiting = LeagueOutbox(history).WaitingCount()) {
        state.waiting = *waiting;
        emit StateReported(state);
    }
}

} // namespace quorvel
