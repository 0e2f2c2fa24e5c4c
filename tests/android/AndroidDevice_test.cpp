/*
 * Checks AndroidDevice against a fake toolkit that writes down each call instead of showing
 * anything. Requests go from the device to the toolkit, and answers come back through post() with
 * the dialog's id and wait for pump() to run the callback. The tests cover the link filter, that
 * hand-over between threads, and answers that arrive for a dialog already replaced.
 */
#include "android/AndroidDevice.h"

#include <gtest/gtest.h>

#include <thread>

using namespace raduga;
using namespace raduga::android;

namespace {

// Each call becomes one line of text, so a test can compare the whole history, order included. The
// dialog's message is left out of that line.
struct RecordingToolkit : AndroidToolkit {
    std::vector<std::string> calls;
    int lastDialog = 0;
    void showToast(const std::string& text, bool longDuration) override {
        calls.push_back("toast " + text + (longDuration ? " long" : " short"));
    }
    void showDialog(int id, const std::string& title, const std::string&, const std::string& positive,
                    const std::string& negative, bool cancelable) override {
        // The id is the device's own choice; tests need it to post an answer to this very dialog.
        lastDialog = id;
        calls.push_back("dialog " + title + " " + positive + "/" + negative + (cancelable ? " cancelable" : ""));
    }
    void openUrl(const std::string& url) override { calls.push_back("url " + url); }
    std::string culture() override { return "ru-RU"; }
    std::string storeKind() override { return "RuStore"; }
};

struct AndroidDeviceTest : testing::Test {
    RecordingToolkit kit;
    std::vector<std::string> errors;
    // The device is built from kit and reports into errors, so both are declared before it. The
    // filter is a plain prefix test: rfind at position 0 matches only at the start.
    AndroidDevice dev{kit, [](const std::string& u) { return u.rfind("https://store/", 0) == 0; },
                      [this](const std::string& e) { errors.push_back(e); }};
    std::vector<std::string> ran;

    void open(bool cancelable = true) {
        Device::Dialog d;
        d.title = "Оцените";
        d.positive = "Да";
        d.negative = "Нет";
        d.cancelable = cancelable;
        d.onPositive = [this] { ran.push_back("positive"); };
        d.onNegative = [this] { ran.push_back("negative"); };
        d.onCancel = [this] { ran.push_back("cancel"); };
        dev.showDialog(std::move(d));
    }
};

TEST_F(AndroidDeviceTest, ToastsAndStoreLinksReachTheActivityOtherLinksDoNot) {
    dev.showToast("Нажмите ещё раз для выхода", false);
    dev.showToast("Спасибо", true);
    dev.openUrl("https://store/ru.raduga.colors");
    dev.openUrl("https://example.org/");
    EXPECT_EQ(kit.calls, (std::vector<std::string>{"toast Нажмите ещё раз для выхода short", "toast Спасибо long",
                                                   "url https://store/ru.raduga.colors"}));
    // The refused link never reached the toolkit, and it is reported once, by name.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("https://example.org/"), std::string::npos);
}

TEST_F(AndroidDeviceTest, AnswersFromTheUiThreadRunOnTheGameThreadAtThePump) {
    struct Case {
        DialogAnswer answer;
        const char* ran;
    };
    for (Case c : {Case{DialogAnswer::Positive, "positive"}, Case{DialogAnswer::Negative, "negative"},
                   Case{DialogAnswer::Cancel, "cancel"}}) {
        ran.clear();
        open();
        const int id = kit.lastDialog;
        // Joining before the checks makes the outcome certain: the answer has been posted, yet no
        // callback may have run and the dialog still counts as open.
        std::thread ui([&] { dev.post(id, c.answer); });
        ui.join();
        EXPECT_TRUE(ran.empty()) << "nothing of the game runs on the user-interface thread";
        ASSERT_NE(dev.openDialog(), nullptr);
        dev.pump();
        EXPECT_EQ(ran, std::vector<std::string>{c.ran});
        EXPECT_EQ(dev.openDialog(), nullptr);
        dev.pump();
        EXPECT_EQ(ran.size(), 1u) << "an answer runs once";
    }
}

TEST_F(AndroidDeviceTest, LateAnswersToAReplacedDialogAreDropped) {
    open();
    const int first = kit.lastDialog;
    open();
    // The first dialog's id is out of date once the second opens, so its answer must neither run a
    // callback nor close the second.
    dev.post(first, DialogAnswer::Positive);
    dev.pump();
    EXPECT_TRUE(ran.empty());
    ASSERT_NE(dev.openDialog(), nullptr) << "the second dialog is still up";
    dev.post(kit.lastDialog, DialogAnswer::Negative);
    dev.pump();
    EXPECT_EQ(ran, std::vector<std::string>{"negative"});
}

}  // namespace
