#include "games/riding/rocket_flight/player.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "games/riding/rocket_flight/flying_things.h"
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"
#include "platform/settings_store.h"

namespace trellis::RocketFly {
namespace {

constexpr const char* kDiamondKey = "Diamond";

}  // namespace

void Player::OnStart() {
    skinToShowNow = object.Instantiate(Random().Pick(skins)).SetLocalPosition({}).SetLocalScale(1);
}

bool Player::IsFlying() const {
    return isMoveForward && !GameController_RocketFly::_instance->_gameEnded;
}

void Player::OnFixedUpdate() {
    if (!IsFlying()) return;
    const Vec3 step = kRight * speed * Time().Delta();
    object.SetPosition(object.Position() + step);
    _cam->SetPosition(_cam->Position() + step);
}

void Player::OnTriggerEnter(Collider2D& other) {
    GameController_RocketFly& game = *GameController_RocketFly::_instance;
    if (game._gameEnded) return;
    Object& thing = other.object;
    if (thing.tag == kEnemyTag) {
        particleExplosion->Play();
        thing.Destroy();
        game.WrongHit();
        struck.Raise(thing.Position());
    } else if (thing.tag == kCoinTag || thing.tag == kDiamondTag) {
        game.RightHit();
        thing.Require<CoinController>().Remove();
    }
}

void DiamondScore::IncreaseDiamonds() {
    if (gameIsPlayNow) text->text = Numeral(++diamonds_);
}

// Added in one step to what the settings file holds, rather than read and written back, so that diamonds
// that another copy of the program stored meanwhile are not lost.
void DiamondScore::SaveDiamonds() const {
    Settings().AddInt(kDiamondKey, diamonds_);
}

}  // namespace trellis::RocketFly
