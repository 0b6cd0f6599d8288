/*
 * Puts a key's text into a component and fits font, outline style, direction and alignment to the
 * language. ApplyLocalization and SetKey both run ShowText before ApplyLanguageSettings; SetKey
 * works with the language index that the last ApplyLocalization stored, 0 until then. The side a
 * text leans to is left to MirrorAlignment, which LocalizeRtlText answers from the
 * LocalizationChanger on its object. Localize adds that pair to a label, while Localized just
 * returns a string.
 */
#include "frame/localization/localize_text.h"

#include "frame/util/strings.h"

namespace trellis {
namespace {

std::string WithLineBreaks(const std::string& text) {
    std::string joined;
    // Splits at a backslash followed by the letter n, as written in the text, not at a real line
    // break. Every piece gets a break after it, so the last one is taken off again.
    for (const std::string& line : Split(text, "\\n")) joined += line + '\n';
    joined.pop_back();
    return joined;
}

std::string WithReplacements(const std::string& text, const std::vector<std::string>& replacements) {
    const std::vector<std::string> pieces = Split(text, "#");
    std::string joined = pieces.front();
    // With one replacement "1", "a#b#c" becomes "a1b#c": a "#" without a string stays, and surplus
    // strings are ignored. A "#" inside a replacement is not replaced in turn, because the split
    // came first.
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        joined += (k < replacements.size() ? replacements[k] : "#") + pieces[k + 1];
    }
    return joined;
}

Font InWeightOf(Font font, Font model) {
    // The model is the font the text has now, so a medium text stays medium when the language
    // changes: LatinMedium turns into PersianMedium for Persian.
    if (model != Font::LatinMedium && model != Font::PersianMedium) return font;
    return font == Font::Persian ? Font::PersianMedium : Font::LatinMedium;
}

}  // namespace

void TextLocalizer::ApplyLocalization(int languageIndex) {
    SelectLanguage(languageIndex);
    if (!Key.empty()) ShowText(Key);
    ApplyLanguageSettings();
}

void TextLocalizer::SetKey(const std::string& key, const std::vector<std::string>& replaceStrings) {
    ShowText(key);
    ApplyLanguageSettings();
    // A refresh shows Key without replacements, so a key that had some is not kept; the earlier
    // Key stays.
    if (_localizedValue.empty() || replaceStrings.empty()) Key = key;
    TargetComponent().text = _localizedValue = WithReplacements(_localizedValue, replaceStrings);
}

void TextLocalizer::SelectLanguage(int languageIndex) {
    const bool known = languageIndex < std::ssize(LocalizationManager::Settings().Languages);
    _currentlyLocalizedLanguage = known ? languageIndex : 0;
}

void TextLocalizer::ShowText(const std::string& key) {
    _localizedValue =
        WithLineBreaks(LocalizationManager::GetLocalizedValue(key, _currentlyLocalizedLanguage));
    TargetComponent().text = _localizedValue;
}

void TextLocalizer::ApplyLanguageSettings() {
    const LanguageProperties& language =
        LocalizationManager::Settings().Languages.at(_currentlyLocalizedLanguage);
    Text& text = TargetComponent();
    text.font = FixedFontAsset ? FixedFontAssetDetails.FontAsset : InWeightOf(language.FontAsset, text.font);
    const auto& materials =
        FixedFontAsset ? FixedFontAssetDetails.MaterialPresets : language.OutlineMaterials;
    if (OutlineIndex >= 0 && OutlineIndex < std::ssize(materials)) text.style = materials[OutlineIndex];
    text.rightToLeft = language.Direction == TextDirection::RTL;
    MirrorAlignment(text.rightToLeft);
}

void TextLocalizer::AlignTo(bool right) {
    Alignment& alignment = TargetComponent().alignment;
    // Flips only a text that leans to the wrong side, so centred texts stay and a repeated call
    // changes nothing.
    if (right ? IsLeft(alignment) : IsRight(alignment)) alignment = Mirrored(alignment);
}

void LocalizeRtlText::MirrorAlignment(bool rightToLeft) {
    const auto& changer = object.Require<LocalizationChanger>();
    // Right-to-left gives the right side, or the left with reverseAlignment; left-to-right gives
    // the opposite.
    if (changer.ChangeTextAlignment) AlignTo(rightToLeft != changer.reverseAlignment);
}

void LocalizationChanger::Apply() {
    if (auto* text = object.Get<LocalizeRtlText>()) text->RefreshLocalization();
    if (auto* rect = object.Get<LocalizeRectTransform>()) rect->RefreshLocalization();
    if (!LTR || !RTL) return;
    LTR->SetActive(!LocalizationManager::IsRightToLeft());
    RTL->SetActive(LocalizationManager::IsRightToLeft());
}

Text& Localize(Text& label, std::string key) {
    auto* localizer = label.object.Get<LocalizeRtlText>();
    if (!localizer) {
        auto& changer = label.object.Add<LocalizationChanger>();
        // A label without a width grows from its position, which stays where it is.
        changer.ChangeTextAlignment = label.rect.Size().x > 0;
        // Must be read before the first refresh, which may already mirror the alignment.
        changer.reverseAlignment = IsRight(label.alignment);
        localizer = &label.object.Add<LocalizeRtlText>();
    }
    localizer->Key = std::move(key);
    localizer->RefreshLocalization();
    return label;
}

std::string Localized(const std::string& key, const std::vector<std::string>& replaceStrings) {
    return WithReplacements(WithLineBreaks(LocalizationManager::GetLocalizedValue(key)), replaceStrings);
}

}  // namespace trellis
