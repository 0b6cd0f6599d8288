#include "online/await.h"

#include "support/world_test.h"

namespace trellis {
namespace {

struct Asker : Component {
    Sequence Ask(platform::Pending<int> pending) {
        try {
            answer = co_await Await(std::move(pending));
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }

    std::optional<int> answer;
    std::string failure;
};

using AwaitTest = WorldTest;

// An answer may be back from the network's thread before the first look at it. It still reaches the
// caller at a frame, never inside the call that asked, which would then find it done before it went on.
TEST_F(AwaitTest, AnAnswerArrivesAtAFrameHoweverSoonItIsThere) {
    struct Case {
        int framesUntilThere;
        bool refused;
        int framesUntilTaken;
    };
    for (const auto& [framesUntilThere, refused, framesUntilTaken] :
         {Case{0, false, 1}, Case{0, true, 1}, Case{3, false, 3}, Case{3, true, 3}}) {
        SCOPED_TRACE(testing::Message() << framesUntilThere << (refused ? " refused" : ""));
        Asker& asker = root.AddChild("Asker").Add<Asker>();
        const platform::Promise<int> promise;
        const auto settle = [&] {
            refused ? promise.Reject(std::runtime_error("refused")) : promise.Resolve(7);
        };
        if (framesUntilThere == 0) settle();
        asker.RunAsync(asker.Ask(promise.Result()));
        for (int frame = 1; frame <= framesUntilTaken; ++frame) {
            EXPECT_FALSE(asker.answer || !asker.failure.empty()) << "before frame " << frame;
            if (frame == framesUntilThere) settle();
            Frames(1);
        }
        EXPECT_EQ(asker.answer, refused ? std::nullopt : std::optional(7));
        EXPECT_EQ(asker.failure, refused ? "refused" : "");
    }
}

}  // namespace
}  // namespace trellis
