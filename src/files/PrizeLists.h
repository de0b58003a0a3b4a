#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace quorvel {

constexpr int kMaxPlaces = 10;
constexpr int kMaxRafflePrizes = 10;
constexpr int kMaxMasterPrizes = 50;

struct PrizeEntry {
    QString prize;
    QString donor;
};

// The master list, the prizes by place and the raffle prizes, each from index
// 1 up to its count, as the prize file and the settings file store them.
struct PrizeLists {
    std::array<PrizeEntry, kMaxMasterPrizes + 1> masterPrizes{};
    qint16 masterPrizeCount = 0;
    std::array<PrizeEntry, kMaxPlaces + 1> gamePrizes{};
    qint16 gamePrizeCount = 0;
    std::array<PrizeEntry, kMaxRafflePrizes + 1> rafflePrizes{};
    qint16 rafflePrizeCount = 0;
    // The raffle to draw next: reading raffle prizes starts it at the first.
    qint16 currentRaffle = 0;
    QString prizeFilePath;
};

} // namespace quorvel
