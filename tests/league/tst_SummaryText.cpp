/*
 * Checks that ForEachRow takes apart what JoinedRows put together, and that TextArray writes a
 * list the way PostgreSQL reads a text array. It works on strings alone and needs no server.
 */
#include "league/SummaryText.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace quorvel;

// A game's summary goes into one text column and comes back field by field.
class TestSummaryText : public QObject {
    Q_OBJECT

private slots:
    void rowsComeBackAsTheyWent_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("none") << QList<QStringList>{};
        QTest::newRow("places") << QList<QStringList>{{u"1"_s, u"Ann"_s, u"9.5"_s, u"a mug"_s},
                                                      {u"2"_s, u"Bo"_s, u"3"_s, QString()}};
        // "\\t" is a backslash and a letter t here and must not come back as a tab. A backslash
        // that ends a field must not swallow the separator after it.
        QTest::newRow("the separators and escapes in names")
            << QList<QStringList>{{u"tab\there"_s, u"line\nend"_s},
                                  {u"back\\slash"_s, u"\\t not a tab"_s},
                                  {u"\\"_s, u"ends in \\"_s}};
        // Two empty fields, one empty field and no row at all must stay distinct.
        QTest::newRow("empty fields") << QList<QStringList>{{QString(), QString()}, {QString()}};
        QTest::newRow("beyond Latin-1") << QList<QStringList>{{u"Zoë"_s, u"李"_s, u"🎲"_s}};
    }

    void rowsComeBackAsTheyWent() {
        QFETCH(QList<QStringList>, rows);
        QList<QStringList> back;
        ForEachRow(JoinedRows(rows).toUtf8(), [&](const SummaryFields& fields) {
            QStringList row;
            for (const QByteArrayView field : fields)
                row << QString::fromUtf8(field);
            back << row;
        });
        QCOMPARE(back, rows);
    }

    // Quoted elements, as unnest($1::text[]) reads them.
    void textArraysQuoteEveryElement() {
        QCOMPARE(TextArray({}), u"{}"_s);
        // A quote or backslash inside an element gets a backslash before it. Without its quotes,
        // NULL would be read as a null element instead of a name.
        QCOMPARE(TextArray({u"a,b"_s, u"say \"hi\""_s, u"c:\\"_s, u"NULL"_s}),
                 u"{\"a,b\",\"say \\\"hi\\\"\",\"c:\\\\\",\"NULL\"}"_s);
    }
};

QTEST_GUILESS_MAIN(TestSummaryText)
#include "tst_SummaryText.moc"
