#include "bots/support/scripted.h"
#include "bots/support/sight.h"
#include "games/ball/table_tennis/controllers.h"
#include "playtest/bot.h"
#include "tracking/body_follower.h"

namespace trellis::TableTennis {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 100;
constexpr float kHandY = 160;
constexpr float kHandBesideHips = 230;
constexpr float kHandSpeed = 2500;
constexpr float kStrokeSeconds = 0.45F;
constexpr float kAtRest = 0.3F;
// How far out a hand may go and still be seen by the camera: the picture's edge, less a hand's width.
constexpr float kFarthestHand = 670;

// Reads each return from the ball's flight, and carries its hand to where the ball will pass.
class TableTennisBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const auto* byHand = GameController_TableTennis::_instance.Get();
        const TableTennisController& game =
            byHand ? *byHand
                   : static_cast<const TableTennisController&>(*GameController_TableTennis2::_instance);
        Watch(view, *game.ball);

        Vec2 hand{meetX_ * kBodyUnitsPerCourtUnit, kHandY};
        float speed = kHandSpeed;
        if (byHand && !byHand->fixedhand) hand.x = game.racquet->Position().x * kBodyUnitsPerCourtUnit;
        if (!byHand) hand.x = game.racquet->Require<BodyFollower>().BodyPositionFor({meetX_, 0}).x;
        if (!byHand && !game.served) {
            hand.y = Repeat(view.seconds, 2 * kStrokeSeconds) < kStrokeSeconds ? -20 : 560;
            speed = platform::kMaxHandSpeed;
        }
        hand.x = Clamp(hand.x, -kFarthestHand, kFarthestHand);
        body.x = Clamp(hand.x - (game.served || byHand ? kHandBesideHips : 110), -520, 520);
        body.rightArm = {.hand = hand, .speed = speed};
    }

private:
    void Watch(const BotView& view, const TableTennisBall& ball) {
        sight_.See(ball.CourtPosition(), view.seconds);
        if (!sight_.HasNoticed()) return;
        const Vec3 at = sight_.Position();
        const Vec3 velocity = sight_.Velocity();
        if (velocity.z < -1) {
            meetX_ = sight_.Expect(sight_.SecondsUntil(2, TableTennisBall::kStrikeZ)).x;
        } else {
            meetX_ = glm::length(velocity) < kAtRest && at.z < 5 ? at.x : 0;
        }
    }

    bots::Sight<Vec3> sight_;
    float meetX_ = 0;
};

// Serves as the bot does, then lets its arm hang and never meets a ball again.
class Server : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const auto* game =
            static_cast<const TableTennisController*>(GameController_TableTennis::_instance.Get());
        if (!game) game = GameController_TableTennis2::_instance.Get();
        hasServed_ = hasServed_ || game->served;
        if (!hasServed_) return bot_.Play(view, body);
        body.x = 0;
        body.rightArm = {.hand = Vec2(150, 0), .speed = kHandSpeed};
    }

private:
    TableTennisBot bot_;
    bool hasServed_ = false;
};

[[maybe_unused]] const bool offered =
    OfferPlayer("pingpong", "server", [] { return std::make_unique<Server>(); });

// Players who never watch the ball.
[[maybe_unused]] const bool sweepers =
    // The bat wipes from side to side over the table without a stop.
    bots::OfferScripted("pingpong", "wiper",
                        [](float t, platform::BodyIntent& body) {
                            body.rightArm = {.hand = Vec2(560 * bots::Triangle(t, 1.5F), kHandY)};
                        }) &&
    // Steps from side to side every 1.5 s, the bat held out before the body, and swings it up each time.
    bots::OfferScripted("pingpong", "stepper", [](float t, platform::BodyIntent& body) {
        body.x = 300 * bots::Alternate(t, 1.5F);
        const bool up = std::fmod(t, 1.5F) < 0.4F;
        body.rightArm = {.fromShoulder = up ? Vec2(80, 250) : Vec2(120, -150)};
    });

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<TableTennisBot>();
}

}  // namespace trellis::TableTennis
