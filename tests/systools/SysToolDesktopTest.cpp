#include "systools/CDeskPaintBrush.h"
#include "systools/CMagnifierWnd.h"
#include "platform/linux/X11Desktop.h"
#include "support/TestWait.h"
#include "support/XDisplayFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window of four coloured quarters, 200 x 200, at a known place.
class Quarters : public QWidget
{
public:
    Quarters() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(200, 200, 200, 200);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(0, 0, 100, 100, Qt::red);
        p.fillRect(100, 0, 100, 100, Qt::green);
        p.fillRect(0, 100, 100, 100, Qt::blue);
        p.fillRect(100, 100, 100, 100, Qt::yellow);
    }
};

int viewableTrayers()
{
    const ToolResult r = runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                              QStringLiteral("--class"), QStringLiteral("trayer")});
    return r.ok() ? int(r.out.trimmed().split('\n').size()) : 0;
}

QColor screenPixel(const QPoint& at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

TEST(SysToolDesktop, MagnifierShowsTwiceWhatLiesUnderIt)
{
    Quarters quarters;
    quarters.show();
    quarters.raise();
    // Wherever the window manager put it (slow on a loaded machine).
    ASSERT_TRUE(waitUntil([&] { return screenPixel(quarters.mapToGlobal(QPoint(50, 50))) == QColor(Qt::red); }, 20000));
    const QPoint origin = quarters.mapToGlobal(QPoint(0, 0));

    X11Desktop desktop;
    CMagnifierWnd magnifier(desktop);
    magnifier.showMagnifier();
    // Centred on the screen, then moved so that its source (its top-left quarter) covers
    // x 50..200, y 50..140 of the quarters: red, green, blue and yellow meet at (100, 100).
    EXPECT_EQ(magnifier.pos(), QPoint((1024 - 300) / 2, (768 - 180) / 2));
    ASSERT_TRUE(waitUntil([&] { return !magnifier.capture().isNull() && magnifier.isVisible(); }, 5000));
    magnifier.move(origin + QPoint(50, 50));
    ASSERT_TRUE(waitUntil([&] { return magnifier.pos() == origin + QPoint(50, 50); }, 5000));
    const QImage shown = magnifier.grab().toImage();
    // Shown point (x, y) comes from (50 + x/2, 50 + y/2) of the quarters: (10, 10) -> (55, 55)
    // red; (200, 10) -> (150, 55) green; (10, 170) -> (55, 135) blue; (200, 170) -> (150, 135)
    // yellow.
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(200, 10), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(10, 170), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(200, 170), QColor(Qt::yellow));
    // The one-pixel frame.
    EXPECT_EQ(shown.pixelColor(0, 90), QColor(Qt::black));

    // Found by its window class (it hides for a moment whenever it takes a new picture).
    EXPECT_TRUE(waitUntil([] {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                                   QStringLiteral("XTPWnd")}).ok();
    }, 5000));

    // A right click closes it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), magnifier.mapToGlobal(QPointF(20, 20)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&magnifier, &press);
    EXPECT_FALSE(magnifier.isVisible());
}

TEST(SysToolDesktop, PaintBrushHidesTheTaskBarUntilExit)
{
    ASSERT_TRUE(waitUntil([] { return viewableTrayers() > 0; }, 5000));
    X11Desktop desktop;
    auto* brush = new CDeskPaintBrush(desktop);
    QPointer<CDeskPaintBrush> alive(brush);
    brush->start();
    EXPECT_FALSE(brush->isTransparent()); // no compositor here: it draws over a picture of the screen
    EXPECT_TRUE(waitUntil([] { return viewableTrayers() == 0; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return brush->isVisible(); }, 5000));
    EXPECT_EQ(brush->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(brush->windowTitle(), QStringLiteral("Desk PaintBrush"));

    brush->command(CDeskPaintBrush::IdExit);
    EXPECT_TRUE(waitUntil([] { return viewableTrayers() > 0; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return alive.isNull(); }, 5000));
}
