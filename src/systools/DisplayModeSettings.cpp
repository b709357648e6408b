/*
 * Lists the desktop's display modes as text rows and runs a change that reverts itself: change
 * saves the mode in force before it, tick counts seconds down and reverts at zero, and confirm
 * drops the saved mode. m_previous being set is the only sign that a change is pending.
 */
#include "systools/DisplayModeSettings.h"

QString DisplayModeSettings::rowText(const Desktop::DisplayMode& mode)
{
    return QStringLiteral("%1 x %2, %3 bits %4htz").arg(mode.width).arg(mode.height).arg(mode.bitsPerPixel).arg(mode.refreshRate);
}

QStringList DisplayModeSettings::load()
{
    m_modes = m_desktop.displayModes();
    QStringList rows;
    for (const Desktop::DisplayMode& mode : std::as_const(m_modes))
        rows.append(rowText(mode));
    return rows;
}

int DisplayModeSettings::currentRow() const
{
    const std::optional<Desktop::DisplayMode> current = m_desktop.currentDisplayMode();
    if (!current)
        return -1;
    const QString text = rowText(*current);
    // Compares texts, not modes: the first row whose text begins with the current mode's text
    // wins.
    for (int i = 0; i < m_modes.size(); ++i)
        if (rowText(m_modes.at(i)).startsWith(text))
            return i;
    return -1;
}

bool DisplayModeSettings::change(int row)
{
    if (row < 0)
        return false;
    const QList<Desktop::DisplayMode> now = m_desktop.displayModes();
    if (row >= now.size())
        return false;
    const std::optional<Desktop::DisplayMode> before = m_desktop.currentDisplayMode();
    if (!m_desktop.setDisplayMode(now.at(row)))
        return false;
    // A second change while one waits keeps the mode of before the first one.
    if (!m_previous)
        m_previous = before;
    m_secondsLeft = RevertSeconds;
    // There is nothing to revert when the earlier mode is unknown or equals the new one. For
    // example, choosing the original mode again during a count-down ends that count-down.
    if (!m_previous || *m_previous == now.at(row)) {
        m_previous.reset();
        m_secondsLeft = 0;
    }
    return true;
}

void DisplayModeSettings::confirm()
{
    m_previous.reset();
    m_secondsLeft = 0;
}

bool DisplayModeSettings::revert()
{
    if (!m_previous)
        return false;
    const Desktop::DisplayMode previous = *m_previous;
    m_previous.reset();
    m_secondsLeft = 0;
    return m_desktop.setDisplayMode(previous);
}

bool DisplayModeSettings::tick()
{
    if (!m_previous)
        return false;
    // Called once a second. Starting from 15, the fifteenth call brings the count to 0 and reverts
    // the change.
    if (--m_secondsLeft > 0)
        return false;
    revert();
    return true;
}
