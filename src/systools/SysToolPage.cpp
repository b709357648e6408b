/*
 * Shows the fixed list of system tools and runs the tool of a double-clicked row. The row's
 * caption picks an action through SysToolList, and the page then does one of four things: hands
 * the action to its SysToolActions, runs a modal dialog built for that one call, shows a magnifier
 * or paint brush window it keeps, or runs the privacy cleaner and reports the result in a tip box.
 */
#include "systools/SysToolPage.h"

#include "controls/ItemListView.h"
#include "controls/MessageBox.h"
#include "platform/Platform.h"
#include "systools/CAutoLogonDlg.h"
#include "systools/CDeskPaintBrush.h"
#include "systools/CDisplayModeDlg.h"
#include "systools/CMagnifierWnd.h"
#include "systools/CScreenSaverDlg.h"
#include "systools/PrivacyCleaner.h"

#include <QApplication>

// The background path is programDir joined with no separator added, so programDir must end with
// one.
SysToolPage::SysToolPage(const QString& programDir, Platform& platform, QWidget* parent)
    : ItemListPage(programDir + QStringLiteral("face/systool1.bmp"), QString(), parent)
    , m_platform(platform)
    , m_actions(platform)
{
    setObjectName(QStringLiteral("SysToolPanel"));
    listView()->setSelectionMode(QAbstractItemView::SingleSelection);
    // runRow indexes SysToolList::entries with the same row number, so these texts and those
    // entries must stay in one order.
    listView()->setFixedRows(SysToolList::rowTexts());
    // A right click only records the row.
    connect(listView(), &ItemListView::menuRequested, this, [this](int row, const QPoint&) { m_rightClicked = row; });
}

CMagnifierWnd* SysToolPage::magnifier() const
{
    return m_magnifier;
}

CDeskPaintBrush* SysToolPage::paintBrush() const
{
    return m_paintBrush;
}

void SysToolPage::rowDoubleClicked(int row)
{
    runRow(row);
}

void SysToolPage::runRow(int row)
{
    const QList<SysToolList::Entry>& entries = SysToolList::entries();
    if (row < 0 || row >= entries.size())
        return;
    const SysToolList::Entry& entry = entries.at(row);
    // Dialogs and the kept tool windows are parented to the top-level window, not to this page.
    QWidget* owner = window();
    switch (SysToolList::actionFor(entry.caption)) {
    case SysToolList::Action::Open:
        m_actions.open(entry);
        break;
    case SysToolList::Action::DisplayMode: {
        // Each dialog lives on the stack: exec blocks until it closes, and the dialog is destroyed
        // when its case ends.
        CDisplayModeDlg dialog(*m_platform.desktop, owner);
        dialog.centreOnDesktop();
        dialog.exec();
        break;
    }
    case SysToolList::Action::ScreenSaver: {
        CScreenSaverDlg dialog(m_platform, owner);
        if (dialog.isReady()) {
            dialog.centreOnDesktop();
            dialog.exec();
        }
        break;
    }
    case SysToolList::Action::AutoLogon: {
        CAutoLogonDlg dialog(*m_platform.registry, owner);
        dialog.centreOnDesktop();
        dialog.exec();
        break;
    }
    case SysToolList::Action::Lock:
        m_actions.lock();
        break;
    case SysToolList::Action::CdDoor:
        m_actions.toggleCdDoor();
        break;
    case SysToolList::Action::Magnifier:
        // m_magnifier is a QPointer, so after the window is deleted it reads null and a new one is
        // made; otherwise the same window is shown again.
        if (!m_magnifier)
            m_magnifier = new CMagnifierWnd(*m_platform.desktop, owner);
        m_magnifier->showMagnifier();
        break;
    case SysToolList::Action::PaintBrush:
        if (!m_paintBrush)
            m_paintBrush = new CDeskPaintBrush(*m_platform.desktop, owner);
        m_paintBrush->start();
        break;
    case SysToolList::Action::Cleaner:
        clean(SysToolList::cleanerFor(entry.caption));
        break;
    }
}

void SysToolPage::clean(int cleaner)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cleaner runs on this thread under a wait cursor, which is restored before the report box
    // opens.
    const PrivacyCleaner::Report report = PrivacyCleaner(m_platform).run(cleaner);
    QApplication::restoreOverrideCursor();
    MessageBox::tip(this, report.message());
}
