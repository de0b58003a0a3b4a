/*
 * Builds every caption about a place from one ordinal wording, so the label, its tooltip and the
 * Set button name a place alike.
 */
#include "PlaceTexts.h"

#include "files/PrizeLists.h"
#include "files/TextRules.h"

using namespace Qt::Literals::StringLiterals;

namespace quorvel {

QString OrdinalPrefix(int place) {
    return OrdinalText(place) + u" - "_s;
}

QString FilledPlaceText(int place, const PrizeEntry& entry) {
    return OrdinalPrefix(place) + entry.prize + u" - "_s + entry.donor;
}

QString NotSetTooltip(int place) {
    return OrdinalPrefix(place) + u"not set"_s;
}

QString NextPlaceCaption(int setCount) {
    // The caption names the place after the last one set: 3 set places give the 4th.
    if (setCount >= kMaxPlaces)
        return u"List is FULL"_s;
    return u"Set as "_s + OrdinalText(setCount + 1) + u" Prize"_s;
}

} // namespace quorvel
