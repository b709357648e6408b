#pragma once
#include <QLineEdit>

#include "platform/HotKeyProfile.h"

// A hot-key control: the user presses a key with its modifiers and the control shows it
// ("Ctrl + Alt + K"). Its value is (flags << 8) | virtual key, flags 1 Shift, 2 Ctrl,
// 4 Alt; 0 shows nothing. Backspace or Delete alone empty it; Tab and Escape alone go on
// to the dialog; modifiers held without a key show until released.
class HotKeyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HotKeyEdit(QWidget* parent = nullptr);

    int value() const { return (m_key.flags << 8) | (m_key.virtualKey & 0xFF); }
    void setValue(int value);
    HotKeyProfile::HotKey hotKey() const { return m_key; }
    void setHotKey(const HotKeyProfile::HotKey& key);

    // "Ctrl + Shift + Alt + F8"; empty for no key.
    static QString textOf(const HotKeyProfile::HotKey& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    static int flagsOf(Qt::KeyboardModifiers modifiers);
    void showKey();

    HotKeyProfile::HotKey m_key;
};
