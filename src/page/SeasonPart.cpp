/*
 * Turns standings rows into a JSON array, in the order they come.
 */
#include "SeasonPart.h"

#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

constexpr int kSeasonPlaces = 10;

} // namespace

QJsonArray SeasonPart(const QList<SeasonRow>& rows) {
    QJsonArray season;
    for (const SeasonRow& row : rows) {
        // Tested row by row with no early stop, so the rows need not come sorted by place.
        if (row.place <= kSeasonPlaces)
            season.append(QJsonObject{{u"place"_s, row.place},
                                      {u"name"_s, row.name},
                                      {u"points"_s, row.points},
                                      {u"wins"_s, row.wins}});
    }
    return season;
}

} // namespace quorvel
