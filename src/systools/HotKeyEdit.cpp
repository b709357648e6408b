/*
 * A line edit that records one hot key instead of text. Key presses become a modifier mask and a
 * one-byte virtual-key code in m_key, and showKey writes that key back as modifier text followed
 * by the key's name. While modifiers are held alone, the field shows just their prefix; releasing
 * them or leaving the field shows the stored key again. setValue unpacks the integer form, which
 * holds the modifiers in the high byte and the key in the low byte.
 */
#include "systools/HotKeyEdit.h"

#include "platform/VirtualKeys.h"

#include <QKeyEvent>

namespace {
// Bit values of the flags byte; modifierText always writes them in the order Ctrl, Shift, Alt.
constexpr int ShiftFlag = 1;
constexpr int CtrlFlag = 2;
constexpr int AltFlag = 4;

QString modifierText(int flags)
{
    QString out;
    if (flags & CtrlFlag)
        out += QStringLiteral("Ctrl + ");
    if (flags & ShiftFlag)
        out += QStringLiteral("Shift + ");
    if (flags & AltFlag)
        out += QStringLiteral("Alt + ");
    return out;
}

} // namespace

HotKeyEdit::HotKeyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumWidth(150);
}

void HotKeyEdit::setValue(int value)
{
    // For example, 0x0341 gives flags 3 (Shift and Ctrl) and key code 0x41.
    setHotKey({(value >> 8) & 0xFF, value & 0xFF});
}

void HotKeyEdit::setHotKey(const HotKeyProfile::HotKey& key)
{
    // Only the three modifier flags and a key code of one byte are a hot key.
    m_key = {key.flags & (ShiftFlag | CtrlFlag | AltFlag), key.virtualKey & 0xFF};
    // A key code of 0 means no hot key, so stray flags are dropped and the field shows empty.
    if (m_key.virtualKey == 0)
        m_key.flags = 0;
    showKey();
}

QString HotKeyEdit::textOf(const HotKeyProfile::HotKey& key)
{
    if (key.virtualKey == 0)
        return {};
    QString name = VirtualKeys::name(key.virtualKey);
    // A code that VirtualKeys has no name for shows as its number, such as #200.
    if (name.isEmpty())
        name = QStringLiteral("#%1").arg(key.virtualKey);
    return modifierText(key.flags) + name;
}

int HotKeyEdit::flagsOf(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ShiftModifier) ? ShiftFlag : 0) | ((modifiers & Qt::ControlModifier) ? CtrlFlag : 0)
           | ((modifiers & Qt::AltModifier) ? AltFlag : 0);
}

void HotKeyEdit::showKey()
{
    QLineEdit::setText(textOf(m_key));
    setCursorPosition(int(QLineEdit::text().size()));
}

bool HotKeyEdit::event(QEvent* e)
{
    // Tab and Escape alone belong to the dialog; every other key is the control's.
    if (e->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the press here as a key event instead of firing
        // a matching shortcut elsewhere.
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    const int flags = flagsOf(e->modifiers());
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) && flags == 0) {
        e->ignore();
        return;
    }
    e->accept();
    // Backspace or Delete without modifiers clears the hot key; with modifiers held, they can
    // become part of a hot key.
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && flags == 0) {
        setHotKey({});
        return;
    }
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        // Shows only the prefix of the held modifiers and leaves m_key unchanged; keyReleaseEvent
        // or focusOutEvent brings the stored key back.
        QLineEdit::setText(modifierText(flags));
        return;
    default:
        break;
    }
    const int vk = VirtualKeys::fromQtKey(key, e->modifiers() & Qt::KeypadModifier);
    // Keys without a one-byte code are ignored, and the previous value stays.
    if (vk == 0 || vk > 0xFF)
        return;
    setHotKey({flags, vk});
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    // Modifiers let go without a key: the control shows its value again.
    if (flagsOf(e->modifiers()) == 0)
        showKey();
}

void HotKeyEdit::focusOutEvent(QFocusEvent* e)
{
    showKey();
    QLineEdit::focusOutEvent(e);
}

void HotKeyEdit::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
}

void HotKeyEdit::mousePressEvent(QMouseEvent* e)
{
    // Takes focus but skips QLineEdit's handling, so a click never moves the cursor or selects
    // text.
    setFocus(Qt::MouseFocusReason);
    e->accept();
}
