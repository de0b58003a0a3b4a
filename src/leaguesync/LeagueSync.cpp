#include "LeagueSync.h"

#include "LeagueWorker.h"

#include <QDeadlineTimer>
#include <QThread>

namespace quorvel {

LeagueSync::LeagueSync(QString historyPath, QObject* parent)
    : LeagueSync(std::move(historyPath), LeagueSyncOptions{}, parent) {}

LeagueSync::LeagueSync(QString historyPath, LeagueSyncOptions options, QObject* parent)
    : QObject(parent), thread(std::make_unique<QThread>()),
      worker(new LeagueWorker(std::move(historyPath), std::move(options.targets),
                              std::move(options.pause))),
      stopGrace(options.stopGrace) {
    thread->setObjectName(QStringLiteral("quorvel-league"));
    worker->moveToThread(thread.get());
    connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &LeagueWorker::StateReported, this, &LeagueSync::Reported);
    connect(worker, &LeagueWorker::ConnectionTested, this, &LeagueSync::ConnectionTested);
    connect(worker, &LeagueWorker::PlayersRead, this, &LeagueSync::PlayersRead);
    connect(worker, &LeagueWorker::GamesRead, this, &LeagueSync::GamesRead);
    connect(worker, &LeagueWorker::GameRead, this, &LeagueSync::GameRead);
}

// A send under way is not waited for beyond the grace: the thread ends on
// its own once the server lets go, without writing, and deletes itself.
// The worker of a thread never started goes here.
LeagueSync::~LeagueSync() {
    if (!thread->isRunning() && !thread->isFinished()) {
        delete worker;
        return;
    }
    thread->requestInterruption();
    thread->quit();
    if (thread->wait(QDeadlineTimer(stopGrace)))
        return;
    QThread* cut = thread.release();
    connect(cut, &QThread::finished, cut, &QObject::deleteLater);
    // It may have ended before the connection was made.
    if (cut->isFinished())
        delete cut;
}

// The thread starts with the first call that needs the league, so that a
// program with no league set runs none.
template <typename Work> void LeagueSync::OnWorker(Work work) {
    if (!thread->isRunning())
        thread->start();
    QMetaObject::invokeMethod(
        worker, [worker = worker, work] { work(*worker); }, Qt::QueuedConnection);
}

void LeagueSync::Configure(const LeagueConnection& connection) {
    if (connection.settings.Set() || thread->isRunning())
        OnWorker([connection](LeagueWorker& w) { w.Configure(connection); });
    if (connection.settings.Set() == sending)
        return;
    sending = connection.settings.Set();
    emit SendingChanged(sending);
}

void LeagueSync::SendEarlierGames() {
    if (sending)
        OnWorker([](LeagueWorker& w) { w.QueueEarlierGames(); });
}

void LeagueSync::TestConnection(const LeagueConnection& connection) {
    OnWorker([connection](LeagueWorker& w) { w.TestConnection(connection); });
}

void LeagueSync::ReadPlayers(const GameFilter& filter) {
    OnWorker([filter](LeagueWorker& w) { w.ReadPlayers(filter); });
}

void LeagueSync::ReadGames(const GameFilter& filter, qint64 playerId) {
    OnWorker([filter, playerId](LeagueWorker& w) { w.ReadGames(filter, playerId); });
}

void LeagueSync::ReadGame(qint64 gameId) {
    OnWorker([gameId](LeagueWorker& w) { w.ReadGame(gameId); });
}

void LeagueSync::OutboxWritten() {
    OnWorker([](LeagueWorker& w) { w.Nudge(); });
}

LeagueState LeagueSync::State() const {
    return state;
}

void LeagueSync::Reported(const LeagueState& reported) {
    if (reported == state)
        return;
    state = reported;
    emit StateChanged(state);
}

} // namespace quorvel
