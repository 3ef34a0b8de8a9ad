/*
 * Brings a stored window rectangle back to a place the user can reach on the screens now
 * connected, and writes the rectangle out again. Restoring puts the primary screen's area first in
 * the list, because placement falls back to the first entry. The stored record pairs the frame's
 * corner with the client area's size; QWidget's move and resize take just these, so saving and
 * restoring does not shift the window by its frame.
 */
#include "ui/WindowPlacementKeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tessel::ui {

namespace {

constexpr int kTitleBarHeight = 30; // the strip at the top of a window by which the user drags it
constexpr int kGrip = 60; // how much of the title bar must be on a screen for the user to reach it

int overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

} // namespace

QRect placeOnScreens(const QRect& stored, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return stored;
    const QRect titleBar(stored.left(), stored.top(), stored.width(), kTitleBarHeight);
    QRect best = screens.first();
    int bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect grip = titleBar.intersected(screen);
        // A window narrower than 60 must show its full width. One at left 1900 and 800 wide shows
        // only 20 pixels on a screen 1920 wide, so this screen does not keep it in place.
        if (grip.width() >= std::min(kGrip, stored.width()) && grip.height() >= kTitleBarHeight / 2
            && stored.width() <= screen.width() && stored.height() <= screen.height())
            return stored;
        // The strict comparison keeps the earlier screen on a tie, and the first one when no
        // screen overlaps.
        if (overlapArea(stored, screen) > bestArea) {
            bestArea = overlapArea(stored, screen);
            best = screen;
        }
    }
    QRect placed(QPoint(0, 0), stored.size().boundedTo(best.size()));
    placed.moveCenter(best.center());
    return placed;
}

bool restoreWindowPlacement(QWidget& window, const AppContext& context, bool& maximized)
{
    const std::optional<WindowPlacement> stored = readWindowPlacement(IniFile(context.files.settingsFileName));
    if (!stored)
        return false;
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    }
    const QRect frame = placeOnScreens({ stored->left, stored->top, stored->width, stored->height }, screens);
    // The window's minimum size wins over the screen's bound.
    window.resize(frame.size().expandedTo(window.minimumSize()));
    window.move(frame.topLeft());
    maximized = stored->maximized;
    return true;
}

void storeWindowPlacement(const QWidget& window, const AppContext& context)
{
    // The normal geometry is the client area; what is moved is the frame's corner.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    // A frame at (100, 100) around a client area at (108, 130) gives (-8, -30), so a normal area
    // at (308, 230) is stored with corner (300, 200).
    const QPoint frameOffset = window.frameGeometry().topLeft() - window.geometry().topLeft();
    const QPoint corner = normal.topLeft() + frameOffset;
    IniFile settings(context.files.settingsFileName);
    (void)writeWindowPlacement(
        settings, { corner.x(), corner.y(), normal.width(), normal.height(), window.isMaximized() });
}

} // namespace tessel::ui
