/*
 * Hands a component the value stored for a language index: a clip, a sprite, a rectangle or layout
 * settings. The lookups use at(), so a language without an entry throws instead of taking a
 * neighbour's value. MirrorForLanguage fills such a list from a rectangle's present place.
 */
#include "frame/localization/localizer.h"

namespace trellis {

void LocalizeAudioSource::ApplyLocalization(int languageIndex) {
    TargetComponent().clip = _localizedValues.at(languageIndex);
    TargetComponent().Play();
}

void LocalizeImage::ApplyLocalization(int languageIndex) {
    TargetComponent().sprite = _localizedValues.at(languageIndex);
}

void LocalizeRectTransform::ApplyLocalization(int languageIndex) {
    const RectTransformProperties& value = _localizedValues.at(languageIndex);
    TargetComponent().SetAnchoredPosition(value.AnchoredPosition).SetSizeDelta(value.SizeDelta);
}

void LocalizeRectTransform::SetRectTransformProperties(int languageIndex) {
    // Overwrites an entry that must already exist; it does not lengthen the list.
    _localizedValues.at(languageIndex) = {TargetComponent().AnchoredPosition(),
                                          TargetComponent().SizeDelta()};
}

void LocalizeGridLayoutGroup::ApplyLocalization(int languageIndex) {
    const GridLayoutGroupProperties& value = _localizedValues.at(languageIndex);
    TargetComponent().startCorner = value.StartCorner;
    TargetComponent().childAlignment = value.ChildAlignment;
}

void LocalizeHorizontalOrVerticalLayoutGroup::ApplyLocalization(int languageIndex) {
    const HorizontalOrVerticalLayoutGroupProperties& value = _localizedValues.at(languageIndex);
    TargetComponent().childAlignment = value.ChildAlignment;
    TargetComponent().reverseArrangement = value.ReverseArrangment;
}

RectTransform& MirrorForLanguage(RectTransform& rect) {
    auto& localizer = rect.object.Add<LocalizeRectTransform>();
    for (const LanguageProperties& language : LocalizationManager::Settings().Languages) {
        // A rectangle at (120, 40) is stored as (-120, 40) for a right-to-left language. The
        // present position is taken as the left-to-right one, so call this before anything has
        // mirrored the rectangle.
        const Vec2 flip(language.Direction == TextDirection::RTL ? -1 : 1, 1);
        localizer._localizedValues.push_back({rect.AnchoredPosition() * flip, rect.SizeDelta()});
    }
    // Comes after the loop, since the lookup needs the entry of the current language.
    localizer.RefreshLocalization();
    return rect;
}

}  // namespace trellis
