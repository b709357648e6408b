#include "systools/CDeskPaintBrush.h"

#include "controls/PopupMenu.h"
#include "platform/Desktop.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

// A full-screen drawing overlay. start hides the task bar, sizes the window to the screen and
// shows it, and left-button drags paint antialiased lines into an off-screen image. paintEvent
// lays that image over a cleared window, a screen picture or white. The right-click menu feeds
// command, which sets the colour or width or exits. m_taskBarHidden lets the destructor bring the
// bar back when the window closes without Exit.
CDeskPaintBrush::CDeskPaintBrush(Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_desktop(desktop)
{
    setObjectName(QStringLiteral("CDeskPaintBrush"));
    setWindowTitle(QStringLiteral("Desk PaintBrush"));
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_DeleteOnClose);
    // Whether there is a compositor is decided once here, so paintEvent and start follow the same
    // background path for the window's whole life.
    m_transparent = m_desktop.hasCompositor();
    if (m_transparent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    setGeometry(m_desktop.screenGeometry());
}

CDeskPaintBrush::~CDeskPaintBrush()
{
    if (m_taskBarHidden)
        m_desktop.setTaskBarVisible(true);
}

void CDeskPaintBrush::start()
{
    m_desktop.setTaskBarVisible(false);
    m_taskBarHidden = true;
    const QRect screen = m_desktop.screenGeometry();
    setGeometry(screen);
    // The strokes image survives repeated starts and is recreated blank only when the screen size
    // changes; going from 1920x1080 to 2560x1440 clears it.
    if (m_strokes.size() != screen.size()) {
        m_strokes = QImage(screen.size(), QImage::Format_ARGB32_Premultiplied);
        m_strokes.fill(Qt::transparent);
    }
    // Without a compositor the window cannot be see-through: it shows the screen as it was.
    if (!m_transparent && !isVisible())
        if (QScreen* s = QGuiApplication::primaryScreen())
            m_background = s->grabWindow(0);
    show();
    raise();
    activateWindow();
}

void CDeskPaintBrush::command(int id)
{
    switch (id) {
    case IdRed: m_colour = QColor(255, 0, 0); break;
    case IdGreen: m_colour = QColor(0, 255, 0); break;
    case IdBlue: m_colour = QColor(0, 0, 255); break;
    case IdYellow: m_colour = QColor(255, 255, 0); break;
    case IdAdd: ++m_width; break;
    // Width never drops below 1: from 1, Dec gives max(1, 0) = 1.
    case IdDec: m_width = qMax(1, m_width - 1); break;
    case IdExit:
        // Clearing the flag keeps the destructor from showing the task bar a second time.
        m_desktop.setTaskBarVisible(true);
        m_taskBarHidden = false;
        close();
        break;
    default: break;
    }
}

void CDeskPaintBrush::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_transparent) {
        // Source mode writes transparent pixels instead of blending over old ones, which wipes the
        // area; SourceOver then restores normal blending for the strokes.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(event->rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (!m_background.isNull()) {
        const qreal ratio = m_background.devicePixelRatio();
        const QRect r = event->rect();
        // The source rectangle is scaled by the picture's pixel ratio: at ratio 2, the logical
        // rect (10,10,100,50) reads pixels (20,20,200,100).
        p.drawPixmap(r, m_background, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    } else {
        p.fillRect(event->rect(), Qt::white);
    }
    p.drawImage(event->rect(), m_strokes, event->rect());
}

void CDeskPaintBrush::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drawing = true;
    m_last = event->position().toPoint();
}

void CDeskPaintBrush::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing)
        return;
    const QPoint point = event->position().toPoint();
    QPainter p(&m_strokes);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(m_last, point);
    // The repaint area is the segment's bounding box grown on every side by the pen width plus 2,
    // so round caps are not clipped; a width of 6 grows it by 8.
    const int margin = m_width + 2;
    update(QRect(m_last, point).normalized().adjusted(-margin, -margin, margin, margin));
    m_last = point;
}

void CDeskPaintBrush::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drawing = false;
}

void CDeskPaintBrush::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu menu(this);
    menu.addItem(IdRed, QStringLiteral("Red"));
    menu.addItem(IdGreen, QStringLiteral("Green"));
    menu.addItem(IdBlue, QStringLiteral("Blue"));
    menu.addItem(IdYellow, QStringLiteral("Yellow"));
    menu.addItem(IdAdd, QStringLiteral("Add"));
    menu.addItem(IdDec, QStringLiteral("Dec"));
    menu.addItem(IdExit, QStringLiteral("Exit"));
    command(menu.exec(event->globalPos()));
}
