#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <QVariant>

class QSortFilterProxyModel;

namespace quorvel {

// One cell: the text shown (and exported), and the value its column sorts
// by, a number where the text is one.
struct TableCell {
    QString text;
    QVariant sortKey;
    QString toolTip = {};
};

using TableRow = QList<TableCell>;

// A read-only table whose columns sort by a click on their header. Each row
// carries the id of what it shows.
class SortedTable : public QTableView {
    Q_OBJECT
public:
    explicit SortedTable(const char* name, QWidget* parent = nullptr);

    // Rows in their first order, which the table keeps until a header is
    // clicked.
    void Show(const QStringList& headers, const QList<TableRow>& rows, const QList<qint64>& ids);
    int RowCount() const;
    // The header, then the rows as they stand on the screen.
    QList<QStringList> ShownText() const;

signals:
    void rowActivated(qint64 id);

private:
    void WidenToWholeTexts();

    class Rows;
    Rows* rows;
    QSortFilterProxyModel* sorted;
};

} // namespace quorvel
