#pragma once
#include <QStringList>

#include <optional>

#include "platform/Desktop.h"

// The display-mode list and its change. A change lasts until the next log-in, and it is
// taken back after RevertSeconds unless the user keeps it, so a mode that leaves the screen
// unusable fixes itself.
class DisplayModeSettings
{
public:
    enum : int { RevertSeconds = 15 };

    explicit DisplayModeSettings(Desktop& desktop) : m_desktop(desktop) {}

    // Enumerates the modes again; one row per mode, "%d x %d, %d bits %dhtz".
    QStringList load();
    const QList<Desktop::DisplayMode>& modes() const { return m_modes; }
    // The first row beginning with the current mode's text, -1 when none.
    int currentRow() const;

    // Switches to the mode of a row (read again from the desktop). False without a row, or
    // when the desktop refuses; on success the revert count-down starts.
    bool change(int row);
    // A change is waiting for the user to keep it.
    bool awaitingConfirmation() const { return m_previous.has_value(); }
    int secondsLeft() const { return m_secondsLeft; }
    // The user keeps the new mode.
    void confirm();
    // Goes back to the mode before the change (also what the count-down does at 0).
    bool revert();
    // One second of the count-down; true when it reverted the change.
    bool tick();

    static QString rowText(const Desktop::DisplayMode& mode);

private:
    Desktop& m_desktop;
    QList<Desktop::DisplayMode> m_modes;
    std::optional<Desktop::DisplayMode> m_previous;
    int m_secondsLeft = 0;
};
