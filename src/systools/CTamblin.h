#pragma once
#include <QList>
#include <QObject>

#include "platform/Desktop.h"

// The mouse chord: the left and right buttons pressed together anywhere on the desktop
// hide, and the next chord restores, the desktop icons (windows of the desktop-icon type),
// the task bar (task-bar windows) and the other programs' windows on the screen, each while
// its check is 1. The calls keep the companion hook library's names and order: starthook
// when the hider window is initialised, SetCheck1..3 on its check boxes, UseForExit when it
// is cancelled or destroyed, stophook when it is destroyed.
class CTamblin : public QObject
{
    Q_OBJECT
public:
    explicit CTamblin(Desktop& desktop, QObject* parent = nullptr);
    // Shows what the chord hid and stops watching.
    ~CTamblin() override;

    // Starts watching the mouse buttons: 1 when the desktop reports them, else 0.
    int starthook();
    void SetCheck1(unsigned int check); // the desktop icons
    void SetCheck2(unsigned int check); // the task bar
    void SetCheck3(unsigned int check); // the windows
    // Shows again everything the chord has hidden.
    void UseForExit();
    // Stops watching: 1 when it was watching.
    int stophook();

    bool isHooked() const { return m_hooked; }
    unsigned int check(int n) const { return m_checks[n - 1]; }
    // What the last chord hid and the next one shows, in the order it was hidden.
    const QList<Desktop::WindowId>& hidden() const { return m_hidden; }

private:
    void buttonChanged(int button, bool pressed);
    void chord();

    Desktop& m_desktop;
    bool m_hooked = false;
    unsigned int m_checks[3] = {0, 0, 0};
    bool m_left = false;
    bool m_right = false;
    bool m_chorded = false; // both down, and the chord taken
    QList<Desktop::WindowId> m_hidden;
};
