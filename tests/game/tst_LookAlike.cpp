/*
 * Checks which rule, if any, makes two answers look alike, and which of those rules are sure
 * enough to group answers without asking. The table feeds pairs of texts to LookAlike in both
 * orders. The same pairs then go through PrepareLookAlike and SureForms, a second route that must
 * agree with IsSureRule on the expected rule. A change to one route therefore shows up here unless
 * the other follows.
 */
#include "game/rules/LookAlike.h"

#include <QTest>

#include <algorithm>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

// The macro specialises a Qt template, so it stands at global scope with the enum's full name,
// outside the anonymous namespace below. It lets the enum serve as a column type for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(quorvel::LookAlikeRule)

namespace {

// Two texts group together when their lists of sure forms have at least one string in common. An
// empty list on either side gives false.
bool ShareSureForms(const QString& a, const QString& b) {
    const QStringList formsA = PrepareLookAlike(a).SureForms();
    const QStringList formsB = PrepareLookAlike(b).SureForms();
    return std::any_of(formsA.begin(), formsA.end(),
                       [&formsB](const QString& form) { return formsB.contains(form); });
}

} // namespace

class TestLookAlike : public QObject {
    Q_OBJECT

private slots:
    // A row for each rule, and rows for what must not be suggested; every
    // pair is tried both ways round.
    void rules_data() {
        // The first block of rows expects a rule, the second expects None. Where several rules
        // play a part, the row fixes which one is reported: "the apples" and "Apple" differ by
        // article and plural, and the answer is Plural.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<LookAlikeRule>("rule");
        using R = LookAlikeRule;
        QTest::newRow("accents") << u"Café Crème"_s << u"cafe creme"_s << R::Folded;
        QTest::newRow("punctuation and runs of spaces")
            << u"new  york!"_s << u"New-York"_s << R::Folded;
        QTest::newRow("an apostrophe is dropped") << u"don't"_s << u"dont"_s << R::Folded;
        QTest::newRow("leading an") << u"an apple"_s << u"apple"_s << R::Article;
        QTest::newRow("leading the") << u"The Beatles"_s << u"beatles"_s << R::Article;
        QTest::newRow("leading a, after folding") << u"A  dog."_s << u"dog"_s << R::Article;
        QTest::newRow("plural s") << u"apples"_s << u"apple"_s << R::Plural;
        QTest::newRow("plural es") << u"boxes"_s << u"box"_s << R::Plural;
        QTest::newRow("plural of a word ending in s") << u"glasses"_s << u"glass"_s << R::Plural;
        QTest::newRow("plural on the last word") << u"hot dogs"_s << u"Hot dog"_s << R::Plural;
        QTest::newRow("article and plural together") << u"the apples"_s << u"Apple"_s << R::Plural;
        QTest::newRow("& for and") << u"salt & pepper"_s << u"Salt and Pepper"_s << R::Ampersand;
        QTest::newRow("& without spaces") << u"fish&chips"_s << u"fish and chips"_s << R::Ampersand;
        QTest::newRow("a letter wrong") << u"banana"_s << u"banena"_s << R::Typo;
        QTest::newRow("a letter missing") << u"apple"_s << u"aple"_s << R::Typo;
        QTest::newRow("a letter extra") << u"apple"_s << u"appple"_s << R::Typo;
        // Swapping two neighbours counts as one slip, although letter by letter two places differ.
        // "apple" and "angle" also differ in two places, but by replaced letters, and get None.
        QTest::newRow("two letters swapped") << u"orange"_s << u"ornage"_s << R::Typo;
        QTest::newRow("a typo in one word of two") << u"apple pie"_s << u"aple pie"_s << R::Typo;
        // The typo is measured after the plural is taken off: "apples" becomes "apple", which is
        // one letter away from "aple".
        QTest::newRow("a typo of the singular") << u"Apples"_s << u"aple"_s << R::Typo;

        QTest::newRow("cat / cap: a short word") << u"cat"_s << u"cap"_s << R::None;
        QTest::newRow("red / bed: a short word") << u"red"_s << u"bed"_s << R::None;
        QTest::newRow("1 / 11: numbers") << u"1"_s << u"11"_s << R::None;
        QTest::newRow("1000 / 10000: numbers are no typos") << u"1000"_s << u"10000"_s << R::None;
        QTest::newRow("two letters wrong") << u"apple"_s << u"angle"_s << R::None;
        // One slip is allowed for the whole text, not one for each word. "aple pie" against "apple
        // pie" is a Typo, while a second slip in "pei" makes it None.
        QTest::newRow("a typo in each of two words") << u"aple pei"_s << u"apple pie"_s << R::None;
        QTest::newRow("another word") << u"apple pie"_s << u"apple tart"_s << R::None;
        QTest::newRow("another order") << u"pie apple"_s << u"apple pie"_s << R::None;
        QTest::newRow("a word more") << u"apple pie"_s << u"apple"_s << R::None;
        // Dropping the article from both would leave nothing to compare, so a text that is nothing
        // but an article must keep it.
        QTest::newRow("an article alone") << u"a"_s << u"an"_s << R::None;
        QTest::newRow("s after one letter") << u"as"_s << u"a"_s << R::None;
        QTest::newRow("s after a number") << u"40s"_s << u"40"_s << R::None;
        QTest::newRow("punctuation alone") << u"???"_s << u"!!!"_s << R::None;
        // If "&" were dropped like other punctuation, both texts would fold to "salt pepper" and
        // be grouped as sure.
        QTest::newRow("& is no punctuation to drop")
            << u"salt & pepper"_s << u"salt pepper"_s << R::None;
    }
    // The table lists each pair once, so both calls are needed to catch a rule that looks at one
    // side alone, such as an article stripped from the first text only.
    void rules() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(LookAlikeRule, rule);
        QCOMPARE(LookAlike(a, b), rule);
        QCOMPARE(LookAlike(b, a), rule);
        // The rules that group answers by themselves agree with the suggestions.
        QCOMPARE(ShareSureForms(a, b), IsSureRule(rule));
    }

    // Ampersand and Typo are suggestions, not sure matches. Moving a rule from one list to the
    // other also changes what ShareSureForms must return for its rows.
    void onlyCaseAccentsPunctuationSpacesArticlesAndPluralsAreSure() {
        for (LookAlikeRule sure :
             {LookAlikeRule::Folded, LookAlikeRule::Article, LookAlikeRule::Plural})
            QVERIFY(IsSureRule(sure));
        for (LookAlikeRule unsure :
             {LookAlikeRule::None, LookAlikeRule::Ampersand, LookAlikeRule::Typo})
            QVERIFY(!IsSureRule(unsure));
    }
};

// No application object is created, which is enough here because the tests work on plain strings.
QTEST_APPLESS_MAIN(TestLookAlike)
#include "tst_LookAlike.moc"
