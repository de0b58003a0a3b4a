#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace quorvel {

// Why two answers are probably one answer, in the order the rules are tried.
enum class LookAlikeRule {
    None,
    Folded,    // the same once case, accents, punctuation and runs of spaces are folded
    Article,   // a leading "a", "an" or "the"
    Plural,    // a plural "s" or "es" on the last word
    Ampersand, // "&" for "and"
    Typo,      // one letter wrong, missing, extra or swapped in a word of five letters or more
};

// The rules that group answers by themselves when the host asks for it:
// case, accents, punctuation, spaces, articles and plurals. A typo, or "&"
// for "and", may be meant; the host decides.
bool IsSureRule(LookAlikeRule rule);

// How the board names a rule beside a suggestion.
QString LookAlikeRuleText(LookAlikeRule rule);

// An answer taken apart once for every comparison: its forms under each
// rule and the rules before it, a word being a run between single spaces.
struct LookAlikeForms {
    static constexpr int kSteps = 4; // one for each rule that widens the forms
    std::array<QStringList, kSteps> steps;

    // The forms under which the sure rules make answers one: two answers
    // that share any of them are one answer to those rules.
    const QStringList& SureForms() const;
};

LookAlikeForms PrepareLookAlike(QStringView answer);

// The first rule under which the two answers look alike; None when no rule
// holds. Texts of digits are never typos of each other: 1000 is not 100.
LookAlikeRule LookAlike(const LookAlikeForms& a, const LookAlikeForms& b);
LookAlikeRule LookAlike(QStringView a, QStringView b);

} // namespace quorvel
