#pragma once
#include <QPointer>

#include "controls/ItemListPage.h"
#include "systools/SysToolList.h"

class CDeskPaintBrush;
class CMagnifierWnd;
struct Platform;

// The SysTool page: the fixed list of 29 system tools; a double click runs the row's tool.
// The settings dialogs are modal and new each time; the magnifier is made once and shown
// again; the paint brush is made on use and goes with its "Exit".
class SysToolPage : public ItemListPage
{
    Q_OBJECT
public:
    SysToolPage(const QString& programDir, Platform& platform, QWidget* parent = nullptr);

    // Runs the tool of a row (0..28).
    void runRow(int row);
    // The row last right-clicked (-1: empty space or none yet).
    int lastRightClickedRow() const { return m_rightClicked; }

    CMagnifierWnd* magnifier() const;
    CDeskPaintBrush* paintBrush() const;

protected:
    void rowDoubleClicked(int row) override;

private:
    void clean(int cleaner);

    Platform& m_platform;
    SysToolActions m_actions;
    QPointer<CMagnifierWnd> m_magnifier;
    QPointer<CDeskPaintBrush> m_paintBrush;
    int m_rightClicked = -1;
};
