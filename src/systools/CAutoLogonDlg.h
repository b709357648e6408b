#pragma once
#include "controls/SkinnedDialog.h"

class QLineEdit;
class Registry;

// "Password": asks for the administrator's password.
class CPasswordDlg : public SkinnedDialog
{
    Q_OBJECT
public:
    enum : int { IdOk = 1, IdCancel = 2, IdPassword = 1002 };
    explicit CPasswordDlg(QWidget* parent = nullptr);
    QString password() const;

private:
    QLineEdit* m_edit;
};

// "Set autoLogon for WIndows NT": switches the automatic log-on on (with the password) or off.
class CAutoLogonDlg : public SkinnedDialog
{
    Q_OBJECT
public:
    enum : int { IdEnable = 1001, IdDisable = 1002 };
    explicit CAutoLogonDlg(Registry& registry, QWidget* parent = nullptr);

private:
    void enable();
    void disable();

    Registry& m_registry;
};
