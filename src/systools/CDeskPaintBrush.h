#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

class Desktop;

// "Desk PaintBrush": a borderless window over the whole screen to draw on with the left
// mouse button. Under a compositor it is transparent; without one it shows a picture of the
// screen taken as it opens. A right click offers the pen colours, "Add" and "Dec" (a
// thicker or thinner pen, never below 1) and "Exit", which brings the task bar back and
// closes the window. The strokes are not kept.
class CDeskPaintBrush : public QWidget
{
    Q_OBJECT
public:
    enum : int { IdRed = 1, IdGreen, IdBlue, IdYellow, IdAdd, IdDec, IdExit };

    explicit CDeskPaintBrush(Desktop& desktop, QWidget* parent = nullptr);
    ~CDeskPaintBrush() override;

    // Hides the task bar and shows the window over the screen.
    void start();

    QColor penColour() const { return m_colour; }
    int penWidth() const { return m_width; }
    // Runs a command of the right-click menu.
    void command(int id);
    // What has been drawn so far (transparent where nothing is).
    const QImage& strokes() const { return m_strokes; }
    bool isTransparent() const { return m_transparent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Desktop& m_desktop;
    QColor m_colour = QColor(255, 0, 0);
    int m_width = 6;
    bool m_drawing = false;
    QPoint m_last;
    QImage m_strokes;
    QPixmap m_background;
    bool m_transparent = false;
    bool m_taskBarHidden = false;
};
