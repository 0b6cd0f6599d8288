/*
 * Builds the hidden parts that the HUD later switches on at the end of a play: the card with its
 * stars or thanks, the buttons and the confetti. It hands them over through the HudCanvas fields,
 * which ShowEnd, Grade and RevealStars then use. BuildHud needs this done before it hangs the
 * final versus points on hud._end.
 */
#include "art/sounds.h"
#include "art/widgets/confetti.h"
#include "art/widgets/effects.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "frame/buttons/hand_marker.h"
#include "frame/buttons/hud_buttons.h"
#include "frame/hud/hud_builder.h"
#include "frame/hud/hud_readouts.h"
#include "frame/localization/localize_text.h"

namespace trellis {
namespace {

// Above the HUD's own canvas, which uses 10.
constexpr int kSortingOrder = 20;

struct StarPlace {
    Vec2 at;
    float size;
    float tilt;
    art::sound::Name sound;
};

// Listed in the order in which RevealStars lights them, as the index here becomes the index in
// endStars.
const std::array<StarPlace, 3> kStarPlaces{{
    {{-215, 70}, 185, 12, art::sound::kStar1},
    {{0, 100}, 225, 0, art::sound::kStar2},
    {{215, 70}, 185, -12, art::sound::kStar3},
}};

void SoundWhenShown(Object& object, const AudioClip& clip) {
    AddSound(object, clip).playOnStart = true;
}

void BuildStars(HudCanvas& hud, Object& parent) {
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        const StarPlace& place = kStarPlaces[i];
        Object& socket =
            art::Icon(parent, art::glyph::kStar, {.at = place.at, .size = place.size, .color = art::kSilver})
                .object;
        socket.SetLocalEuler({0, 0, place.tilt});
        // The gold star is a child of the silver socket, so it shares the tilt, and is a tenth
        // larger to cover it: 225 becomes 247.5.
        Object& star = art::Star(socket, {.size = place.size * 1.1F}).object;
        star.SetActive(false).Add<art::Appear>(2.5F);
        SoundWhenShown(star, place.sound);
        hud.endStars[i] = star;
    }
}

void BuildThanks(Object& card) {
    art::Icon(card, "icons/party-popper", {.at = {0, 100}, .size = 220}).object.Add<art::Throb>();
    Localize(
        art::Title(card, "", {.at = {0, -85}, .size = {680, 150}, .textSize = 110, .color = art::kAccent}),
        "wellDone");
}

}  // namespace

void BuildEndScreen(HudCanvas& hud, bool graded) {
    Object& canvas = AddCanvas(hud.object, "EndScreen", kSortingOrder).object;
    const art::PopupParts popup = art::Popup(canvas, "", {.name = "End", .size = {800, 600}});
    RectTransform::Of(popup.card).SetAnchoredPosition({0, hud_layout::kEndCardY});
    hud._end = popup.root;
    hud.object.Require<HudReadouts>().endCard = popup.card;
    hud._endScoreTitleTxt = Localize(*popup.title);
    SoundWhenShown(popup.root, art::sound::kWhistle);

    // Built even for an ungraded game, only inactive, because Grade still writes the score text
    // and HideEnd still goes through the stars.
    Object& result = AddRect(popup.card, "Result").object.SetActive(graded);
    BuildStars(hud, result);
    hud._endScoreText = Localize(art::Title(
        result, "", {.at = {0, -115}, .size = {680, 170}, .textSize = 140, .color = art::kAccent}));
    if (!graded) BuildThanks(popup.card);

    // The ids must stay the ones that HudCanvas::OnBtnComplete compares with.
    AddEndMenuBtn(popup.card, "home", {-170, -300});
    hud.replayBtn = AddEndMenuBtn(popup.card, "re", {170, -300}).object;
    // Behind the card, whose title and stars it would hide.
    hud.confetti = AddRect(popup.root, "Confetti").Stretch().object.SetActive(false);
    hud.confetti->SetSiblingIndex(0);
    hud.confetti->Add<art::Confetti>();
    SoundWhenShown(*hud.confetti, art::sound::kWin);
    AddHandMarker(popup.root);
}

}  // namespace trellis
