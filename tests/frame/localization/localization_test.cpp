/*
 * Follows the game's texts from the CSV file to the components that show them. The loader is
 * tested on a small table and the shipped table is checked for gaps, while the remaining tests put
 * a few texts of their own into the static LocalizationManager. Components are added to a test
 * world and given a frame to take the current language, and then their text, font, alignment or
 * position is read. As the manager is shared by all tests, the fixture puts the shipped settings
 * back at the end.
 */
#include "frame/localization/csv_loader.h"
#include "frame/localization/localize_text.h"
#include "frame/util/strings.h"
#include "platform/files.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using testing::Pair;
using Manager = LocalizationManager;

// "English" finds the column headed "english (en)", so neither case nor the added code matters.
// The header counts as an ordinary row, the first "sport" row wins over the later one, quotes
// inside a cell stay, and a row without a Persian cell is left out of that dictionary. Blank
// lines, mixed line ends and spaces around a row do no harm.
TEST(CSVLoaderTest, ReadsALanguagesColumn) {
    const CSVLoader loader(
        "\"key\",\"english (en)\",\"persian\"\r\n"
        " \"sport\",\"Run, \"jump\" now\",\"ورزش\" \n"
        "\"short\",\"Only English\"\n"
        "\n"
        "\"sport\",\"Later\",\"Later\"");
    EXPECT_THAT(loader.GetDictionary("English"),
                testing::UnorderedElementsAre(Pair("key", "english (en)"), Pair("sport", "Run, \"jump\" now"),
                                              Pair("short", "Only English")));
    EXPECT_THAT(loader.GetDictionary("Persian"),
                testing::UnorderedElementsAre(Pair("key", "persian"), Pair("sport", "ورزش")));

    const platform::ErrorCapture capture;
    // An unknown language yields an empty dictionary and exactly one error, which names the
    // language in lower case.
    EXPECT_THAT(loader.GetDictionary("French"), testing::IsEmpty());
    EXPECT_THAT(capture.Errors(), testing::ElementsAre(testing::HasSubstr("french")));
}

TEST(ShippedTextsTest, EveryKeyIsGivenOnceAndHasATextInEveryLanguageWithTheSamePlaceholders) {
    // Only the first row of a key is ever shown.
    std::map<std::string, int> rows;
    for (const std::string& line : Split(platform::ReadDataFile("Localization.csv").value_or(""), "\n")) {
        const std::string_view cells = Trimmed(Trimmed(line), "\"");
        // The outer quotes are stripped first, so the key is whatever stands before the first ","
        // between two cells. A row with a single cell has no such mark and is taken whole.
        if (!cells.empty()) ++rows[std::string(cells.substr(0, cells.find("\",\"")))];
    }
    for (const auto& [key, count] : rows) EXPECT_EQ(count, 1) << key;

    // The loop below compares two languages, so a third one would go unchecked; the test stops
    // here instead.
    ASSERT_EQ(Manager::Settings().Languages.size(), 2u);
    for (const auto& [key, english] : Manager::GetDictionaryForEditor()) {
        const std::string persian = Manager::GetLocalizedValue(key, Manager::kPersian);
        EXPECT_FALSE(english.empty() || persian.empty()) << key;
        // Each '#' is a place for a value, so a text such as "# of #" needs two of them in both
        // languages.
        EXPECT_EQ(std::ranges::count(english, '#'), std::ranges::count(persian, '#')) << key;
    }
}

class LocalizationTest : public WorldTest {
protected:
    LocalizationTest() {
        LocalizationSettings settings = shipped_;
        // The doubled backslash puts a backslash and an "n" into the text, as two characters. They
        // become a real line break when the text is shown.
        settings.Languages.at(0).LocalizedTexts = {{"two", "One\\nTwo"}, {"of", "# of #"}};
        settings.Languages.at(1).LocalizedTexts = {{"two", "یک\\nدو"}};
        Manager::SetSettings(settings);
        Manager::Attach(world);
    }
    ~LocalizationTest() override { Manager::SetSettings(shipped_); }

    Text& AddText(Alignment alignment = Alignment::Center) {
        auto& text = root.AddChild("Text").Add<Text>("scene text");
        text.alignment = alignment;
        return text;
    }

private:
    // Initialised before the constructor's body runs, so it holds the settings from before the
    // test's own texts replace them.
    LocalizationSettings shipped_ = Manager::Settings();
};

TEST_F(LocalizationTest, TheLanguageIsStoredAndABadOneReadsAsTheDefault) {
    EXPECT_EQ(Manager::CurrentLanguageIndex(), 1);
    Manager::ChangeLanguage(0);
    // The fallback 9 is no language index, so a value that was never stored could not pass for 0.
    EXPECT_EQ(services.settings.GetInt("Language", 9), 0);
    EXPECT_EQ(Manager::GetLocalizedValue("missing"), "");

    // Both 2, one past the end, and -3 fall back to index 1.
    for (const auto& [stored, read] : {std::pair(0, 0), {2, 1}, {-3, 1}}) {
        services.settings.SetInt("Language", stored);
        Manager::Attach(world);
        EXPECT_EQ(Manager::CurrentLanguageIndex(), read);
    }
}

TEST_F(LocalizationTest, ALabelChangesLanguageOnlyWhenShownAgain) {
    Text& label = Localize(AddText(), "two");
    Frames(1);
    Manager::ChangeLanguage(0);
    // This frame gives the label a chance to follow the change, which it must not take until it is
    // switched off and on.
    Frames(1);
    EXPECT_EQ(label.text, "یک\nدو");
    EXPECT_TRUE(label.rightToLeft);

    label.object.SetActive(false).SetActive(true);
    EXPECT_EQ(label.text, "One\nTwo");
    EXPECT_EQ(label.font, Font::Latin);
    EXPECT_FALSE(label.rightToLeft);
}

TEST_F(LocalizationTest, WithoutAKeyATextKeepsItsWordsAndTakesTheLanguagesLook) {
    Text& text = AddText();
    text.object.Add<LocalizeText>().OutlineIndex = 1;
    Frames(1);
    EXPECT_EQ(text.text, "scene text");
    EXPECT_EQ(text.font, Font::Persian);
    EXPECT_GT(text.style.outline, 0);
}

// With "# of #", the first '#' becomes "#5" and the search goes on behind it, giving "#5 of 10".
// Starting again from the front would put the 10 into the inserted "#5" and give "105 of #". A
// filled text leaves Key at "two", whereas the unknown key empties the label and is stored.
TEST_F(LocalizationTest, ReplacementsAreNotSearchedAgainAndLeaveTheKey) {
    Manager::ChangeLanguage(0);
    Text& label = Localize(AddText(), "two");
    auto& localizer = label.object.Require<LocalizeRtlText>();
    localizer.SetKey("of", {"#5", "10"});
    EXPECT_EQ(label.text, "#5 of 10");
    EXPECT_EQ(localizer.Key, "two");

    localizer.SetKey("missing", {"5"});
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(localizer.Key, "missing");
}

TEST_F(LocalizationTest, AlignmentMirrors) {
    using enum Alignment;
    // The order matters, because the comparison with Changed below covers Reversed too.
    enum Kind { Plain, Kept, Changed, Reversed };
    // Kind, language index, alignment before and alignment after. Plain and Changed texts go to
    // the side where the language starts, left for 0 and right for 1, and Reversed ones to the
    // opposite side. Kept texts stay put, and the vertical part and centred texts never change.
    const std::tuple<Kind, int, Alignment, Alignment> cases[] = {
        {Plain, 0, Right, Left},          {Plain, 1, BottomLeft, BottomRight}, {Plain, 1, Top, Top},
        {Kept, 1, TopLeft, TopLeft},      {Changed, 1, TopLeft, TopRight},     {Changed, 0, TopLeft, TopLeft},
        {Reversed, 1, TopRight, TopLeft}, {Reversed, 0, Left, Right}};
    for (const auto& [kind, language, before, after] : cases) {
        Manager::ChangeLanguage(language);
        Text& text = AddText(before);
        auto& changer = text.object.Add<LocalizationChanger>();
        changer.ChangeTextAlignment = kind >= Changed;
        changer.reverseAlignment = kind == Reversed;
        if (kind == Plain) text.object.Add<LocalizeText>();
        if (kind != Plain) text.object.Add<LocalizeRtlText>();
        Frames(1);
        EXPECT_EQ(text.alignment, after) << kind << " in " << language;
    }
}

TEST_F(LocalizationTest, OtherComponentsTakeTheirLanguagesValueOrVariant) {
    Object& object = AddRect(root, "Thing", {.position = {120, 30}}).object;
    MirrorForLanguage(RectTransform::Of(object));
    auto& row = object.Add<HorizontalLayoutGroup>();
    // One entry per language, in index order; the second applies here, as the tests start in
    // language 1.
    object.Add<LocalizeHorizontalOrVerticalLayoutGroup>()._localizedValues = {{}, {Alignment::Right, true}};
    auto& changer = object.Add<LocalizationChanger>();
    changer.LTR = object.AddChild("LTR");
    // Starts switched off while LTR is on, so the checks below need both to have been switched.
    changer.RTL = object.AddChild("RTL").SetActive(false);
    Frames(1);
    EXPECT_EQ(object.LocalPosition(), Vec3(-120, 30, 0));
    EXPECT_TRUE(row.reverseArrangement);
    EXPECT_TRUE(changer.RTL->IsActive());
    EXPECT_FALSE(changer.LTR->IsActive());
}

}  // namespace
}  // namespace trellis
