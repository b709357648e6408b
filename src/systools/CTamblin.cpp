/*
 * Turns the desktop's mouse-button reports into a chord: buttonChanged tracks the left and right
 * buttons and calls chord once each time both are down. chord hides the visible windows whose type
 * has its check set and records them in m_hidden. While that list is not empty, the next chord
 * shows them again through UseForExit instead. Reports count only between starthook and stophook.
 */
#include "systools/CTamblin.h"

#include <utility>

namespace {
// Button numbers as Desktop::mouseButton reports them; any other number is ignored.
constexpr int LeftButton = 1;
constexpr int RightButton = 3;
} // namespace

CTamblin::CTamblin(Desktop& desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    connect(&m_desktop, &Desktop::mouseButton, this, &CTamblin::buttonChanged);
}

CTamblin::~CTamblin()
{
    UseForExit();
    stophook();
}

int CTamblin::starthook()
{
    m_hooked = m_desktop.watchMouseButtons(true);
    // Clears the button state so that a press seen before watching began cannot complete a chord.
    m_left = m_right = m_chorded = false;
    return m_hooked ? 1 : 0;
}

int CTamblin::stophook()
{
    if (!m_hooked)
        return 0;
    m_desktop.watchMouseButtons(false);
    m_hooked = false;
    return 1;
}

void CTamblin::SetCheck1(unsigned int check)
{
    m_checks[0] = check;
}

void CTamblin::SetCheck2(unsigned int check)
{
    m_checks[1] = check;
}

void CTamblin::SetCheck3(unsigned int check)
{
    m_checks[2] = check;
}

void CTamblin::UseForExit()
{
    // The list is emptied before the windows are shown, so a second call, such as the destructor's
    // after a cancel, shows nothing twice.
    const QList<Desktop::WindowId> hidden = std::exchange(m_hidden, {});
    for (Desktop::WindowId window : hidden)
        m_desktop.showWindow(window);
}

void CTamblin::buttonChanged(int button, bool pressed)
{
    if (!m_hooked || (button != LeftButton && button != RightButton))
        return;
    (button == LeftButton ? m_left : m_right) = pressed;
    // Another chord can fire only after both buttons are up; releasing one button and pressing it
    // again while the other stays down does not fire one.
    if (!m_left && !m_right)
        m_chorded = false;
    // One chord per press of both buttons, taken when the second goes down.
    if (pressed && m_left && m_right && !m_chorded) {
        m_chorded = true;
        chord();
    }
}

void CTamblin::chord()
{
    if (!m_hidden.isEmpty()) {
        UseForExit();
        return;
    }
    for (Desktop::WindowId window : m_desktop.visibleWindows()) {
        const Desktop::WindowType type = m_desktop.windowType(window);
        const bool wanted = (type == Desktop::WindowType::DesktopIcons && m_checks[0])
                            || (type == Desktop::WindowType::TaskBar && m_checks[1])
                            || (type == Desktop::WindowType::Normal && m_checks[2]
                                // a minimised window is off the screen already
                                && m_desktop.windowPlacement(window).state != Desktop::WindowPlacement::Minimized);
        if (!wanted)
            continue;
        m_desktop.hideWindow(window);
        m_hidden.append(window);
    }
}
