/*
 * Shows rows of text that sort by a separate key, so that numbers and dates need not sort as they
 * are spelled. The cells lie in a plain model, Rows, in the order they were given, and a proxy
 * between it and the view does the sorting. Row numbers of the view are therefore the proxy's and
 * have to be mapped back before they are used to look up an id. Show replaces the whole content,
 * while ShownText and RowCount read through the proxy.
 */
#include "SortedTable.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStyle>

namespace quorvel {
namespace {

constexpr int kSortRole = Qt::UserRole;

// Decides by the key's type, not by the text, which cells stand at the right.
bool IsNumber(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::LongLong;
}

} // namespace

class SortedTable::Rows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Headers, rows and ids change together between begin and end of a reset, so that the proxy
    // and the view drop what they knew of the old rows and read the new ones.
    void Set(const QStringList& newHeaders, const QList<TableRow>& newRows,
             const QList<qint64>& newIds) {
        beginResetModel();
        headers = newHeaders;
        rows = newRows;
        ids = newIds;
        endResetModel();
    }
    // Takes a row of this model, not of the view, and gives 0 for a row that has no id.
    qint64 IdAt(int row) const { return ids.value(row); }

    // The table is flat: a valid parent is a cell, and cells have no rows under them.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Each row needs a cell for every header, as the column is not checked here.
        const TableCell& cell = rows[index.row()].at(index.column());
        switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case kSortRole:
            // A cell without a key sorts by its text. Numbers need a key, since as text "10" would
            // come before "9".
            return cell.sortKey.isValid() ? cell.sortKey : QVariant(cell.text);
        case Qt::ToolTipRole:
            return cell.toolTip.isEmpty() ? QVariant() : QVariant(cell.toolTip);
        case Qt::TextAlignmentRole:
            return IsNumber(cell.sortKey) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? QVariant(headers.value(section)) : QVariant();
    }

private:
    QStringList headers;
    QList<TableRow> rows;
    QList<qint64> ids;
};

SortedTable::SortedTable(const char* name, QWidget* parent)
    : QTableView(parent), rows(new Rows(this)), sorted(new QSortFilterProxyModel(this)) {
    setObjectName(QLatin1String(name));
    sorted->setSourceModel(rows);
    sorted->setSortRole(kSortRole);
    setModel(sorted);
    setSortingEnabled(true);
    // Turning sorting on sorts by a column at once. Column -1 undoes that and brings back the
    // order of the model, so this line has to come second.
    sortByColumn(-1, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // A thousand games size their columns by a sample of rows, not all.
    horizontalHeader()->setResizeContentsPrecision(100);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // After a sort the row clicked is not the row in the model: without the mapping another
        // row's id would be sent.
        emit rowActivated(rows->IdAt(sorted->mapToSource(index).row()));
    });
}

void SortedTable::Show(const QStringList& headers, const QList<TableRow>& tableRows,
                       const QList<qint64>& ids) {
    // Drops the sort chosen for the earlier content, whose columns may not be the ones that come
    // now.
    sortByColumn(-1, Qt::AscendingOrder);
    rows->Set(headers, tableRows, ids);
    resizeColumnsToContents();
    WidenToWholeTexts();
}

// The header sizes a column by a sample of its rows and would cut a longer
// text further down; the font alone measures every text quickly.
void SortedTable::WidenToWholeTexts() {
    const QFontMetrics metrics(font());
    // The item's text margins on both sides and the grid line.
    const int padding =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    // Measures the model's rows, not the proxy's, as the order makes no difference to the widest
    // text.
    for (int column = 0; column < rows->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < rows->rowCount(); ++row)
            widest =
                qMax(widest, metrics.horizontalAdvance(rows->index(row, column).data().toString()));
        // Columns only grow here, so a header wider than its texts keeps its room. A text of 120
        // pixels with a padding of 7 takes a column of 100 to 127.
        if (widest + padding > columnWidth(column))
            setColumnWidth(column, widest + padding);
    }
}

int SortedTable::RowCount() const {
    return sorted->rowCount();
}

// Reads through the proxy, so the rows come in the order the user has sorted them. The first
// record is the header, also when there are no rows.
QList<QStringList> SortedTable::ShownText() const {
    QList<QStringList> text;
    QStringList header;
    for (int column = 0; column < sorted->columnCount(); ++column)
        header << sorted->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    text << header;
    for (int row = 0; row < sorted->rowCount(); ++row) {
        QStringList record;
        for (int column = 0; column < sorted->columnCount(); ++column)
            record << sorted->index(row, column).data(Qt::DisplayRole).toString();
        text << record;
    }
    return text;
}

} // namespace quorvel
