/*
 * A dialog over ScreenSaverSettings. The constructor opens the settings and shows each message
 * they return. If the settings report that the dialog closes, it stops early and leaves the
 * widgets empty and unconnected. Otherwise the list, the minutes and the password box are filled
 * before the signals are connected, so loading does not enable Apply. Any later edit enables
 * Apply. apply writes the selected row, minutes and check through the settings and shows any
 * error. Browse and Set hand the selected saver's preview or settings command to the launcher.
 */
#include "systools/CScreenSaverDlg.h"

#include "controls/MessageBox.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& text, int id, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    return b;
}

} // namespace

CScreenSaverDlg::CScreenSaverDlg(Platform& platform, QWidget* parent)
    : SkinnedDialog(QStringLiteral("Set screen save"), 0, parent)
    , m_launcher(*platform.launcher)
    , m_settings(*platform.registry, *platform.session)
{
    setObjectName(QStringLiteral("CScreenSaverDlg"));
    auto* layout = new QGridLayout(body());
    layout->setContentsMargins(12, 8, 12, 12);

    m_list = new QListWidget(body());
    m_list->setObjectName(QStringLiteral("id%1").arg(IdList));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(220, 200);
    layout->addWidget(m_list, 0, 0, 4, 1);

    m_browse = button(QStringLiteral("Browse"), IdBrowse, body());
    m_set = button(QStringLiteral("Set"), IdSet, body());
    layout->addWidget(m_browse, 0, 1);
    layout->addWidget(m_set, 1, 1);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(QStringLiteral("Time:"), body()));
    m_time = new QSpinBox(body());
    m_time->setObjectName(QStringLiteral("id%1").arg(IdTime));
    // The delay is limited to 1 to 60 minutes, and a stored value outside that range is clamped by
    // the spin box when set.
    m_time->setRange(1, 60);
    timeRow->addWidget(m_time);
    timeRow->addWidget(new QLabel(QStringLiteral("Minute"), body()));
    timeRow->addStretch();
    layout->addLayout(timeRow, 4, 0, 1, 2);

    m_password = new QCheckBox(QStringLiteral("Check Password when restore"), body());
    m_password->setObjectName(QStringLiteral("id%1").arg(IdCheckPassword));
    layout->addWidget(m_password, 5, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* okButton = button(QStringLiteral("OK"), IdOk, body());
    auto* cancelButton = button(QStringLiteral("Cancel"), IdCancel, body());
    m_apply = button(QStringLiteral("Apply"), IdApply, body());
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_apply);
    layout->addLayout(buttons, 6, 0, 1, 2);

    for (const QString& message : m_settings.open())
        MessageBox::error(this, message);
    if (m_settings.closes())
        return;

    for (const ScreenSaverSettings::Entry& entry : m_settings.entries())
        m_list->addItem(entry.name);
    m_time->setValue(m_settings.minutes());
    m_password->setChecked(m_settings.secure());
    if (m_settings.selected() >= 0)
        m_list->setCurrentRow(m_settings.selected());
    // Called once by hand so the enabled states match the loaded selection; Apply is then disabled
    // again.
    selectionChanged();
    m_apply->setEnabled(false);

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        selectionChanged();
        changed();
    });
    connect(m_time, &QSpinBox::valueChanged, this, &CScreenSaverDlg::changed);
    connect(m_password, &QCheckBox::toggled, this, &CScreenSaverDlg::changed);
    connect(m_browse, &QPushButton::clicked, this, [this] { run(false); });
    connect(m_set, &QPushButton::clicked, this, [this] { run(true); });
    connect(m_apply, &QPushButton::clicked, this, &CScreenSaverDlg::apply);
    connect(okButton, &QPushButton::clicked, this, &CScreenSaverDlg::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// A saver enables the time, Browse and Set; "(No)" (and no choice) disables them.
void CScreenSaverDlg::selectionChanged()
{
    const int row = m_list->currentRow();
    // Row 0 is "(No)", so only a row above 0 counts as a saver, and only if it is actually
    // selected and not merely current.
    const bool saver = row > 0 && m_list->item(row)->isSelected();
    m_time->setEnabled(saver);
    m_browse->setEnabled(saver);
    m_set->setEnabled(saver);
}

void CScreenSaverDlg::changed()
{
    m_apply->setEnabled(true);
}

bool CScreenSaverDlg::apply()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // With no row selected there is nothing to write, and this counts as success.
    if (selected.isEmpty())
        return true;
    const QString message = m_settings.apply(m_list->row(selected.first()), m_time->value(), m_password->isChecked());
    if (!message.isEmpty()) {
        MessageBox::error(this, message);
        // A non-empty message means failure: it is shown, and Apply stays enabled so the user can
        // try again.
        return false;
    }
    m_apply->setEnabled(false);
    return true;
}

void CScreenSaverDlg::ok()
{
    // An enabled Apply means there are unsaved edits; without any, OK only closes.
    if (m_apply->isEnabled())
        apply();
    accept();
}

void CScreenSaverDlg::run(bool settings)
{
    const int row = m_list->currentRow();
    // Row 0, "(No)", and rows past the entries have no command to run.
    if (row <= 0 || row >= m_settings.entries().size())
        return;
    const ScreenSaverSettings::Entry& entry = m_settings.entries().at(row);
    m_launcher.runCommand(settings ? ScreenSaverSettings::settingsCommand(entry) : ScreenSaverSettings::previewCommand(entry));
}
