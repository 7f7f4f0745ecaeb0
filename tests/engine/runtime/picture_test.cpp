// clang-format off
// Before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format on

#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/runtime/interface.h"
#include "engine/runtime/interface_jvs.h"
#include "engine/runtime/picture_fit.h"
#include "engine/runtime/system.h"
#include "engine/runtime/window.h"
#include "engine/runtime/window_picture.h"
#include "platform/cabinet/desktop_cabinet.h"
#include "tests/support/pointing_devices.h"
#include "tests/support/private_display.h"
#include "tests/support/running_engine.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <X11/Xutil.h>

namespace {

struct Screen {
    uint32_t width, height;
    // Where the 1360 x 768 picture is shown on it.
    int32_t left, top, shownWidth, shownHeight;
};

constexpr Screen kScreens[] = {
    {1920, 1080, 4, 0, 1912, 1080},
    {2560, 1440, 5, 0, 2550, 1440},
    {1280, 1024, 0, 151, 1280, 722},
    {1366, 768, 3, 0, 1360, 768},
};

TEST(PictureFit, FillsTheBindingSideAndKeepsTheShape) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const PictureFit fit = fitPicture(1360, 768, screen.width, screen.height);
        EXPECT_EQ(fit.left, screen.left);
        EXPECT_EQ(fit.top, screen.top);
        EXPECT_EQ(fit.width, screen.shownWidth);
        EXPECT_EQ(fit.height, screen.shownHeight);
        // The shape is kept to within a pixel.
        const bool heightBinds = fit.height == int32_t(screen.height);
        EXPECT_LT(heightBinds ? std::abs(fit.width - fit.height * 1360.0 / 768.0)
                              : std::abs(fit.height - fit.width * 768.0 / 1360.0),
                  1.0);
    }
    const PictureFit same = fitPicture(1360, 768, 1360, 768);
    EXPECT_EQ(same.left + same.top, 0);
    EXPECT_EQ(same.width, 1360);
    EXPECT_EQ(fitPicture(1360, 768, 0, 0).width, 0);
}

TEST(PictureFit, MapsTheWindowIntoThePictureAndBarsToItsEdge) {
    const PictureFit fit = fitPicture(1360, 768, 1280, 1024); // Bars above and below.
    const struct {
        double x, y;
        float pictureX, pictureY;
    } cases[] = {
        {0, 151, 0, 0},          {640, 512, 680, 384},   {1280, 873, 1359, 767},
        {640, 0, 680, 0},        {640, 1023, 680, 767},  {-50, 512, 0, 384},
        {2000, 2000, 1359, 767}, {320, 331.5, 340, 192},
    };
    for (const auto& [x, y, pictureX, pictureY] : cases) {
        const PicturePoint point = fit.toPicture(x, y);
        EXPECT_FLOAT_EQ(point.x, pictureX) << x << "," << y;
        EXPECT_FLOAT_EQ(point.y, pictureY) << x << "," << y;
    }
    const PicturePoint same = fitPicture(1360, 768, 1360, 768).toPicture(300, 200);
    EXPECT_EQ(same.x, 300);
    EXPECT_EQ(same.y, 200);
}

/// What the display shows, read back from the X server.
class ScreenImage {
public:
    explicit ScreenImage(Display* display)
        : image_(XGetImage(display, DefaultRootWindow(display), 0, 0,
                           unsigned(DisplayWidth(display, DefaultScreen(display))),
                           unsigned(DisplayHeight(display, DefaultScreen(display))), AllPlanes,
                           ZPixmap),
                 [](XImage* image) { XDestroyImage(image); }) {}

    bool valid() const { return image_ != nullptr; }
    int width() const { return image_->width; }
    int height() const { return image_->height; }
    unsigned long at(int x, int y) const { return XGetPixel(image_.get(), x, y) & 0xFFFFFF; }

private:
    std::unique_ptr<XImage, void (*)(XImage*)> image_;
};

constexpr unsigned long kBlue = 0x0000FF;
constexpr int kMarkHalf = 3;

/// The engine on a display of the given size, in full screen or in a window, with the desktop
/// cabinet reading its pointer.
class PictureOnScreen : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.isRunning());
        test::enterRunDirectory();
    }

    void TearDown() override { _sSystem::shutDown(); }

    void boot(_sSystem::Screen screen) {
        ASSERT_TRUE(_sSystem::boot({}, screen));
        _sInterfaceJvs::initialize();
    }

    void afterCommands(const std::string& commands) {
        // xdotool's last step asks the server something, so all before it has been carried out.
        ASSERT_TRUE(display.xdotool(commands + " getmouselocation >/dev/null"));
        XSync(g_pDisplay, False);
        sWinProc_DrainEvents();
        _sInterfaceJvs::receive();
        _sInterface::update();
    }

    /// The main cursor, moved by its device as a mouse moves it.
    void pointAt(int x, int y) {
        test::PointingDevices devices(g_pDisplay);
        devices.move(devices.mainDevice(), x, y);
        afterCommands("");
    }

    /// Fills the picture with blue and marks the game's pointer with a red square, then shows it.
    static void drawAndShow() {
        _sRender::setRenderTarget(nullptr, true, true);
        const auto fill = [](int x, int y, int size, float red, float blue) {
            glScissor(x, int(_sSystem::ulWindowSizeY) - y - size, size, size);
            glClearColor(red, 0, blue, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        };
        glEnable(GL_SCISSOR_TEST);
        fill(0, 0, int(std::max(_sSystem::ulWindowSizeX, _sSystem::ulWindowSizeY)), 0, 1);
        fill(_sInterface::getMousePosX() - kMarkHalf, _sInterface::getMousePosY() - kMarkHalf,
             2 * kMarkHalf + 1, 1, 0);
        glDisable(GL_SCISSOR_TEST);
        windowPicture().show();
        glFinish();
        XSync(g_pDisplay, False);
    }

    /// The whole screen: the picture where it should be, the bars black, and the mark under the
    /// pointer.
    void expectShown(int pointerX, int pointerY) {
        const Screen& screen = GetParam();
        pointAt(pointerX, pointerY);
        // OpenGL learns of a new size of the window as it shows a frame.
        drawAndShow();
        drawAndShow();
        const ScreenImage shown(g_pDisplay);
        ASSERT_TRUE(shown.valid());
        ASSERT_EQ(shown.width(), int(screen.width));
        int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
        double redX = 0, redY = 0;
        int reds = 0, others = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const unsigned long pixel = shown.at(x, y);
                if (pixel == 0) {
                    continue;
                }
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                if ((pixel & 0xFF) < 0x80 && (pixel >> 16) > 0x80) {
                    redX += x + 0.5;
                    redY += y + 0.5;
                    ++reds;
                } else if (pixel != kBlue) {
                    ++others;
                }
            }
        }
        EXPECT_EQ(left, screen.left);
        EXPECT_EQ(top, screen.top);
        EXPECT_EQ(right - left + 1, screen.shownWidth);
        EXPECT_EQ(bottom - top + 1, screen.shownHeight);
        ASSERT_GT(reds, 0);
        // Only where the mark meets blue does the filter mix the two.
        EXPECT_LT(others, screen.shownWidth * screen.shownHeight / 1000);
        // Within one pixel of the picture as shown.
        const double pixel = double(screen.shownHeight) / 768.0;
        EXPECT_NEAR(redX / reds, pointerX + 0.5, std::max(1.0, pixel) + 0.5);
        EXPECT_NEAR(redY / reds, pointerY + 0.5, std::max(1.0, pixel) + 0.5);
    }

    test::PrivateDisplay display{"-screen 0 " + std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height) + "x24"};
    test::TemporaryDirectory state;
    platform::DesktopCabinet cabinet{2, state.path()};
    platform::ScopedCabinet installed{cabinet};
    platform::VirtualClock clock;
    platform::ScopedClock scopedClock{clock};
};

TEST_P(PictureOnScreen, FullScreenCoversTheDisplay) {
    boot(_sSystem::Screen::Full);
    EXPECT_TRUE(_sSystem::hasFlag(_sSystem::kFlagFullScreen));
    const Screen& screen = GetParam();
    expectShown(int(screen.width) / 3, int(screen.height) / 2);
    // Near the bottom right corner, with the whole mark inside the picture.
    const int inside = (2 * kMarkHalf + 1) * screen.shownHeight / 768;
    expectShown(screen.left + screen.shownWidth - inside, screen.top + screen.shownHeight - inside);
}

TEST_P(PictureOnScreen, AWindowResizedToTheScreenIsFilled) {
    boot(_sSystem::Screen::Window);
    const Screen& screen = GetParam();
    afterCommands("windowsize " + std::to_string(g_hWin) + " " + std::to_string(screen.width) +
                  " " + std::to_string(screen.height));
    expectShown(int(screen.width) * 2 / 3, int(screen.height) / 3);
    // Over a bar the mark stays on the picture's edge.
    if (screen.left > 0) {
        pointAt(0, int(screen.height) / 2);
        EXPECT_EQ(_sInterface::getMousePosX(), 0);
    } else {
        pointAt(10, int(screen.height) - 1);
        EXPECT_EQ(_sInterface::getMousePosY(), 767);
    }
}

std::string screenName(const testing::TestParamInfo<Screen>& info) {
    return "Screen" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureOnScreen, testing::ValuesIn(kScreens), screenName);

/// A driver without frame-buffer objects: the game draws on the window itself, at the picture's
/// own size, from the window's bottom left corner.
class PictureWithoutFrameBuffers : public PictureOnScreen {
protected:
    void SetUp() override {
        setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
        setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_framebuffer_object -GL_EXT_framebuffer_object",
               1);
        PictureOnScreen::SetUp();
    }

    // The tests after this one in the program get their frame-buffer objects back.
    void TearDown() override {
        PictureOnScreen::TearDown();
        unsetenv("MESA_GL_VERSION_OVERRIDE");
        unsetenv("MESA_EXTENSION_OVERRIDE");
    }
};

TEST_P(PictureWithoutFrameBuffers, PointersLandWhereThePictureIsDrawn) {
    boot(_sSystem::Screen::Window);
    ASSERT_EQ(windowPicture().frameBufferObject(), 0U);
    const Screen& screen = GetParam();
    afterCommands("windowsize " + std::to_string(g_hWin) + " " + std::to_string(screen.width) +
                  " " + std::to_string(screen.height));
    expectShown(700, 500);
    expectShown(screen.left + 1350, screen.top + 5);
    // In a window smaller than the picture, its top and right are cut off.
    afterCommands("windowsize " + std::to_string(g_hWin) + " 1280 720");
    pointAt(100, 10);
    EXPECT_EQ(_sInterface::getMousePosX(), 100);
    EXPECT_EQ(_sInterface::getMousePosY(), 10 + 768 - 720);
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureWithoutFrameBuffers,
                         testing::Values(Screen{1600, 900, 0, 132, 1360, 768}), screenName);

} // namespace
