/*
 * Turns QtKeychain's asynchronous jobs into plain calls that return a result. Each method sets up
 * a job on its own stack, and Run blocks in a local event loop until it ends. Other events are
 * handled meanwhile, so callers can be re-entered.
 */
#include "KeyringPasswords.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

const QString kService = u"Quorvel"_s;

} // namespace

void KeyringPasswords::Run(QKeychain::Job& job, const QString& key) {
    // The job lives on the caller's stack and its error is read after Run, so it must not delete
    // itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    // A job without a keyring may finish inside start().
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    // A quit() sent before exec() is lost, and the loop would then never end.
    if (!finished)
        loop.exec();
}

std::optional<QString> KeyringPasswords::Read(const QString& key) {
    QKeychain::ReadPasswordJob job(kService);
    Run(job, key);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool KeyringPasswords::Write(const QString& key, const QString& password) {
    QKeychain::WritePasswordJob job(kService);
    job.setTextData(password);
    Run(job, key);
    return job.error() == QKeychain::NoError;
}

bool KeyringPasswords::Remove(const QString& key) {
    QKeychain::DeletePasswordJob job(kService);
    Run(job, key);
    // An entry that was not there counts as removed.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

} // namespace quorvel
