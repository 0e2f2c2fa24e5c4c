// The player's microphone over SDL's capture: what the device hears reaches the take, and a machine
// whose sound cannot open says so instead of recording nothing.
#include "player/Microphone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TestRuntime.h"

namespace raduga {
namespace {

struct AudioDriver {
    explicit AudioDriver(const char* name) {
        if (SDL_WasInit(SDL_INIT_AUDIO)) return;  // another driver is up: it cannot be chosen now
        setenv("SDL_AUDIODRIVER", name, 1);
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    ~AudioDriver() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool ok = false;
};

TEST(SdlMicrophone, NoSoundSystemIsAClearRefusal) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // as a machine whose sound will not open
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "the sound system is already up";
    {
        SdlMicrophone mic;
        std::string why;
        EXPECT_FALSE(mic.start(why));
        EXPECT_FALSE(why.empty());
        EXPECT_FALSE(mic.listening());
        EXPECT_TRUE(mic.stop().empty());
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlMicrophone, ATakeHoldsWhatTheDeviceHeard) {
    // SDL's disk driver hears a raw file: a known ramp of float samples.
    const std::string dir = test::tempDir("mic");
    const std::string raw = dir + "/heard.raw";
    std::vector<float> ramp(SdlMicrophone::kRate / 2);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 1000) / 1000.f - 0.5f;
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(ramp.data()), static_cast<std::streamsize>(ramp.size() * sizeof(float)));
    setenv("SDL_DISKAUDIOFILEIN", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms between buffers: the file is heard at once
    {
        AudioDriver d("disk");
        if (!d.ok) GTEST_SKIP() << "the disk audio driver cannot be chosen";
        SdlMicrophone mic;
        std::string why;
        ASSERT_TRUE(mic.start(why)) << why;
        EXPECT_TRUE(mic.listening());
        SDL_Delay(300);
        const std::vector<float> heard = mic.stop();
        EXPECT_FALSE(mic.listening());
        EXPECT_EQ(mic.rate(), SdlMicrophone::kRate);
        ASSERT_GE(heard.size(), 2000u);
        EXPECT_LE(heard.size(), static_cast<std::size_t>(SdlMicrophone::kMaxSeconds * SdlMicrophone::kRate));
        for (std::size_t i = 0; i < 2000; ++i) ASSERT_FLOAT_EQ(heard[i], ramp[i]) << i;
    }
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_DISKAUDIODELAY");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace raduga
