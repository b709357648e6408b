#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include "platform/Desktop.h"
#include "platform/HotKeyProfile.h"

class Profile;

// The window hider's state for the whole run: the visible windows of the last refresh (the
// enumeration list), the windows hidden with "Hide" in the order they were hidden (until
// they are revealed), and the hot-key window set with one placement per window, which hot
// key 108 hides and restores. Rows are numbered ("Pos") by their place in their list.
class WindowHider : public QObject
{
    Q_OBJECT
public:
    using WindowId = Desktop::WindowId;
    using Placement = Desktop::WindowPlacement;

    // Titles and class names are read up to this many characters.
    static constexpr int TextLength = 259;

    struct Row
    {
        QString title;
        QString className;
        int pos = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };

    WindowHider(Desktop& desktop, Profile& profile, QObject* parent = nullptr);

    // Enumerates the visible windows again and reads the rows of both lists.
    void refresh();
    const QList<Row>& visibleRows() const { return m_visibleRows; }
    const QList<Row>& hiddenRows() const { return m_hiddenRows; }
    const QList<WindowId>& enumeration() const { return m_enumeration; }
    const QList<WindowId>& hiddenSet() const { return m_hidden; }

    // Hides the window of a visible row and appends it to the hidden set. False (nothing
    // done) when `pos` is beyond the enumeration list or the window went meanwhile.
    bool hide(int pos);
    // Shows the window of a hidden row and removes it from the hidden set (later rows move
    // up). False (nothing done) when `pos` is beyond the hidden set.
    bool reveal(int pos);

    // The hot-key window set: emptied (with its placements) by each save, then given the
    // window of one visible row. False when `pos` is beyond the enumeration list.
    void clearHotKeyWindows();
    bool addHotKeyWindow(int pos);
    const QList<WindowId>& hotKeyWindows() const { return m_hotKeyWindows; }
    const QList<Placement>& placements() const { return m_placements; }

    // A hot key as the profile holds it (107 the panel's, 108 the hot-key window set's).
    HotKeyProfile::HotKey hotKey(int hotKeyId) const;
    // Writes the hot key to the profile and registers it; the combination registered
    // before under that id is released first, so the old keys stop acting.
    void saveHotKey(int hotKeyId, const HotKeyProfile::HotKey& key);

    // Hot key 108: each window of the set that is visible has its placement stored and is
    // hidden; each other one is shown, put back at its stored placement and brought to the
    // front. A window with no stored placement is shown where it was.
    void toggleHotKeyWindows();

private:
    Row rowFor(WindowId window, int pos) const;

    Desktop& m_desktop;
    Profile& m_profile;
    QList<WindowId> m_enumeration;
    QList<WindowId> m_hidden;
    QList<Row> m_visibleRows;
    QList<Row> m_hiddenRows;
    QList<WindowId> m_hotKeyWindows;
    QList<Placement> m_placements;
};
