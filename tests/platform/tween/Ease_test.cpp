#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include "platform/scene/Assets.h"
#include "platform/tween/EaseCodec.h"

using namespace raduga;

namespace {

// One curve with its fixed name and three inner points. The ends are not stored, since every curve
// here starts at 0 and finishes at 1.
struct EaseCase {
    Ease e;
    const char* name;
    float q1, half, q3;  // values at t = 0.25, 0.5, 0.75 from Penner's closed forms
};

// Reference values worked out from the published formulas (c1 = 1.70158 for the back curves).
const EaseCase kCases[] = {
    {Ease::Linear, "linear", 0.250000f, 0.500000f, 0.750000f},
    {Ease::InQuad, "easeInQuad", 0.062500f, 0.250000f, 0.562500f},
    {Ease::OutQuad, "easeOutQuad", 0.437500f, 0.750000f, 0.937500f},
    {Ease::InOutQuad, "easeInOutQuad", 0.125000f, 0.500000f, 0.875000f},
    {Ease::InCubic, "easeInCubic", 0.015625f, 0.125000f, 0.421875f},
    {Ease::OutCubic, "easeOutCubic", 0.578125f, 0.875000f, 0.984375f},
    {Ease::InOutCubic, "easeInOutCubic", 0.062500f, 0.500000f, 0.937500f},
    {Ease::InQuart, "easeInQuart", 0.003906f, 0.062500f, 0.316406f},
    {Ease::OutQuart, "easeOutQuart", 0.683594f, 0.937500f, 0.996094f},
    {Ease::InOutQuart, "easeInOutQuart", 0.031250f, 0.500000f, 0.968750f},
    {Ease::InQuint, "easeInQuint", 0.000977f, 0.031250f, 0.237305f},
    {Ease::OutQuint, "easeOutQuint", 0.762695f, 0.968750f, 0.999023f},
    {Ease::InOutQuint, "easeInOutQuint", 0.015625f, 0.500000f, 0.984375f},
    {Ease::InSine, "easeInSine", 0.076120f, 0.292893f, 0.617317f},
    {Ease::OutSine, "easeOutSine", 0.382683f, 0.707107f, 0.923880f},
    {Ease::InOutSine, "easeInOutSine", 0.146447f, 0.500000f, 0.853553f},
    {Ease::InExpo, "easeInExpo", 0.005524f, 0.031250f, 0.176777f},
    {Ease::OutExpo, "easeOutExpo", 0.823223f, 0.968750f, 0.994476f},
    {Ease::InOutExpo, "easeInOutExpo", 0.015625f, 0.500000f, 0.984375f},
    {Ease::InCirc, "easeInCirc", 0.031754f, 0.133975f, 0.338562f},
    {Ease::OutCirc, "easeOutCirc", 0.661438f, 0.866025f, 0.968246f},
    {Ease::InOutCirc, "easeInOutCirc", 0.066987f, 0.500000f, 0.933013f},
    {Ease::InBack, "easeInBack", -0.064137f, -0.087698f, 0.182590f},
    {Ease::OutBack, "easeOutBack", 0.817410f, 1.087697f, 1.064137f},
    {Ease::InOutBack, "easeInOutBack", -0.099682f, 0.500000f, 1.099682f},
    {Ease::InElastic, "easeInElastic", -0.005524f, -0.015625f, 0.088388f},
    {Ease::OutElastic, "easeOutElastic", 0.911612f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, "easeInOutElastic", 0.011969f, 0.500000f, 0.988031f},
    {Ease::InBounce, "easeInBounce", 0.027344f, 0.234375f, 0.527344f},
    {Ease::OutBounce, "easeOutBounce", 0.472656f, 0.765625f, 0.972656f},
    {Ease::InOutBounce, "easeInOutBounce", 0.117188f, 0.500000f, 0.882812f},
};

TEST(Ease, EveryCurveAtKnownPoints) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(ease(c.e, 0.f), 0.f);
        EXPECT_FLOAT_EQ(ease(c.e, 1.f), 1.f);
        // The table is rounded to six decimals, hence the tolerance. Values may leave the range
        // from 0 to 1: InBack at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25, about -0.0877.
        EXPECT_NEAR(ease(c.e, 0.25f), c.q1, 2e-5f);
        EXPECT_NEAR(ease(c.e, 0.5f), c.half, 2e-5f);
        EXPECT_NEAR(ease(c.e, 0.75f), c.q3, 2e-5f);
        // Must stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(easeFromName(c.name).has_value());
        EXPECT_EQ(*easeFromName(c.name), c.e);
        // Compares the characters; EXPECT_EQ on two C strings would compare pointers.
        EXPECT_STREQ(easeName(c.e), c.name);
    }
}

TEST(Ease, NamesFromSceneFiles) {
    // Letter case, dashes, underscores and a leading "ease" make no difference, so "outBack" and
    // "EASE_IN_OUT_SINE" both resolve. The prefix alone names no curve.
    const std::pair<const char*, std::optional<Ease>> names[] = {
        {"outBack", Ease::OutBack},
        {"EaseInBack", Ease::InBack},
        {"ease-out-circ", Ease::OutCirc},
        {"EASE_IN_OUT_SINE", Ease::InOutSine},
        {"Linear", Ease::Linear},
        {"easeOutWobble", std::nullopt},
        {"", std::nullopt},
        {"ease", std::nullopt},
    };
    for (const auto& [n, want] : names) EXPECT_EQ(easeFromName(n), want) << n;
}

struct NoObjects : LoadContext {
    void resolveObject(const std::string&, std::function<std::string(Node&)>) override {}
    Assets& assets() override { return a; }
    Assets a{""};
};

TEST(Ease, SceneFieldsReadAndWriteNames) {
    NoObjects ctx;
    Ease e = Ease::Linear;
    // An empty string means success; any other return is the error message.
    EXPECT_EQ(Codec<Ease>::read(nlohmann::json("ease-out-circ"), e, ctx), "");
    EXPECT_EQ(e, Ease::OutCirc);
    // The spelling that was read is not kept: "ease-out-circ" goes back as "easeOutCirc".
    EXPECT_EQ(Codec<Ease>::write(e), "easeOutCirc");
    EXPECT_NE(Codec<Ease>::read(nlohmann::json("wobbly"), e, ctx).find("unknown ease 'wobbly'"), std::string::npos);
    // A number is refused, so a curve cannot be given by its position in the enum.
    EXPECT_FALSE(Codec<Ease>::read(nlohmann::json(3), e, ctx).empty());
    EXPECT_EQ(e, Ease::OutCirc) << "a failed read leaves the field alone";
}

TEST(Ease, OutsideTheRangeClampsToTheEnds) {
    // Progress is clamped, not the result, since OutBack may rightly pass 1 inside its range.
    // Without the clamp its formula would give about -4.29 at -0.5.
    EXPECT_EQ(ease(Ease::OutBack, -0.5f), 0.f);
    EXPECT_EQ(ease(Ease::InElastic, 1.5f), 1.f);
}

}  // namespace
