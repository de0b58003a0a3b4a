/*
 * Works a prize window from outside through simulated keys and clicks, so the window's own
 * handlers run as they would for a user. Each action looks its control up afresh by object name
 * and type, and a missing control or prize ends the test run at once. The window is borrowed and
 * must outlive the driver.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Drives a prize window's controls by their design names, as the host would.
class PrizeWindowDriver {
public:
    explicit PrizeWindowDriver(QWidget* shown) : window(shown) {}

    template <class Control> Control* Named(const QString& name) const {
        // The search covers nested children too, and the type must match as well as the name.
        auto* control = window->findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QLineEdit* PrizeBox() const { return Named<QLineEdit>(QStringLiteral("txtPrize")); }
    QLineEdit* DonorBox() const { return Named<QLineEdit>(QStringLiteral("txtDonor")); }
    QListWidget* MasterList() const { return Named<QListWidget>(QStringLiteral("lstMaster")); }
    QLabel* Place(const char* labelName, int place) const {
        // The place is joined on with an underscore: "lblPrize" and 2 look for "lblPrize_2".
        return Named<QLabel>(QLatin1String(labelName) + u'_' + QString::number(place));
    }

    void Click(const char* button) const {
        QTest::mouseClick(Named<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }

    // Types both boxes and presses Enter in the donor box.
    void Add(const QString& prize, const QString& donor) const {
        // Typed keys are added to what a box already holds, so both are emptied first.
        PrizeBox()->clear();
        DonorBox()->clear();
        QTest::keyClicks(PrizeBox(), prize);
        QTest::keyClicks(DonorBox(), donor);
        QTest::keyClick(DonorBox(), Qt::Key_Return);
    }

    // Selects the first list item with that text.
    void Select(const QString& prize) const {
        // Only the whole text matches, so a prize whose name merely contains this one is not
        // picked.
        const QList<QListWidgetItem*> items = MasterList()->findItems(prize, Qt::MatchExactly);
        if (items.isEmpty())
            qFatal("no prize %s", qPrintable(prize));
        MasterList()->setCurrentItem(items.first());
    }

    void SetPlaces(const char* setButton, const QStringList& prizes) const {
        // The prizes go in one by one, since the button acts on the list's current item; each must
        // be selected before its click.
        for (const QString& prize : prizes) {
            Select(prize);
            Click(setButton);
        }
    }

    QStringList ListedPrizes() const {
        QStringList texts;
        for (int row = 0; row < MasterList()->count(); ++row)
            texts << MasterList()->item(row)->text();
        return texts;
    }

private:
    QWidget* window;
};
