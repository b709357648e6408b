#pragma once
#include "controls/SkinnedDialog.h"
#include "systools/CTamblin.h"
#include "systools/WindowHider.h"

#include <QTimer>

class HotKeyEdit;
class QCheckBox;
class QTreeWidget;

// "Shortcut Key Setting": hides and reveals other programs' windows, sets the hot key of
// the main panel (107) and the hot key (108) that hides and restores a chosen window, and
// switches the mouse chord's options. Made the first time it is opened and kept, hidden,
// until the program ends: the lists, the hot-key window set and the chord live as long.
class CShortcutKeyDlg : public SkinnedDialog
{
    Q_OBJECT
public:
    enum : int {
        IdCancel = 2,
        IdHide = 1000, IdReveal = 1001, IdHideDesktop = 1002, IdHideTask = 1004,
        IdPanelHotKey = 1042, IdPanelSave = 1043, IdWindowHotKey = 1044, IdWindowSave = 1045,
        IdCloseWindows = 1115, IdUpdate = 1129, IdVisibleList = 1151, IdHiddenList = 1152,
        HelpContext = 10018,
    };
    static constexpr int RefreshMs = 10000;

    CShortcutKeyDlg(Desktop& desktop, Profile& profile, QWidget* parent = nullptr);
    ~CShortcutKeyDlg() override;

    WindowHider& hider() { return m_hider; }
    const CTamblin& tamblin() const { return m_tamblin; }
    const QTimer& refreshTimer() const { return m_refreshTimer; }

    // Both lists again from the desktop, keeping the selected row numbers.
    void refresh();

public Q_SLOTS:
    // Hot key 108, dispatched by the main panel.
    void toggleHotKeyWindows();
    // Cancel and Close: UseForExit, then the window closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void hideSelected();
    void revealSelected();
    void saveWindowHotKey();
    void savePanelHotKey();
    void checkClicked(int id);
    // The "Pos" number of the selected row; -1 with none selected.
    static int selectedPos(const QTreeWidget* list);

    WindowHider m_hider;
    CTamblin m_tamblin;
    unsigned int m_checks[3] = {0, 0, 0}; // HideDesktop, HideTask, Close Windows
    QTreeWidget* m_visible = nullptr;
    QTreeWidget* m_hidden = nullptr;
    HotKeyEdit* m_windowHotKey = nullptr;
    HotKeyEdit* m_panelHotKey = nullptr;
    QCheckBox* m_hideDesktop = nullptr;
    QCheckBox* m_hideTask = nullptr;
    QCheckBox* m_closeWindows = nullptr;
    QTimer m_refreshTimer;
};
