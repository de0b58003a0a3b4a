#pragma once

#include "page/PageFeed.h"

#include <QDate>
#include <QList>

namespace quorvel {

class History;

// The season's top ten for the players' page: the Standings' first range,
// ranked as its Post to Room ranks it, places shared. None when the history
// cannot be read.
QList<SeasonRow> PageSeason(History& history, QDate today);

} // namespace quorvel
