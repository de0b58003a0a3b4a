#include "LookAlike.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace quorvel {
namespace {

// Typed for one another, and dropped rather than taken for a space: "don't" is "dont".
bool IsApostrophe(QChar ch) {
    return ch == u'\'' || ch == u'\u2019' || ch == u'\u2018' || ch == u'`' || ch == u'\u00B4';
}

void AddToWord(QString& folded, QChar ch, bool& gap) {
    if (gap && !folded.isEmpty())
        folded += u' ';
    gap = false;
    folded += ch;
}

// Letters and digits in lower case without their accents, every other run
// one space; "&" stands as a word of its own, for the rule that reads it.
QString Fold(const QString& answer) {
    QString folded;
    bool gap = false;
    for (QChar ch : answer.normalized(QString::NormalizationForm_KD)) {
        if (ch.isMark() || IsApostrophe(ch))
            continue;
        if (ch == u'&') {
            gap = true;
            AddToWord(folded, ch, gap);
            gap = true;
        } else if (ch.isLetterOrNumber()) {
            AddToWord(folded, ch.toCaseFolded(), gap);
        } else {
            gap = true;
        }
    }
    // Answers of punctuation alone are alike only when they are the same.
    return folded.isEmpty() ? answer.toLower() : folded;
}

QStringList FoldForms(const QStringList& forms) {
    QStringList folded;
    for (const QString& form : forms)
        folded << Fold(form);
    return folded;
}

// An article alone is the answer itself.
QStringList DropArticle(const QStringList& forms) {
    QStringList dropped;
    for (const QString& form : forms) {
        qsizetype cut = 0;
        for (QStringView article : {u"a ", u"an ", u"the "}) {
            if (form.startsWith(article) && form.size() > article.size())
                cut = article.size();
        }
        dropped << form.sliced(cut);
    }
    return dropped;
}

// The answer and its last word without a plural ending, where a word of at
// least two letters is left: "glasses" is "glass" and "glasse", "boxes" is
// "box", "is" stays itself.
QStringList AddSingulars(const QStringList& forms) {
    QStringList widened;
    for (const QString& form : forms) {
        widened << form;
        const qsizetype lastWord = form.lastIndexOf(u' ') + 1;
        for (QStringView ending : {u"s", u"es"}) {
            const qsizetype stem = form.size() - ending.size() - lastWord;
            if (form.endsWith(ending) && stem >= 2 && form[lastWord + stem - 1].isLetter())
                widened << form.chopped(ending.size());
        }
    }
    widened.removeDuplicates();
    return widened;
}

QStringList SpellAnd(const QStringList& forms) {
    QStringList spelt;
    for (const QString& form : forms) {
        QStringList words = form.split(u' ');
        std::replace(words.begin(), words.end(), u"&"_s, u"and"_s);
        spelt << words.join(u' ');
    }
    return spelt;
}

bool HoldsDigit(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar ch) { return ch.isDigit(); });
}

// One letter wrong, swapped with the next, or left out of the longer word.
bool OneEditApart(QStringView a, QStringView b) {
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1)
        return false;
    qsizetype at = 0;
    while (at < b.size() && a[at] == b[at])
        ++at;
    if (a.size() > b.size())
        return a.sliced(at + 1) == b.sliced(at);
    if (at == a.size())
        return false;
    if (a.sliced(at + 1) == b.sliced(at + 1))
        return true;
    return at + 1 < a.size() && a[at] == b[at + 1] && a[at + 1] == b[at] &&
           a.sliced(at + 2) == b.sliced(at + 2);
}

bool IsTypo(QStringView a, QStringView b) {
    return qMax(a.size(), b.size()) >= 5 && !HoldsDigit(a) && !HoldsDigit(b) && OneEditApart(a, b);
}

QStringView WordAround(QStringView text, qsizetype start, qsizetype differs) {
    const qsizetype end = text.indexOf(u' ', differs);
    return text.sliced(start, (end < 0 ? text.size() : end) - start);
}

// The same words but one, and that one a typo of the other: what differs
// lies between the texts' common start and common end, inside one word.
// Compared in place, as the board compares every pair of its answers.
bool OneWordMistyped(const QString& a, const QString& b) {
    if (qAbs(a.size() - b.size()) > 1)
        return false;
    const qsizetype shorter = qMin(a.size(), b.size());
    qsizetype start = 0;
    while (start < shorter && a[start] == b[start])
        ++start;
    qsizetype tail = 0;
    while (tail < shorter - start && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const QStringView middleA = QStringView(a).sliced(start, a.size() - tail - start);
    const QStringView middleB = QStringView(b).sliced(start, b.size() - tail - start);
    if ((middleA.isEmpty() && middleB.isEmpty()) || middleA.contains(u' ') ||
        middleB.contains(u' '))
        return false;
    const qsizetype wordStart = QStringView(a).first(start).lastIndexOf(u' ') + 1;
    return IsTypo(WordAround(a, wordStart, start), WordAround(b, wordStart, start));
}

struct Rule {
    LookAlikeRule rule;
    bool sure;
    QStringView text;
    // Most rules give more forms of an answer, and answers that share one
    // look alike; the typo rule compares the last forms instead.
    QStringList (*widen)(const QStringList& forms);
    bool (*near)(const QString& a, const QString& b);
};

constexpr std::array<Rule, LookAlikeForms::kSteps + 1> kRules = {{
    {LookAlikeRule::Folded, true, u"spelt alike", FoldForms, nullptr},
    {LookAlikeRule::Article, true, u"an article", DropArticle, nullptr},
    {LookAlikeRule::Plural, true, u"a plural", AddSingulars, nullptr},
    {LookAlikeRule::Ampersand, false, u"\"&\" for \"and\"", SpellAnd, nullptr},
    {LookAlikeRule::Typo, false, u"a typo", nullptr, OneWordMistyped},
}};

constexpr bool Widens(const Rule& row) {
    return row.widen && !row.near;
}

constexpr bool Compares(const Rule& row) {
    return !row.widen && row.near;
}

// Each step of the forms is a widening rule's, and the comparing rule reads
// the last of them.
static_assert(std::all_of(kRules.begin(), kRules.end() - 1, Widens) && Compares(kRules.back()));

constexpr bool IsSure(const Rule& row) {
    return row.sure;
}

// The sure rules come first, so that their forms are the steps up to the last
// of them.
constexpr auto kSureRules = std::count_if(kRules.begin(), kRules.end(), IsSure);
static_assert(kSureRules > 0 && kSureRules <= LookAlikeForms::kSteps &&
              std::is_partitioned(kRules.begin(), kRules.end(), IsSure));

const Rule* RuleOf(LookAlikeRule rule) {
    const auto found = std::find_if(kRules.begin(), kRules.end(),
                                    [rule](const Rule& row) { return row.rule == rule; });
    return found == kRules.end() ? nullptr : &*found;
}

bool Share(const QStringList& a, const QStringList& b) {
    return std::any_of(a.begin(), a.end(), [&b](const QString& form) { return b.contains(form); });
}

bool AnyNear(const Rule& rule, const QStringList& a, const QStringList& b) {
    return std::any_of(a.begin(), a.end(), [&](const QString& formA) {
        return std::any_of(b.begin(), b.end(),
                           [&](const QString& formB) { return rule.near(formA, formB); });
    });
}

} // namespace

bool IsSureRule(LookAlikeRule rule) {
    const Rule* row = RuleOf(rule);
    return row && row->sure;
}

QString LookAlikeRuleText(LookAlikeRule rule) {
    const Rule* row = RuleOf(rule);
    return row ? row->text.toString() : QString();
}

const QStringList& LookAlikeForms::SureForms() const {
    return steps[size_t(kSureRules - 1)];
}

LookAlikeForms PrepareLookAlike(QStringView answer) {
    LookAlikeForms prepared;
    QStringList forms{answer.toString()};
    for (size_t step = 0; step < prepared.steps.size(); ++step)
        prepared.steps[step] = forms = kRules[step].widen(forms);
    return prepared;
}

LookAlikeRule LookAlike(const LookAlikeForms& a, const LookAlikeForms& b) {
    // Each rule keeps what the ones before it made alike: answers whose last
    // forms share nothing share no earlier ones either.
    const bool shareAny = Share(a.steps.back(), b.steps.back());
    for (size_t row = 0; row < kRules.size(); ++row) {
        const Rule& rule = kRules[row];
        if (rule.widen ? shareAny && Share(a.steps[row], b.steps[row])
                       : AnyNear(rule, a.steps.back(), b.steps.back()))
            return rule.rule;
    }
    return LookAlikeRule::None;
}

LookAlikeRule LookAlike(QStringView a, QStringView b) {
    return LookAlike(PrepareLookAlike(a), PrepareLookAlike(b));
}

} // namespace quorvel
