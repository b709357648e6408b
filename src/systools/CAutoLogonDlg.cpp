/*
 * Two dialogs for automatic log-on: a small password prompt, and a panel with two buttons. Each
 * button's handler builds a short-lived AutoLogon over the shared registry and shows the message
 * it returns. Enabling first runs the prompt modally and stops unless it is accepted, while
 * disabling writes at once. Each widget gets an object name of the form "id<number>" taken from
 * the class enums.
 */
#include "systools/CAutoLogonDlg.h"

#include "controls/MessageBox.h"
#include "systools/AutoLogon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is "id" followed by the id, so id 1001 gives "id1001" and the button can be
// found by name.
QPushButton* button(const QString& text, int id, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    return b;
}

} // namespace

CPasswordDlg::CPasswordDlg(QWidget* parent) : SkinnedDialog(QStringLiteral("Password"), 0, parent)
{
    setObjectName(QStringLiteral("CPasswordDlg"));
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addWidget(new QLabel(QStringLiteral("Please input the password for administrator"), body()));
    m_edit = new QLineEdit(body());
    m_edit->setObjectName(QStringLiteral("id%1").arg(IdPassword));
    m_edit->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = button(QStringLiteral("OK"), IdOk, body());
    ok->setDefault(true);
    auto* cancel = button(QStringLiteral("Cancel"), IdCancel, body());
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The password field takes the focus and OK is the default button, so pressing Enter after
    // typing accepts.
    m_edit->setFocus();
}

QString CPasswordDlg::password() const
{
    return m_edit->text();
}

CAutoLogonDlg::CAutoLogonDlg(Registry& registry, QWidget* parent)
    : SkinnedDialog(QStringLiteral("Set autoLogon for WIndows NT"), 0, parent), m_registry(registry)
{
    setObjectName(QStringLiteral("CAutoLogonDlg"));
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 10, 16, 16);
    auto* text = new QLabel(QStringLiteral("AutoLogon Windows NT"), body());
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* enableButton = button(QStringLiteral("Enable AutoLogon"), IdEnable, body());
    auto* disableButton = button(QStringLiteral("Disable AutoLogon"), IdDisable, body());
    layout->addWidget(enableButton);
    layout->addWidget(disableButton);
    connect(enableButton, &QPushButton::clicked, this, &CAutoLogonDlg::enable);
    connect(disableButton, &QPushButton::clicked, this, &CAutoLogonDlg::disable);
}

void CAutoLogonDlg::enable()
{
    // The prompt lives on the stack for this call only, and its text is read after exec returns,
    // before it is destroyed.
    CPasswordDlg password(this);
    password.centreOnDesktop();
    if (password.exec() != QDialog::Accepted)
        return;
    // The AutoLogon is a temporary over m_registry, and whatever message it returns is shown
    // through MessageBox::error.
    MessageBox::error(this, AutoLogon(m_registry).enable(password.password()));
}

void CAutoLogonDlg::disable()
{
    MessageBox::error(this, AutoLogon(m_registry).disable());
}
