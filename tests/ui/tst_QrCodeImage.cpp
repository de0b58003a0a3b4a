#include "ui/page/QrCodeImage.h"

#include <QTest>

using namespace quorvel;
using namespace Qt::Literals::StringLiterals;

namespace {

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The finder pattern a reader looks for at a corner: a dark ring of 7 by 7
// modules, a light ring inside it, a dark square of 3 by 3 in the middle.
bool FinderAt(const QImage& image, int left, int top) {
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int ring = std::min({x, y, 6 - x, 6 - y});
            if (Dark(image, left + x, top + y) != (ring != 1))
                return false;
        }
    }
    return true;
}

} // namespace

class tst_QrCodeImage : public QObject {
    Q_OBJECT

private slots:
    // The quiet zone stays light and the three finder patterns stand at their
    // corners just inside it, so the modules were laid out as encoded.
    void aCodeInsideItsQuietZone() {
        const QImage image = QrCodeImage(u"http://192.0.2.7:8177/"_s);
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        const int modules = image.width() - 2 * kQrQuietZone;
        QCOMPARE((modules - 21) % 4, 0); // a QR code's sides are 21, 25, 29... modules
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inZone = x < kQrQuietZone || y < kQrQuietZone ||
                                    x >= kQrQuietZone + modules || y >= kQrQuietZone + modules;
                if (inZone)
                    QVERIFY2(!Dark(image, x, y), qPrintable(u"%1,%2"_s.arg(x).arg(y)));
            }
        }
        const int far = kQrQuietZone + modules - 7;
        QVERIFY(FinderAt(image, kQrQuietZone, kQrQuietZone));
        QVERIFY(FinderAt(image, far, kQrQuietZone));
        QVERIFY(FinderAt(image, kQrQuietZone, far));
        QVERIFY(!FinderAt(image, far, far));
    }

    void theSameTextTheSameCodeAnotherTextAnother() {
        const QImage first = QrCodeImage(u"http://192.0.2.7:8177/"_s);
        QCOMPARE(QrCodeImage(u"http://192.0.2.7:8177/"_s), first);
        const QImage other = QrCodeImage(u"http://192.0.2.7:8178/"_s);
        QCOMPARE(other.size(), first.size());
        QVERIFY(other != first);
    }

    void noCodeForNothingOrTooMuch() {
        QVERIFY(QrCodeImage(QString()).isNull());
        QVERIFY(QrCodeImage(QString(4000, u'x')).isNull());
    }
};

QTEST_MAIN(tst_QrCodeImage)
#include "tst_QrCodeImage.moc"
