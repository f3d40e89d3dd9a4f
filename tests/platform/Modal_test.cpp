#include "platform/gui/Modal.h"
#include "support/Scripted.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {
// Modal windows open centred over the active window, or over the screen where
// there is none, and always inside the screen's available area, the window
// manager's frame included.
TEST(Modal, WindowsOpenCentredOverTheirOwnerAndOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        std::optional<QRect> owner;
        bool atCorner; // the owner's centre leaves no room: the frame ends at the area's corner
    } rows[] = {
        {"over the active window", QRect(area.topLeft() + QPoint(100, 80), QSize(400, 300)), false},
        {"no active window: over the screen", std::nullopt, false},
        {"an owner at the corner: kept on the screen",
         QRect(area.bottomRight() - QPoint(150, 100), QSize(400, 300)), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget owner;
        if (row.owner) {
            owner.setGeometry(*row.owner);
            owner.show();
            owner.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
        }
        ScriptedPlatform platform;
        QRect frame;
        // Inside the area, and centred over the owner or the area, or at its corner.
        const auto placed = [&](const QRect& f) {
            const QPoint centre = (row.owner ? owner.frameGeometry() : area).center();
            return area.contains(f) &&
                   (row.atCorner ? f.bottomRight() == area.bottomRight()
                                 : (f.center() - centre).manhattanLength() <= 1);
        };
        // Shown, it is placed once more when its frame is known, however long
        // the window manager takes to build it.
        platform.onModal([&](QWidget* window) {
            window->show();
            (void)QTest::qWaitFor([&] { return placed(window->frameGeometry()); }, 20000);
            frame = window->frameGeometry();
        });
        auto* window = new QWidget;
        window->resize(200, 100);
        ShowModal(window);
        EXPECT_TRUE(placed(frame)) << "frame at " << frame.x() << ", " << frame.y();
    }
}
} // namespace
