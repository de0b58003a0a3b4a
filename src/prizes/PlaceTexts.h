#pragma once

#include "files/TextRules.h"

#include <QString>

namespace quorvel {

struct PrizeEntry;

// What a place label and the Set button show for places 1 to 10 (prizes by
// place and raffle prizes alike).

// "1st - " ... "10th - ".
QString OrdinalPrefix(int place);

// "1st - Tiara - Ann": the label and its tooltip of a set place.
QString FilledPlaceText(int place, const PrizeEntry& entry);

// "1st - not set": the tooltip of a place emptied by New.
QString NotSetTooltip(int place);

// The Set button's caption once setCount places are set: "Set as 1st Prize"
// ... "Set as 10th Prize", then "List is FULL".
QString NextPlaceCaption(int setCount);

} // namespace quorvel
