#pragma once
#include <QPixmap>
#include <QWidget>

class Desktop;
class FramelessFrame;

// The screen magnifier (window class "XTPWnd"): a borderless 300 x 180 window centred on the
// screen that shows, twice as large, the part of the screen under its own top-left quarter.
// Each time it becomes active it takes a fresh picture of the desktop (hiding itself for
// that); a left drag moves it, a right click closes it.
class CMagnifierWnd : public QWidget
{
    Q_OBJECT
public:
    enum : int { Width = 300, Height = 180 };

    explicit CMagnifierWnd(Desktop& desktop, QWidget* parent = nullptr);

    // Shows the window (centred the first time) and takes a fresh picture.
    void showMagnifier();
    const QPixmap& capture() const { return m_capture; }
    // The part of the picture shown: from the window's top-left, half its size.
    QRect sourceRect() const;
    // Takes the picture now (the window hides while it does).
    void recapture();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Desktop& m_desktop;
    FramelessFrame* m_frame;
    QPixmap m_capture;
    bool m_capturing = false;
    bool m_placed = false;
};
