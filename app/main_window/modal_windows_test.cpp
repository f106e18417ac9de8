// The program's modal windows under Wine (姓名评测, 生辰八字, 联系我们, 换皮肤), each opened as the main
// window opens it: none can be minimised while the windows it disabled wait for it, neither by a caption
// button (there is none, so the caption buttons' keys reach none either) nor by the system's command.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/about/about_window.h"
#include "app/scoring/birth_chart_window.h"
#include "app/scoring/scoring_window.h"
#include "app/skin_settings/skin_settings_window.h"
#include "app/testing/modal_test_support.h"
#include "app/testing/shell_test_support.h"
#include "runtime/forms/form_runtime.h"
#include "skin/core/skin_form_record.h"
#include "skin/core/skin_registry.h"

namespace app_test {
namespace {

using ModalWindowsTest = ShellTest;

forms::Form* OpenModalForm()
{
    for (forms::Form* form : forms::OpenForms())
        if (form->IsModal() && form->IsAlive())
            return form;
    return nullptr;
}

TEST_F(ModalWindowsTest, NoModalWindowCanBeMinimised)
{
    LayOutDataFolder("王", true);
    ASSERT_TRUE(OpenMainWindow());
    const struct {
        const char* name;
        std::function<void()> open;
    } windows[] = {
        {"姓名评测", [&] { OpenNameScoringWindow(*window_); }},
        {"生辰八字", [&] { OpenBirthChartWindow(*window_); }},
        {"联系我们", [&] { OpenAboutWindow(*window_); }},
        {"换皮肤", [&] { OpenSkinSettingsWindow(window_); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        bool checked = false;
        RunInsideNextModalLoop([&] {
            forms::Form* modal = OpenModalForm();
            ASSERT_NE(nullptr, modal);
            HWND window = modal->Window();
            EXPECT_FALSE(IsWindowEnabled(window_->Window())) << "the main window waits for it";
            EXPECT_FALSE(GetWindowLongPtrA(window, GWL_STYLE) & WS_MINIMIZEBOX);
            const SkinFormRecord* form = SkinFormOfWindow(window);
            ASSERT_NE(nullptr, form);
            EXPECT_FALSE(form->hasMinimizeButton);
            for (const auto& button : form->captionButtons)
                EXPECT_NE(kCaptionMinimize, button->kind) << button->tipText;
            // The command the caption button, its keys, the system's menu and the task bar send.
            SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            forms::ProcessPendingMessages();
            EXPECT_FALSE(IsIconic(window));
            EXPECT_TRUE(IsWindowVisible(window));
            EXPECT_EQ(window, GetActiveWindow()) << "it keeps the keyboard";
            checked = true;
            modal->Close();
        });
        w.open();
        EXPECT_TRUE(checked);
        EXPECT_TRUE(IsWindowEnabled(window_->Window()));
    }
    // The main window, which no window waits for, keeps its minimise.
    EXPECT_TRUE(GetWindowLongPtrA(window_->Window(), GWL_STYLE) & WS_MINIMIZEBOX);
}

}  // namespace
}  // namespace app_test
