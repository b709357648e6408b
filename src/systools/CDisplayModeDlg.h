#pragma once
#include "controls/SkinnedDialog.h"
#include "systools/DisplayModeSettings.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// "change display mode": the display modes of the primary display, one per row. "Change"
// asks first, switches the mode for this log-on, and keeps the dialog open. A change comes
// undone after 15 seconds (or when the dialog closes) unless the user presses "Keep".
class CDisplayModeDlg : public SkinnedDialog
{
    Q_OBJECT
public:
    enum : int { IdChange = 1, IdCancel = 2, IdList = 1030, IdCountdown = 1031, IdKeep = 1032 };

    explicit CDisplayModeDlg(Desktop& desktop, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    DisplayModeSettings& settings() { return m_settings; }

    static QString question();

public Q_SLOTS:
    void done(int result) override;

private:
    void change();
    void keep();
    void tick();
    void showCountdown();

    DisplayModeSettings m_settings;
    QListWidget* m_list;
    QLabel* m_countdown;
    QPushButton* m_keep;
    QTimer* m_timer;
};
