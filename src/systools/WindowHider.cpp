/*
 * Tracks windows for the window hider through a Desktop. refresh snapshots the visible windows and
 * rebuilds the rows of both lists; hide and reveal move a window between the desktop and the
 * hidden set by its position. A separate hot-key set is hidden and shown as a group, with one
 * stored placement per window. Positions passed to hide and addHotKeyWindow index the enumeration
 * of the last refresh, and the row lists change only in refresh.
 */
#include "systools/WindowHider.h"

#include "platform/Registry.h"

WindowHider::WindowHider(Desktop& desktop, Profile& profile, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
    , m_profile(profile)
{
}

WindowHider::Row WindowHider::rowFor(WindowId window, int pos) const
{
    return {m_desktop.windowTitle(window).left(TextLength), m_desktop.windowClass(window).left(TextLength), pos};
}

void WindowHider::refresh()
{
    m_enumeration = m_desktop.visibleWindows();
    m_visibleRows.clear();
    for (int i = 0; i < m_enumeration.size(); ++i)
        m_visibleRows.append(rowFor(m_enumeration[i], i));
    m_hiddenRows.clear();
    for (int j = 0; j < m_hidden.size(); ++j)
        m_hiddenRows.append(rowFor(m_hidden[j], j));
}

bool WindowHider::hide(int pos)
{
    // The enumeration may be stale, so the window's visibility is checked again; hiding the same
    // row twice fails the second time.
    if (pos < 0 || pos >= m_enumeration.size())
        return false;
    const WindowId window = m_enumeration[pos];
    if (!m_desktop.isWindowVisible(window))
        return false; // closed or hidden since the list was made
    m_desktop.hideWindow(window);
    m_hidden.append(window);
    return true;
}

bool WindowHider::reveal(int pos)
{
    if (pos < 0 || pos >= m_hidden.size())
        return false;
    // takeAt moves later windows up, while hiddenRows keep their old positions until the next
    // refresh.
    m_desktop.showWindow(m_hidden.takeAt(pos));
    return true;
}

void WindowHider::clearHotKeyWindows()
{
    m_hotKeyWindows.clear();
    m_placements.clear();
}

bool WindowHider::addHotKeyWindow(int pos)
{
    if (pos < 0 || pos >= m_enumeration.size())
        return false;
    m_hotKeyWindows.append(m_enumeration[pos]);
    // The placements list is rebuilt with default entries at the new size, so placements stored by
    // earlier toggles are dropped and index k of both lists names the same window.
    m_placements = QList<Placement>(m_hotKeyWindows.size());
    return true;
}

HotKeyProfile::HotKey WindowHider::hotKey(int hotKeyId) const
{
    return HotKeyProfile::read(m_profile, hotKeyId);
}

void WindowHider::saveHotKey(int hotKeyId, const HotKeyProfile::HotKey& key)
{
    HotKeyProfile::write(m_profile, hotKeyId, key);
    // Releasing first frees the combination held under this id before the new one is registered.
    m_desktop.unregisterHotKey(hotKeyId);
    m_desktop.registerHotKey(hotKeyId, Desktop::modifiersFromHotKeyFlags(key.flags), key.virtualKey);
}

void WindowHider::toggleHotKeyWindows()
{
    for (int k = 0; k < m_hotKeyWindows.size(); ++k) {
        const WindowId window = m_hotKeyWindows[k];
        if (m_desktop.isWindowVisible(window)) {
            // The placement is read before hiding so the later show can put the window back where
            // it was.
            m_placements[k] = m_desktop.windowPlacement(window);
            m_desktop.hideWindow(window);
        } else {
            m_desktop.showWindow(window);
            m_desktop.setWindowPlacement(window, m_placements[k]);
            // Bringing a window to the front would restore one put back minimised.
            if (m_placements[k].state != Placement::Minimized)
                m_desktop.activateWindow(window);
        }
    }
}
