#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "frame/localization/localizer.h"

namespace trellis {

struct FontAssetDetails {
    Font FontAsset = Font::Latin;
    std::vector<TextStyle> MaterialPresets;  // By outline index.
};

// Shows the text of a key, in its language's font, outline, direction and alignment.
class TextLocalizer : public Localizer<Text, std::string> {
public:
    // As an outline index, leaves the text's style as it is.
    static constexpr int kOwnStyle = -1;

    void ApplyLocalization(int languageIndex) override;
    void ApplyLocalization() { ApplyLocalization(_currentlyLocalizedLanguage); }

    // Shows another key, the k-th "#" of its text replaced by the k-th string. A key that is shown with
    // replacements does not become `Key`.
    void SetKey(const std::string& key, const std::vector<std::string>& replaceStrings = {});

    std::string Key;  // When empty, the text stays and takes only the language's settings.
    int OutlineIndex = kOwnStyle;
    bool FixedFontAsset = false;
    FontAssetDetails FixedFontAssetDetails;

protected:
    virtual void MirrorAlignment(bool rightToLeft) = 0;
    void AlignTo(bool right);

private:
    void SelectLanguage(int languageIndex);
    void ShowText(const std::string& key);
    void ApplyLanguageSettings();

    std::string _localizedValue;
    int _currentlyLocalizedLanguage = 0;
};

// Always aligns to the side where its language's lines begin, unless it is centred.
class LocalizeText : public TextLocalizer {
protected:
    void MirrorAlignment(bool rightToLeft) override { AlignTo(rightToLeft); }
};

// Aligns as the LocalizationChanger on its object says; it needs one.
class LocalizeRtlText : public TextLocalizer {
protected:
    void MirrorAlignment(bool rightToLeft) override;
};

// Localizes its object's text and rectangle anew whenever the object is shown.
class LocalizationChanger : public Component {
public:
    void OnEnable() override { Apply(); }
    void Apply();

    // With both set, only the one for the language's direction is shown.
    Handle<Object> RTL;
    Handle<Object> LTR;
    bool ChangeTextAlignment = false;
    bool reverseAlignment = false;  // Aligns to the side where the lines end.
};

// Makes `label` show the text of `key`, at once, mirroring its alignment in a right-to-left language. With
// no key, the label's text is the caller's to write and only its font, direction and digits follow.
Text& Localize(Text& label, std::string key = {});

// The text of `key` in the current language, ready to show: with line breaks, and with the k-th "#"
// replaced by the k-th string.
std::string Localized(const std::string& key, const std::vector<std::string>& replaceStrings = {});

}  // namespace trellis
