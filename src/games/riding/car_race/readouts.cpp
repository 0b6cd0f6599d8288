/*
 * Keeps the race's badges and hints in step with the race controller. OnUpdate works out afresh
 * which widgets should be visible, and Show turns that into an appearance or a dismissal only when
 * something changes. Lap texts come from the lap line's event and the start of the race, whereas
 * the place is compared with the last one shown.
 */
#include "art/crowd.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "engine/ui/numerals.h"
#include "frame/game_scene.h"
#include "frame/localization/localize_text.h"
#include "games/riding/car_race/race_show.h"

namespace trellis::CarRace {
namespace {

using namespace art;

constexpr float kTopRow = -66;
// The middle of the hint's time: it shows on the first level while finishTime is between 1 and 5.
constexpr float kSteerHintSeconds = 3;
constexpr float kWrongWaySeconds = 1;

Text& AddBadge(HudCanvas& hud, float x, float width, const char* icon) {
    Text& text = Localize(Badge(
        hud.object, "", {.at = {x, kTopRow}, .size = {width, 88}, .anchor = anchor::kTop, .icon = icon}));
    // The badge is the text's parent, so it is the parent that gets hidden here and shown again in
    // OnUpdate.
    text.object.Parent()->SetActive(false).Add<Appear>();
    return text;
}

// Called on every update, so it acts only on a difference and doesn't dismiss a hidden widget
// again.
void Show(Object& widget, bool show) {
    if (show != widget.IsActive()) show ? void(widget.SetActive(true)) : Dismiss(widget);
}

class Readouts : public Component {
public:
    Readouts(GameController_Car& race, const Circuit& circuit, LoopTrigger& lapLine)
        : race_(race), circuit_(circuit) {
        lapLine.lapBegun.Connect(*this, [this](int lap) { ShowLap(lap); });
        race.raceStarted.Connect(*this, [this] { ShowLap(1); });
    }

    void OnUpdate() override {
        const bool racing = race_->canDrive && race_->IsPlaying();
        Show(gripHint_, race_->IsPlaying() && !racing);
        Show(steerHint_, racing && race_->lvl == 0 && std::abs(race_->finishTime - kSteerHintSeconds) < 2);
        // Any moment of facing the right way resets the count, so the hint needs more than one
        // unbroken second.
        wrongWayFor_ = racing && FacesBackwards() ? wrongWayFor_ + Time().Delta() : 0;
        Show(wrongWayHint_, wrongWayFor_ > kWrongWaySeconds);
        for (const Text* badge : {&placeText_, &lapText_}) Show(*badge->object.Parent(), racing);
        if (racing && race_->placeInRace != place_) ShowPlace();
    }

private:
    bool FacesBackwards() const {
        const Object& car = race_->car->object;
        const Spline& line = circuit_.Line();
        // Below -0.3 means more than about 107 degrees off the track's direction, so a car that is
        // merely sideways doesn't count.
        return glm::dot(car.Forward(), line.DirectionAt(line.Nearest(car.Position()))) < -0.3F;
    }

    void ShowPlace() {
        // A smaller number is a better place: going from 3 to 2 plays the sound, from 2 to 3
        // doesn't. The first place shown is silent too, because place_ starts at 0.
        if (race_->placeInRace < std::exchange(place_, race_->placeInRace)) PlaySound(*this, sound::kPoint);
        placeText_.text = Localized("driving.place" + std::to_string(place_));
        placeText_.color = place_ == 1 ? kAccent : kTextLight;
        tween::PunchScale(placeText_.object, Vec3(0.3F), 0.35F);
    }

    void ShowLap(int lap) {
        lapText_.text = Localized("driving.lap", {Numeral(lap), Numeral(race_->loopCount)});
        // With a loopCount of 3, laps 1 and 2 only change the badge, and lap 3 goes on to the
        // announcement.
        if (lap < race_->loopCount || !race_->IsPlaying()) return;
        hud_.ShowNotif(Localized("driving.lastLap"), 1.2F);
        PlaySound(*this, sound::kCheer);
        Cheer(object, 4);
    }

    Handle<GameController_Car> race_;
    // A copy, because the circuit passed in is a local of BuildScene and is gone once the scene is
    // built.
    Circuit circuit_;
    // Must be declared before the badges and hints, whose initializers use it.
    HudCanvas& hud_ = object.Require<HudCanvas>();
    Text& placeText_ = AddBadge(hud_, -170, 250, "icons/trophy");
    Text& lapText_ = AddBadge(hud_, 170, 340, "icons/chequered-flag");
    Object& gripHint_ =
        AddHint(hud_, "driving.grip", {.icon = "driving/wheel", .at = {0, 382}, .width = 780});
    Object& steerHint_ = AddHint(hud_, "driving.steer", {.icon = "driving/wheel"});
    Object& wrongWayHint_ = AddHint(hud_, "driving.wrongWay", {.icon = "icons/warning"});
    int place_ = 0;
    float wrongWayFor_ = 0;
};

}  // namespace

void BuildReadouts(GameController_Car& race, HudCanvas& hud, const Circuit& circuit, LoopTrigger& lapLine) {
    // A race has no points until it is over: the place and the lap stand where they would.
    hud.object.Find("Versus")->SetParent(hud.object.AddChild("Unused").SetActive(false));
    hud.object.Add<Readouts>(race, circuit, lapLine);
}

}  // namespace trellis::CarRace
