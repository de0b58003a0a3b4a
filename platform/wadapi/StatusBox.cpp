#include "StatusBox.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace wadapi {

void ShowStatusBox(const QString& message) {
    std::fprintf(stderr, "wadapi: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // A program with windows shows the line to the host in a box of the
    // library's own, which does not hold the program up.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("wadapi"), message);
    box->setObjectName(QStringLiteral("wadapiStatusBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace wadapi
