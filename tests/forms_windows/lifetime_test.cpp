/*
 * Checks when an object given to Retire is deleted and when its tokens go dead, using an object
 * whose destructor sets a flag held by the test, readable after the object is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "forms/lifetime.h"

namespace tarvolin::forms {
namespace {

class Tracked : public Lifetime {
public:
    explicit Tracked(bool& deleted) : deleted_(deleted) {}
    ~Tracked() override { deleted_ = true; }

private:
    // The flag must outlive the object, because the destructor writes through this reference.
    bool& deleted_;
};

TEST(Lifetime, RetiringWaitsForTheOutermostDispatch) {
    struct Case {
        int depthAtRetire;
        bool deletedAtRetire;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        bool deleted = false;
        auto object = std::make_unique<Tracked>(deleted);
        Tracked& ref = *object;
        const AliveToken token = ref.Token();
        {
            std::unique_ptr<DispatchScope> scopes[3];
            for (int i = 0; i < c.depthAtRetire; ++i) scopes[i] = std::make_unique<DispatchScope>(ref);
            Retire(std::move(object));
            EXPECT_EQ(deleted, c.deletedAtRetire) << c.depthAtRetire;
            EXPECT_FALSE(token);  // dead at once, whenever the memory goes
            // Closes from the innermost outwards but leaves scopes[0] to the end of the block: at
            // depth 3 it resets 2, then 1, and the deletion is expected only once 0 closes.
            for (int i = c.depthAtRetire - 1; i > 0; --i) {
                scopes[i].reset();
                EXPECT_FALSE(deleted) << "an inner dispatch returned";
            }
        }
        EXPECT_TRUE(deleted) << c.depthAtRetire;
    }
}

TEST(Lifetime, ATokenOutlivesItsObject) {
    bool deleted = false;
    // Declared outside the block so it can be read after the object's destruction.
    AliveToken token;
    {
        auto object = std::make_unique<Tracked>(deleted);
        token = object->Token();
        EXPECT_TRUE(token);
    }
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(token);  // deleting is not ending: only Retire and EndLife end a life
    EXPECT_FALSE(AliveToken{});
}

} // namespace
} // namespace tarvolin::forms
