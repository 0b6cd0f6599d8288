#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class LineRenderer;
class Renderer;
}  // namespace trellis

namespace trellis::PoseGame {

class PosImg;

// The order of a card's markers and of the player's points.
enum Point {
    kHead,
    kRightElbow,
    kLeftElbow,
    kRightWrist,
    kLeftWrist,
    kRightShoulder,
    kLeftShoulder,
    kRightHip,
    kLeftHip,
    kRightKnee,
    kLeftKnee,
    kRightAnkle,
    kLeftAnkle,
    kPointCount
};

template <class T>
using PerPoint = std::array<T, kPointCount>;

enum class ObjType { Bonus, Malus, Obstace };

// Something on a card that is to be touched, or to be kept clear of.
class AddedObj : public Component, public ContactListener {
public:
    explicit AddedObj(ObjType objType) : type(objType) {}

    void OnTriggerEnter(Collider& /*other*/) override { Hited = ++touching_ > 0; }
    void OnTriggerExit(Collider& /*other*/) override { Hited = --touching_ > 0; }

    ObjType type;
    Handle<PosImg> pos;
    bool Hited = false;

private:
    int touching_ = 0;
};

// One pose card. Once shown, its picture travels to the player, is compared with them, and goes on past.
class PosImg : public Component {
public:
    static constexpr float kArrivalY = 0.18F;
    static constexpr float kCheckGapSeconds = 0.5F;

    void OnStart() override;

    // After its last comparison.
    Event<> passed;

    PerPoint<Handle<Object>> bodyPoints;  // They stay where the picture will arrive; each has a renderer.
    Handle<Renderer> posImg;
    Handle<Object> image;      // Has a renderer.
    Handle<Object> watchSign;  // Where a long card shows its stopwatch, which the HUD's stopwatch covers.
    Handle<LineRenderer> torsoLine, LArmLine, RArmLine, LLegLine, RLegLine;
    PerPoint<float> dis{};
    bool needJump = false;
    bool isLong = false;
    int longCount = 3;
    bool madeNextStep = false;
    std::vector<Handle<AddedObj>> Bonuses;
    std::vector<Handle<AddedObj>> Maluses;

private:
    Sequence Live();
    Sequence Leave();
    void HideMarkers();
};

}  // namespace trellis::PoseGame
