#pragma once

#include "connect/IrcFields.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quorvel {

// What the host filled in to connect to IRC.
struct IrcRequest {
    IrcFields fields;
    QString password;
    bool remember = false;
};

// "Connect to IRC": the server, port, TLS, the server's own CA file, nick,
// channel, an optional SASL account and the password, which is never shown.
class frmIrc : public QDialog {
    Q_OBJECT
public:
    frmIrc(const IrcRequest& shown, QWidget* parent = nullptr);

    // None when the host cancels.
    static std::optional<IrcRequest> Ask(const IrcRequest& shown, QWidget* parent);
    IrcRequest Request() const;

private:
    QLineEdit* AddLine(const char* name, const QString& label, const QString& text);
    void OnTlsToggled(bool on);
    void UpdateConnectButton();

    QLineEdit* server = nullptr;
    QSpinBox* port = nullptr;
    QCheckBox* tls = nullptr;
    QLineEdit* caFile = nullptr;
    QLineEdit* nick = nullptr;
    QLineEdit* channel = nullptr;
    QLineEdit* account = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* remember = nullptr;
    QPushButton* connectButton = nullptr;
};

} // namespace quorvel
