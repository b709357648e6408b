/*
 * A dialog over DisplayModeSettings. The list shows the modes the settings load. Change asks
 * first, applies the selected row and, if the settings then await confirmation, starts a
 * one-second timer whose ticks drive the settings' countdown. Keep confirms and stops the timer,
 * and done reverts any unconfirmed change before closing. After every step, showCountdown rereads
 * the settings to show or hide the Keep row.
 */
#include "systools/CDisplayModeDlg.h"

#include "controls/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CDisplayModeDlg::CDisplayModeDlg(Desktop& desktop, QWidget* parent)
    : SkinnedDialog(QStringLiteral("change display mode"), 0, parent), m_settings(desktop)
{
    setObjectName(QStringLiteral("CDisplayModeDlg"));
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 8, 12, 12);
    layout->addWidget(new QLabel(QStringLiteral("Display settings supported by this computer:"), body()));

    m_list = new QListWidget(body());
    m_list->setObjectName(QStringLiteral("id%1").arg(IdList));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(260, 220);
    layout->addWidget(m_list, 1);

    auto* keepRow = new QHBoxLayout;
    m_countdown = new QLabel(body());
    m_countdown->setObjectName(QStringLiteral("id%1").arg(IdCountdown));
    m_countdown->setWordWrap(true);
    m_keep = new QPushButton(QStringLiteral("Keep"), body());
    m_keep->setObjectName(QStringLiteral("id%1").arg(IdKeep));
    keepRow->addWidget(m_countdown, 1);
    keepRow->addWidget(m_keep);
    layout->addLayout(keepRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* changeButton = new QPushButton(QStringLiteral("Change"), body());
    changeButton->setObjectName(QStringLiteral("id%1").arg(IdChange));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), body());
    closeButton->setObjectName(QStringLiteral("id%1").arg(IdCancel));
    buttons->addWidget(changeButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CDisplayModeDlg::tick);
    connect(changeButton, &QPushButton::clicked, this, &CDisplayModeDlg::change);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_keep, &QPushButton::clicked, this, &CDisplayModeDlg::keep);

    // The current mode is selected and scrolled into view; a negative row selects nothing.
    m_list->addItems(m_settings.load());
    const int current = m_settings.currentRow();
    if (current >= 0) {
        m_list->setCurrentRow(current);
        m_list->scrollToItem(m_list->item(current));
    }
    // Called once here so the countdown label and Keep start hidden unless the settings already
    // await confirmation.
    showCountdown();
}

QString CDisplayModeDlg::question()
{
    return QStringLiteral("This will probably screw-up your desktop.\r\nAre you sure you want to change the display mode?");
}

void CDisplayModeDlg::change()
{
    // Nothing changes unless the user answers yes and a row is selected.
    if (!MessageBox::question(this, question()))
        return;
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // A mode the desktop refuses is reported by nothing.
    if (m_settings.change(m_list->row(selected.first())) && m_settings.awaitingConfirmation())
        m_timer->start();
    showCountdown();
}

void CDisplayModeDlg::keep()
{
    m_settings.confirm();
    m_timer->stop();
    showCountdown();
}

void CDisplayModeDlg::tick()
{
    // A true result from tick ends the countdown: the timer stops and the list selection follows
    // the settings' current row again.
    if (m_settings.tick()) {
        m_timer->stop();
        const int current = m_settings.currentRow();
        if (current >= 0)
            m_list->setCurrentRow(current);
    }
    showCountdown();
}

void CDisplayModeDlg::showCountdown()
{
    const bool waiting = m_settings.awaitingConfirmation();
    // With 15 seconds left, for example, the label ends "comes back in 15 seconds."; when not
    // waiting, the text is emptied and the row is hidden.
    m_countdown->setText(waiting ? QStringLiteral("Keep this display mode? The old one comes back in %1 seconds.")
                                       .arg(m_settings.secondsLeft())
                                 : QString());
    m_countdown->setVisible(waiting);
    m_keep->setVisible(waiting);
}

void CDisplayModeDlg::done(int result)
{
    // A change nobody kept does not outlive the dialog.
    if (m_settings.awaitingConfirmation())
        m_settings.revert();
    // The timer stops before the base done runs, so no tick reaches the settings once the dialog
    // has finished.
    m_timer->stop();
    SkinnedDialog::done(result);
}
