/*
 * A fixed-size borderless magnifier that paints a stretched part of a desktop picture. recapture
 * hides the window, waits RepaintMs, grabs the primary screen, shows the window again and
 * repaints. m_capturing blocks re-entry and stays set for another RepaintMs so that the activation
 * from reshowing does not start a new capture. The painted part follows the window's position, so
 * a move only repaints from the picture already taken.
 */
#include "systools/CMagnifierWnd.h"

#include "controls/FramelessFrame.h"
#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
// How long the windows below get to repaint themselves once the magnifier is out of the way.
constexpr int RepaintMs = 120;
} // namespace

CMagnifierWnd::CMagnifierWnd(Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_desktop(desktop), m_frame(new FramelessFrame(this))
{
    setObjectName(QStringLiteral("XTPWnd"));
    setWindowTitle(QStringLiteral("Screen Magnifier"));
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // winId creates the native window here, so the class name is set before the window is first
    // shown.
    m_desktop.setWindowClass(winId(), QByteArrayLiteral("XTPWnd"));
}

void CMagnifierWnd::showMagnifier()
{
    if (!m_placed) {
        const QRect screen = m_desktop.screenGeometry();
        // The window is centred only once: on a 1920x1080 screen at the origin it lands at (810,
        // 450), and later calls keep wherever the user moved it.
        move(screen.x() + (screen.width() - Width) / 2, screen.y() + (screen.height() - Height) / 2);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    recapture();
}

QRect CMagnifierWnd::sourceRect() const
{
    // Half the window's size drawn over the whole window gives a 2x zoom: a 150x90 area at the
    // window's own position.
    return QRect(pos(), QSize(width() / 2, height() / 2));
}

void CMagnifierWnd::recapture()
{
    if (m_capturing)
        return;
    m_capturing = true;
    const bool wasVisible = isVisible();
    hide();
    QTimer::singleShot(RepaintMs, this, [this, wasVisible] {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            m_capture = screen->grabWindow(0);
        if (wasVisible)
            show();
        update();
        // The activation that showing again brings is not a new one.
        QTimer::singleShot(RepaintMs, this, [this] { m_capturing = false; });
    });
}

void CMagnifierWnd::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every activation not caused by a capture takes a new picture.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_capturing)
        recapture();
}

void CMagnifierWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_capture.isNull()) {
        // The picture is in device pixels; the source is in screen coordinates.
        const qreal ratio = m_capture.devicePixelRatio();
        const QRect src = sourceRect();
        p.drawPixmap(rect(), m_capture, QRectF(src.x() * ratio, src.y() * ratio, src.width() * ratio, src.height() * ratio));
    }
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CMagnifierWnd::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    update();
}

void CMagnifierWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}
