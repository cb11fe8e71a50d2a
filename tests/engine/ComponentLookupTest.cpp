#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/TestApp.h"

namespace {

struct Tappable {
    virtual ~Tappable() = default;
    virtual int Taps() const = 0;
};

struct Base : engine::Component {};
struct Derived : Base {};
struct Ticking : engine::Behaviour, Tappable {
    int Taps() const override { return 3; }
};

// The lookup by class key answers what dynamic_cast answers: the first component, in the order they were
// added, that is a T, for the class itself, its bases and an interface beside Component; asked twice (the
// second time from what it remembered), the same.
TEST(ComponentLookup, FindsTheFirstComponentThatIsAT) {
    TestApp app;
    engine::Object& o = app.root().CreateChild("O");
    auto& image = o.AddComponent<engine::Image>();
    auto& derived = o.AddComponent<Derived>();
    auto& base = o.AddComponent<Base>();
    auto& ticking = o.AddComponent<Ticking>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(o.GetComponent<engine::Image>(), &image);
        EXPECT_EQ(o.GetComponent<engine::Component>(), &image);
        EXPECT_EQ(o.GetComponent<Base>(), &derived) << "a derived class counts, in its place";
        EXPECT_EQ(o.GetComponent<Derived>(), &derived);
        EXPECT_EQ(o.GetComponent<engine::Behaviour>(), &ticking);
        EXPECT_EQ(o.GetComponent<Ticking>(), &ticking);
        ASSERT_EQ(o.GetComponent<Tappable>(), static_cast<Tappable*>(&ticking));
        EXPECT_EQ(o.GetComponent<Tappable>()->Taps(), 3);
        EXPECT_EQ(o.GetComponent<engine::Text>(), nullptr);
    }
    engine::Object& other = app.root().CreateChild("Other");
    other.AddComponent<Base>();
    EXPECT_EQ(other.GetComponent<Derived>(), nullptr) << "a base is not its derived class";
    EXPECT_EQ(o.image(), &image);
    ASSERT_EQ(o.behaviours().size(), 1u);
    EXPECT_EQ(o.behaviours()[0], &ticking);
    (void)base;
}

// Blocks of one size class are distinct, aligned and handed out again once freed; sizes past the largest
// class and a pool's own end (its slabs freed, which the leak check sees) work too.
TEST(BlockPool, HandsOutDistinctBlocksAndReusesFreedOnes) {
    engine::BlockPool pool;
    std::set<void*> seen;
    std::vector<void*> blocks;
    for (std::size_t size : {1u, 16u, 17u, 100u, 1024u}) {
        for (int i = 0; i < 2000; ++i) {  // more than one slab of each
            void* b = pool.Allocate(size);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % engine::BlockPool::kStep, 0u);
            EXPECT_TRUE(seen.insert(b).second) << "size " << size;
            std::memset(b, 0xAB, size);
            blocks.push_back(b);
        }
        void* last = blocks.back();
        pool.Free(last, size);
        EXPECT_EQ(pool.Allocate(size), last) << "size " << size;
    }
    void* large = pool.Allocate(5000);
    std::memset(large, 0, 5000);
    pool.Free(large, 5000);
    std::size_t i = 0;
    for (std::size_t size : {1u, 16u, 17u, 100u, 1024u})
        for (int k = 0; k < 2000; ++k) pool.Free(blocks[i++], size);
}

}  // namespace
