/*
 * The shortcut-key dialog lists visible and hidden windows from a WindowHider and saves two hot
 * keys to the profile. It hides or reveals the selected window by the window's Pos column. The
 * constructor builds the layout, loads both hot keys, calls starthook on m_tamblin and passes it
 * the HideDesktop check. It then fills the lists and starts a timer that refreshes them every
 * RefreshMs while the dialog is shown. The three check boxes pass their state to m_tamblin. reject
 * and the destructor call UseForExit, and the destructor then calls stophook.
 */
#include "systools/CShortcutKeyDlg.h"

#include "controls/MessageBox.h"
#include "platform/Platform.h"
#include "systools/HotKeyEdit.h"
#include "systools/SysToolWindows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString idName(int id)
{
    return QStringLiteral("id%1").arg(id);
}

// A report list of one selectable row at a time, white with black text, its columns from
// "Title,300;Class,200;Pos,30".
QTreeWidget* makeList(int id, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(idName(id));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    list->setPalette(pal);
    QStringList labels;
    // Each "name,width" pair gives a header and a width: "Title,300" sets column 0 to "Title" and
    // 300 pixels.
    const QStringList columns = QStringLiteral("Title,300;Class,200;Pos,30").split(QLatin1Char(';'));
    for (const QString& column : columns)
        labels << column.section(QLatin1Char(','), 0, 0);
    list->setHeaderLabels(labels);
    for (int i = 0; i < columns.size(); ++i)
        list->setColumnWidth(i, columns[i].section(QLatin1Char(','), 1, 1).toInt());
    list->header()->setStretchLastSection(false);
    // The minimum width is the three column widths, which add up to 530, plus 24 pixels.
    list->setMinimumWidth(300 + 200 + 30 + 24);
    return list;
}

QPushButton* makeButton(int id, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(idName(id));
    // With auto-default off, a button does not become the default when focused, so Enter does not
    // press it.
    b->setAutoDefault(false);
    return b;
}

void fillList(QTreeWidget* list, const QList<WindowHider::Row>& rows)
{
    const QModelIndex current = list->currentIndex();
    // The selected row number is kept across the rebuild: if the new list is shorter than that
    // row, nothing is selected, and with no selection it is -1.
    const int selected = list->selectionModel()->hasSelection() && current.isValid() ? current.row() : -1;
    list->clear();
    for (const WindowHider::Row& row : rows)
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{row.title, row.className, QString::number(row.pos)}));
    if (selected >= 0 && selected < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(selected));
}

} // namespace

CShortcutKeyDlg::CShortcutKeyDlg(Desktop& desktop, Profile& profile, QWidget* parent)
    : SkinnedDialog(QStringLiteral("Shortcut Key Setting"), HelpContext, parent)
    , m_hider(desktop, profile)
    , m_tamblin(desktop)
{
    setObjectName(QStringLiteral("CShortcutKeyDlg"));

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);

    auto* visibleBox = new QGroupBox(QStringLiteral("Visible Windows"), body());
    auto* visibleGrid = new QGridLayout(visibleBox);
    m_visible = makeList(IdVisibleList, visibleBox);
    m_visible->setMinimumHeight(150);
    visibleGrid->addWidget(m_visible, 0, 0, 3, 3);
    auto* hide = makeButton(IdHide, QStringLiteral("Hide"), visibleBox);
    auto* update = makeButton(IdUpdate, QStringLiteral("Update"), visibleBox);
    visibleGrid->addWidget(hide, 0, 3);
    visibleGrid->addWidget(update, 1, 3);
    visibleGrid->setRowStretch(2, 1);
    visibleGrid->addWidget(new QLabel(QStringLiteral("Set HotKey for active windows"), visibleBox), 3, 0);
    m_windowHotKey = new HotKeyEdit(visibleBox);
    m_windowHotKey->setObjectName(idName(IdWindowHotKey));
    visibleGrid->addWidget(m_windowHotKey, 3, 1);
    auto* windowSave = makeButton(IdWindowSave, QStringLiteral("Save"), visibleBox);
    visibleGrid->addWidget(windowSave, 3, 3);
    visibleGrid->setColumnStretch(2, 1);
    layout->addWidget(visibleBox, 3);

    auto* hiddenBox = new QGroupBox(QStringLiteral("Hidden Windows"), body());
    auto* hiddenGrid = new QGridLayout(hiddenBox);
    m_hidden = makeList(IdHiddenList, hiddenBox);
    m_hidden->setMinimumHeight(100);
    hiddenGrid->addWidget(m_hidden, 0, 0, 2, 1);
    auto* reveal = makeButton(IdReveal, QStringLiteral("Reveal"), hiddenBox);
    hiddenGrid->addWidget(reveal, 0, 1);
    hiddenGrid->setRowStretch(1, 1);
    layout->addWidget(hiddenBox, 2);

    auto* chords = new QHBoxLayout;
    m_hideDesktop = new QCheckBox(QStringLiteral("HideDesktop"), body());
    m_hideDesktop->setObjectName(idName(IdHideDesktop));
    m_hideTask = new QCheckBox(QStringLiteral("HideTask"), body());
    m_hideTask->setObjectName(idName(IdHideTask));
    m_closeWindows = new QCheckBox(QStringLiteral("Close Windows"), body());
    m_closeWindows->setObjectName(idName(IdCloseWindows));
    chords->addWidget(m_hideDesktop);
    chords->addWidget(m_hideTask);
    chords->addWidget(m_closeWindows);
    chords->addStretch(1);
    layout->addLayout(chords);
    auto* chordText = new QLabel(
        QStringLiteral("Place your mouse \"left click\" and \"right click\" at the same time.,and restore it with the same action."),
        body());
    chordText->setWordWrap(true);
    layout->addWidget(chordText);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Set HotKey for this window"), body()));
    m_panelHotKey = new HotKeyEdit(body());
    m_panelHotKey->setObjectName(idName(IdPanelHotKey));
    bottom->addWidget(m_panelHotKey);
    auto* panelSave = makeButton(IdPanelSave, QStringLiteral("Save"), body());
    bottom->addWidget(panelSave);
    bottom->addStretch(1);
    auto* cancel = makeButton(IdCancel, QStringLiteral("Cancel"), body());
    bottom->addWidget(cancel);
    layout->addLayout(bottom);

    connect(hide, &QPushButton::clicked, this, &CShortcutKeyDlg::hideSelected);
    connect(update, &QPushButton::clicked, this, &CShortcutKeyDlg::refresh);
    connect(windowSave, &QPushButton::clicked, this, &CShortcutKeyDlg::saveWindowHotKey);
    connect(reveal, &QPushButton::clicked, this, &CShortcutKeyDlg::revealSelected);
    connect(panelSave, &QPushButton::clicked, this, &CShortcutKeyDlg::savePanelHotKey);
    connect(cancel, &QPushButton::clicked, this, &CShortcutKeyDlg::reject);
    connect(m_hideDesktop, &QCheckBox::clicked, this, [this] { checkClicked(IdHideDesktop); });
    connect(m_hideTask, &QCheckBox::clicked, this, [this] { checkClicked(IdHideTask); });
    connect(m_closeWindows, &QCheckBox::clicked, this, [this] { checkClicked(IdCloseWindows); });

    // The dialog's initialisation: the hot keys as the profile has them, the chord, the lists.
    m_windowHotKey->setHotKey(m_hider.hotKey(HotKeyProfile::WindowHotKey));
    m_panelHotKey->setHotKey(m_hider.hotKey(HotKeyProfile::PanelHotKey));
    // m_tamblin is started here and stopped only in the destructor, after UseForExit, so it runs
    // for the whole life of the dialog, whether shown or hidden.
    m_tamblin.starthook();
    // Only the HideDesktop state is passed at start; HideTask and Close Windows reach m_tamblin
    // only when clicked. The boxes are unchecked when built, so this passes 0.
    m_checks[0] = m_hideDesktop->isChecked() ? 1 : 0;
    m_tamblin.SetCheck1(m_checks[0]);
    refresh();
    m_refreshTimer.setInterval(RefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CShortcutKeyDlg::refresh);
    // The timer starts here, so the first showEvent finds it active and does not refresh again;
    // hideEvent stops it.
    m_refreshTimer.start();

    m_visible->setFocus();
    adjustSize();
}

CShortcutKeyDlg::~CShortcutKeyDlg()
{
    m_refreshTimer.stop();
    m_tamblin.UseForExit();
    m_tamblin.stophook();
}

void CShortcutKeyDlg::refresh()
{
    m_hider.refresh();
    fillList(m_visible, m_hider.visibleRows());
    fillList(m_hidden, m_hider.hiddenRows());
}

int CShortcutKeyDlg::selectedPos(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return -1;
    bool ok = false;
    // The Pos text in column 2 is parsed back; a missing selection or text that is not a number
    // both give -1.
    const int pos = selected.first()->text(2).toInt(&ok);
    return ok ? pos : -1;
}

void CShortcutKeyDlg::hideSelected()
{
    const int pos = selectedPos(m_visible);
    if (pos < 0) {
        MessageBox::tip(this, QStringLiteral("Please select the item for the visible window."));
        return;
    }
    // The lists are rebuilt only when the hider reports that the hide worked.
    if (m_hider.hide(pos))
        refresh();
}

void CShortcutKeyDlg::revealSelected()
{
    const int pos = selectedPos(m_hidden);
    if (pos < 0) {
        MessageBox::tip(this, QStringLiteral("Please select the item for the hidden window."));
        return;
    }
    if (m_hider.reveal(pos))
        refresh();
}

void CShortcutKeyDlg::saveWindowHotKey()
{
    // The hot-key window list is cleared before the selection is checked, so Save with no row
    // selected leaves no window attached.
    m_hider.clearHotKeyWindows();
    const int pos = selectedPos(m_visible);
    if (pos < 0) {
        MessageBox::tip(this, QStringLiteral("Please select the item for the visible window."));
        return;
    }
    // If the window cannot be added, the hot key itself is not saved.
    if (!m_hider.addHotKeyWindow(pos))
        return;
    m_hider.saveHotKey(HotKeyProfile::WindowHotKey, m_windowHotKey->hotKey());
}

void CShortcutKeyDlg::savePanelHotKey()
{
    m_hider.saveHotKey(HotKeyProfile::PanelHotKey, m_panelHotKey->hotKey());
    // Saving the panel hot key also closes the dialog as accepted.
    accept();
}

void CShortcutKeyDlg::checkClicked(int id)
{
    // All three states are stored on every click, but only the clicked box is passed on:
    // HideDesktop to SetCheck1, HideTask to SetCheck2 and Close Windows to SetCheck3.
    m_checks[0] = m_hideDesktop->isChecked() ? 1 : 0;
    m_checks[1] = m_hideTask->isChecked() ? 1 : 0;
    m_checks[2] = m_closeWindows->isChecked() ? 1 : 0;
    if (id == IdHideDesktop)
        m_tamblin.SetCheck1(m_checks[0]);
    else if (id == IdHideTask)
        m_tamblin.SetCheck2(m_checks[1]);
    else
        m_tamblin.SetCheck3(m_checks[2]);
}

void CShortcutKeyDlg::toggleHotKeyWindows()
{
    m_hider.toggleHotKeyWindows();
}

void CShortcutKeyDlg::reject()
{
    // UseForExit runs before the base reject, while the dialog is still up, and the destructor
    // calls it again.
    m_tamblin.UseForExit();
    SkinnedDialog::reject();
}

void CShortcutKeyDlg::showEvent(QShowEvent* event)
{
    // The lists follow the desktop while the window is up; shown again, it catches up.
    if (!m_refreshTimer.isActive()) {
        refresh();
        m_refreshTimer.start();
    }
    SkinnedDialog::showEvent(event);
}

void CShortcutKeyDlg::hideEvent(QHideEvent* event)
{
    m_refreshTimer.stop();
    SkinnedDialog::hideEvent(event);
}

QWidget* makeShortcutKeyWindow(const WindowContext& context)
{
    // The dialog keeps the platform's desktop and profile by reference, so they must outlive it.
    auto* dlg = new CShortcutKeyDlg(*context.platform.desktop, *context.platform.profile, context.parent);
    // The panel dispatches the global hot keys; 108 is this window's.
    if (context.shell)
        QObject::connect(context.shell, SIGNAL(windowHiderHotKey()), dlg, SLOT(toggleHotKeyWindows()));
    return dlg;
}
