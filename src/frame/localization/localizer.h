#pragma once

#include <stdexcept>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "frame/localization/localization_manager.h"

namespace trellis {

// Gives a component of its object one value for each language. It applies the current one when it starts.
template <class Target, class Value>
class Localizer : public Component {
public:
    void OnCreate() override { _targetComponent = object.Get<Target>(); }
    void OnStart() override { RefreshLocalization(); }

    virtual void ApplyLocalization(int /*languageIndex*/) {
        throw std::logic_error("ApplyLocalization is not implemented");
    }
    void RefreshLocalization() { ApplyLocalization(LocalizationManager::CurrentLanguageIndex()); }

    std::vector<Value> _localizedValues;  // By language index.

protected:
    Target& TargetComponent() {
        if (!_targetComponent) _targetComponent = object.Require<Target>();
        return *_targetComponent;
    }

private:
    Handle<Target> _targetComponent;
};

class LocalizeAudioSource : public Localizer<AudioSource, AudioClip> {
public:
    void ApplyLocalization(int languageIndex) override;
};

class LocalizeImage : public Localizer<Image, Sprite> {
public:
    void ApplyLocalization(int languageIndex) override;
};

struct RectTransformProperties {
    Vec2 AnchoredPosition;
    Vec2 SizeDelta;
};

class LocalizeRectTransform : public Localizer<RectTransform, RectTransformProperties> {
public:
    void ApplyLocalization(int languageIndex) override;
    // Takes the rectangle as it is now for this language.
    void SetRectTransformProperties(int languageIndex);
};

struct GridLayoutGroupProperties {
    Corner StartCorner = Corner::UpperLeft;
    Alignment ChildAlignment = Alignment::Center;
};

class LocalizeGridLayoutGroup : public Localizer<GridLayoutGroup, GridLayoutGroupProperties> {
public:
    void ApplyLocalization(int languageIndex) override;
};

struct HorizontalOrVerticalLayoutGroupProperties {
    Alignment ChildAlignment = Alignment::Center;
    bool ReverseArrangment = false;
};

class LocalizeHorizontalOrVerticalLayoutGroup
    : public Localizer<HorizontalOrVerticalLayoutGroup, HorizontalOrVerticalLayoutGroupProperties> {
public:
    void ApplyLocalization(int languageIndex) override;
};

// Puts the rectangle at the opposite x in a right-to-left language, at once. It must be anchored midway.
RectTransform& MirrorForLanguage(RectTransform& rect);

}  // namespace trellis
