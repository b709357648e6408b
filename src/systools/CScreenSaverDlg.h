#pragma once
#include "controls/SkinnedDialog.h"
#include "systools/ScreenSaverSettings.h"

class Launcher;
class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;
struct Platform;

// "Set screen save": the installed savers after "(No)", the delay in minutes, the password
// check, and Apply/OK writing them (and handing them to the display server).
class CScreenSaverDlg : public SkinnedDialog
{
    Q_OBJECT
public:
    enum : int {
        IdOk = 1, IdCancel = 2, IdList = 1030, IdCheckPassword = 1033, IdBrowse = 1034, IdTime = 1037,
        IdApply = 1039, IdSet = 1040,
    };

    explicit CScreenSaverDlg(Platform& platform, QWidget* parent = nullptr);

    // False when the settings could not be read ("Error in HKEY."): the dialog is not shown.
    bool isReady() const { return !m_settings.closes(); }

    QListWidget* list() const { return m_list; }

private:
    void selectionChanged();
    void changed();
    bool apply();
    void ok();
    void run(bool settings);

    Launcher& m_launcher;
    ScreenSaverSettings m_settings;
    QListWidget* m_list;
    QSpinBox* m_time;
    QCheckBox* m_password;
    QPushButton* m_browse;
    QPushButton* m_set;
    QPushButton* m_apply;
};
