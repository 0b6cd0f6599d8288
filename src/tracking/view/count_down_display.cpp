/*
 * Builds a hidden count-down and animates it from a single elapsed time. `Show` divides that time
 * by the length of a beat: the whole part chooses the beat, and the fraction drives zoom, fade,
 * ring and ripple. `Begin` runs once per beat for the word, colours and sound. Showing the object
 * again restarts the count through `OnEnable`.
 */
#include "tracking/view/count_down_display.h"

#include "art/palette.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace trellis {
namespace {

struct Beat {
    const char* english;
    const char* persian;
    Color color;
    float textSize;
    art::sound::Name sound;
};

constexpr Beat kBeats[] = {{"3", "۳", art::kRed, 230, art::sound::kTick},
                           {"2", "۲", art::kOrange, 230, art::sound::kTick},
                           {"1", "۱", art::kBlue, 230, art::sound::kTick},
                           {"GO!", "برو!", art::kGreen, 130, art::sound::kGo}};
constexpr float kDiameter = 300;

// Shares of a beat.
constexpr float kPopIn = 0.4F;
constexpr float kFadeOut = 0.85F;

class CountDownDisplay : public Component {
public:
    CountDownDisplay(CountDownLanguage language, float seconds)
        : language_(language), beatSeconds_(seconds / std::size(kBeats)) {}

    void OnEnable() override {
        elapsed_ = 0;
        // Forgetting the beat makes `Show` call `Begin` for the first one, with its sound.
        beat_ = nullptr;
        Show();
    }

    void OnUpdate() override {
        elapsed_ += Time().Delta();
        Show();
    }

    Handle<CanvasGroup> group;
    Handle<Image> ripple;
    Handle<Image> disc;
    Handle<Image> ring;
    Handle<Text> label;
    std::string lastWord;

private:
    void Show() {
        // Stops just short of 4, at 3.999, so that the index stays at 3 instead of running past
        // the array. After the end the last beat is therefore held, almost faded out, until the
        // object is hidden. With beats of 1 second, 2.5 seconds give index 2, the "1", halfway
        // through.
        const float beats = std::min(elapsed_ / beatSeconds_, std::size(kBeats) - 1e-3F);
        const Beat& beat = kBeats[static_cast<int>(beats)];
        if (std::exchange(beat_, &beat) != &beat) Begin(beat);

        const float t = glm::fract(beats);
        const float leaving = InverseLerp(kFadeOut, 1, t);
        // The word grows from 0.4 to full size in the first 0.4 of a beat. OutBack overshoots its
        // end, which the unclamped lerp lets through. From 0.85 on it grows by up to 0.15 more
        // while it fades.
        group->zoom =
            LerpUnclamped(0.4F, 1.F, Evaluate(Ease::OutBack, Clamp01(t / kPopIn))) + 0.15F * leaving;
        group->alpha = 1 - leaving;
        ring->fillAmount = 1 - t;
        ripple->object.SetLocalScale(1 + 0.7F * Evaluate(Ease::OutCubic, t));
        ripple->color = beat.color.WithAlpha(0.5F * (1 - t));
    }

    void Begin(const Beat& beat) {
        label->text = language_ == CountDownLanguage::English ? beat.english : beat.persian;
        // The last beat is recognised by its address in the table. Only the word is replaced, in
        // either language; colour, size and sound remain those of "GO!".
        if (&beat == std::end(kBeats) - 1 && !lastWord.empty()) label->text = lastWord;
        label->size = beat.textSize;
        label->style = {
            .outline = 0.05F, .outlineColor = Darker(beat.color, 0.4F), .shadowOffset = {0, -0.04F}};
        disc->shape.top = Lighter(beat.color, 0.2F);
        disc->shape.bottom = Darker(beat.color, 0.08F);
        PlaySound(*this, beat.sound);
    }

    CountDownLanguage language_;
    float beatSeconds_;
    float elapsed_ = 0;
    const Beat* beat_ = nullptr;
};

Image& AddCircle(Object& parent, std::string name, float diameter, Shape shape) {
    shape.radius = Shape::kRound;
    return AddRect(parent, std::move(name), {.size = Vec2(diameter)}).object.Add<Image>(shape);
}

}  // namespace

Object& BuildCountDown(Object& canvas, CountDownLanguage language, float seconds, std::string lastWord) {
    // Switched off before the component is added, because `OnEnable` draws at once and needs the
    // handles set below.
    Object& root = AddRect(canvas, "CountDown", {.position = {0, 40}}).object.SetActive(false);
    auto& display = root.Add<CountDownDisplay>(language, seconds);
    display.lastWord = std::move(lastWord);
    display.group = root.Add<CanvasGroup>();
    display.ripple = AddCircle(root, "Ripple", kDiameter, {});
    display.disc = AddCircle(root, "Disc", kDiameter, {.border = 12, .gloss = 0.25F, .shadow = 30});
    display.ring = AddCircle(root, "Ring", kDiameter + 56, {.ring = 14});
    display.ring->fillMethod = FillMethod::Radial;
    display.ring->fillReversed = true;
    display.label = AddRect(root, "Label", {.size = {kDiameter - 50, 2 * kDiameter}}).object.Add<Text>();
    return root;
}

}  // namespace trellis
