#include "AnswerPool.h"

#include <QRandomGenerator>

#include <array>

namespace room {
namespace {

// Answers of several shapes: single words, more words, an apostrophe, a hyphen.
const std::array<const char*, 24> kAnswers = {
    "dog",    "cat",       "red",     "blue",      "pizza",    "new york",
    "paris",  "apple",     "banana",  "green",     "the moon", "coffee",
    "o'neil", "t-rex",     "chicken", "chocolate", "summer",   "football",
    "london", "ice cream", "guitar",  "pancakes",  "elephant", "rock and roll",
};

// A fixed hash, so a pool does not change between runs.
quint32 Fnv1a(const QString& text) {
    quint32 hash = 2166136261u;
    for (const QChar ch : text) {
        hash ^= ch.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

QStringList AnswerPool::For(const QString& question) const {
    QRandomGenerator random(seed ^ Fnv1a(question));
    QStringList pool;
    while (pool.size() < kSize) {
        const QString answer = QLatin1String(kAnswers[random.bounded(int(kAnswers.size()))]);
        if (!pool.contains(answer))
            pool << answer;
    }
    return pool;
}

} // namespace room
