/*
 * Ranks totals by sorting a copy from high to low and finding, by binary search, how many entries
 * stand before the first one equal to each total.
 */
#include "Places.h"

#include <algorithm>
#include <functional>

namespace quorvel {

QList<int> PlacesByTotal(const QList<double>& totals) {
    QList<double> highestFirst = totals;
    std::sort(highestFirst.begin(), highestFirst.end(), std::greater<>());
    QList<int> places;
    places.reserve(totals.size());
    for (double total : totals) {
        const auto above =
            std::lower_bound(highestFirst.begin(), highestFirst.end(), total, std::greater<>());
        places << int(above - highestFirst.begin()) + 1;
    }
    return places;
}

} // namespace quorvel
