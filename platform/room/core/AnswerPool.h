#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace room {

// The few answers the simulated players choose from for a question. All of
// them draw from the same small pool, so that answers agree and score.
class AnswerPool {
public:
    static constexpr int kSize = 3;

    explicit AnswerPool(quint32 poolSeed) : seed(poolSeed) {}

    // The same question gives the same pool under the same seed.
    QStringList For(const QString& question) const;

private:
    quint32 seed;
};

} // namespace room
