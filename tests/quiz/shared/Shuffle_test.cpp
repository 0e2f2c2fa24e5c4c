/*
 * Checks the in-place shuffle and the random pick on a runtime whose seed decides the draws. Some
 * tests look for lost or doubled elements, others at how evenly the orders come up and whether a
 * seed repeats them.
 */
#include "quiz/shared/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Api.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

TEST(QuizShuffle, KeepsEveryElementOfRecordsHandlesAndSprites) {
    test::TestRuntime rt;
    struct Entry {
        int id;
        std::string name;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 12; ++i) entries.push_back({i, "z" + std::to_string(i)});
    std::vector<ObjRef> objects;
    for (int i = 0; i < 5; ++i) objects.emplace_back(Objects::create("O" + std::to_string(i)));
    Sprite a, b, c;
    std::vector<const Sprite*> sprites{&a, &b, &c};

    // Copies of the handles and pointers from before the shuffle; finding each one exactly once
    // afterwards rules out both loss and doubling.
    auto objectsBefore = objects;
    auto spritesBefore = sprites;
    quiz::Shuffle(entries);
    quiz::Shuffle(objects);
    quiz::Shuffle(sprites);

    std::vector<int> ids;
    for (auto& z : entries) {
        EXPECT_EQ(z.name, "z" + std::to_string(z.id)) << "records move whole";
        ids.push_back(z.id);
    }
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(ids[static_cast<std::size_t>(i)], i);
    for (auto& o : objectsBefore) EXPECT_EQ(std::count(objects.begin(), objects.end(), o), 1);
    for (auto* s : spritesBefore) EXPECT_EQ(std::count(sprites.begin(), sprites.end(), s), 1);
}

TEST(QuizShuffle, EmptyAndSingleArraysAreLeftAlone) {
    test::TestRuntime rt;
    std::vector<int> none;
    quiz::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{42};
    quiz::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(QuizShuffle, AllOrdersComeUpAboutEquallyOften) {
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", 3);
    std::map<std::vector<int>, int> count;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v{0, 1, 2};
        quiz::Shuffle(v);
        ++count[v];
    }
    ASSERT_EQ(count.size(), 6u);
    // 6000 runs over 3! = 6 orders give 1000 each on average, so every count has to lie between
    // 851 and 1149. The fixed seed keeps the counts the same from one run of the test to the next.
    for (auto& [order, k] : count) {
        EXPECT_GT(k, runs / 6 - 150);
        EXPECT_LT(k, runs / 6 + 150);
    }
}

TEST(QuizShuffle, SameSeedSameOrder) {
    auto order = [](std::uint64_t seed) {
        // Each call builds its own runtime, so the draws start afresh from the seed and an earlier
        // call cannot shift the order.
        test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", seed);
        std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        quiz::Shuffle(v);
        return v;
    };
    EXPECT_EQ(order(5), order(5));
    EXPECT_NE(order(5), order(6)) << "a different seed gives another order (12! orders)";
}

TEST(QuizShuffle, RandomElementPicksFromTheArray) {
    test::TestRuntime rt;
    std::vector<int> v{3, 5, 9};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[quiz::randomElement(v)];
    EXPECT_EQ(seen.size(), 3u);
    for (auto& [x, k] : seen) EXPECT_TRUE(x == 3 || x == 5 || x == 9);
    // An empty array has nothing to pick, so for a pointer type the result is null.
    EXPECT_EQ(quiz::randomElement(std::vector<const SoundClip*>{}), nullptr);
}

}  // namespace
