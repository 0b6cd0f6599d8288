#include "art/motion.h"
#include "engine/scene/world.h"
#include "frame/game_entry.h"
#include "frame/localization/localization_manager.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/item_transition.h"
#include "frame/menu/menu_btn.h"
#include "frame/menu/menu_pages.h"
#include "frame/menu/menu_widgets.h"
#include "tracking/view/module_screens.h"

namespace trellis::menu {
namespace {

struct CategoryCard {
    Category category;
    const char* id;
    const char* titleKey;
    Color color;
    Handle<ItemTransition> GameController_Menu::*list;
};

constexpr std::array kCategories{
    CategoryCard{Category::Sport, "sport", "catSport", art::kBlue, &GameController_Menu::menuSport},
    CategoryCard{Category::Casual, "casual", "catCasual", art::kOrange, &GameController_Menu::menuCasual},
    CategoryCard{Category::Music, "music", "catBody", art::kPurple, &GameController_Menu::menuMusic}};

// A framed square picture above a caption.
struct TileStyle {
    float picture;
    float caption;
    float textSize;
    float radius;
    float pitch;
};

constexpr TileStyle kCategoryTile{.picture = 304, .caption = 76, .textSize = 48, .radius = 44, .pitch = 364};
constexpr TileStyle kGameTile{.picture = 212, .caption = 42, .textSize = 31, .radius = 36, .pitch = 272};
constexpr float kTileFrame = 12;

// The host stands to the right of the home page.
const Vec2 kHomeOffset{-180, -34};
// Clear of the camera picture in the bottom left corner.
constexpr float kListY = 44;
constexpr float kLevelListY = 20;
const Vec2 kLevelSize{232, 244};
constexpr float kLevelPitch = 280;

// Keeps a line of text clear of the small picture of the player, which the menu shows in the bottom left
// corner once a game has been played: where the two would meet, the text's box gives up its left part and the
// text, shrunk to fit, stays where its right end was. On a wide screen nothing changes.
class ClearOfCornerPicture : public Component {
public:
    static constexpr float kGap = 16;  // Canvas units.

    ClearOfCornerPicture(Vec2 at, Vec2 size) : at_(at), size_(size) {}

    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        RectTransform& rect = RectTransform::Of(object);
        const float scale = object.WorldScale().x;
        const Vec2 center = rect.WorldCenter() - (rect.AnchoredPosition() - at_) * scale;
        const Rect picture = CornerPictureArea(CanvasSize(GetWorld())).Grown(Vec2(kGap));
        const Rect box{center - size_ * scale / 2.F, center + size_ * scale / 2.F};
        const bool level = box.min.y < picture.max.y && picture.min.y < box.max.y;
        const float cut = level ? std::clamp((picture.max.x - box.min.x) / scale, 0.F, size_.x) : 0;
        rect.SetSize({size_.x - cut, size_.y}).SetAnchoredPosition(at_ + Vec2(cut / 2, 0));
    }

private:
    Vec2 at_;
    Vec2 size_;
};

ItemTransition& AddList(Object& page, float pitch) {
    return AddGroup(page, "List").SetActive(false).Add<ItemTransition>(InReadingOrder({pitch, 0}).x);
}

Object& AddDecor(Object& page, ItemTransition& list) {
    return AddGroup(page, "Decor").Add<ShownWithList>(list).object;
}

MenuBtn& AddTile(ItemTransition& list, const std::string& id, const Sprite& picture, std::string titleKey,
                 Color color, const TileStyle& style) {
    const Vec2 size = Vec2(style.picture, style.picture + style.caption) + 2 * kTileFrame;
    Object& tile =
        art::BlankButton(list.object, {.name = id, .size = size, .color = color, .radius = style.radius})
            .object;
    art::Icon(tile, picture, {.at = {0, style.caption / 2}, .size = style.picture});
    AddText(tile, std::move(titleKey),
            {.at = {0, -style.picture / 2},
             .size = {style.picture - 8, style.caption + kTileFrame},
             .textSize = style.textSize,
             .outline = art::Deeper(color, 0.68f)});
    return tile.Add<MenuBtn>(id);
}

// Lights the dot of the page on screen.
class PageDots : public Component {
public:
    explicit PageDots(ItemTransition& list) : list_(list) {}

    void OnLateUpdate() override {
        for (int page = 0; page < object.ChildCount(); ++page) {
            object.Child(page).Require<Image>().color = page == list_->Page() ? art::kWhite : kUnlit;
        }
    }

private:
    static constexpr Color kUnlit{1, 1, 1, 0.4f};

    Handle<ItemTransition> list_;
};

// Ends each page of a list longer than a page: an arrow, in reading order, over a dot for each page.
Object& AddPageTurner(ItemTransition& list, int pages, Color color) {
    constexpr float kArrow = 128;
    constexpr float kDot = 26;
    constexpr float kDotPitch = 40;
    const float top = kGameTile.caption / 2;
    Object& tile = AddTile(list, "more", Sprite(), "menu.moreGames", color, kGameTile).object;
    Image& face = tile.Find("Icon")->Require<Image>();
    face.shape = art::KeyShape(art::Deeper(color, 0.3f), kGameTile.radius - kTileFrame);
    face.preserveAspect = false;
    Image& arrow = art::Icon(tile, art::glyph::kPlay, {.name = "Arrow", .at = {0, top + 22}, .size = kArrow});
    arrow.mirrored = LocalizationManager::IsRightToLeft();
    Object& dots = AddGroup(tile, "Dots", {0, top - 74});
    for (int page = 0; page < pages; ++page) {
        const float place = static_cast<float>(page) - static_cast<float>(pages - 1) / 2;
        AddRect(dots, "Dot", {.position = InReadingOrder({place * kDotPitch, 0}), .size = Vec2(kDot)})
            .object.Add<Image>(Shape{.radius = Shape::kRound});
    }
    dots.Add<PageDots>(list);
    return tile;
}

void AddLogo(Object& decor) {
    Object& logo = AddRect(decor, "Logo", {.position = {0, 356}, .size = {516, 241}}).object;
    logo.Add<Image>(Sprite("menu/logo"));
    logo.Add<art::Bob>(Vec3(0, 5, 0), 3.0f);
    logo.Add<art::Sway>(Vec3(0, 0, 1.2f), 4.5f);
}

// The sockets, and on them the stars that are earned.
Object& AddLevelStars(Object& button) {
    Object& sockets = AddGroup(button, "Sockets", {0, -68});
    Object& stars = AddGroup(button, "Stars", {0, -68});
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        const Vec2 at = InReadingOrder({place * 66, place == 0 ? -4 : 4});
        art::Star(sockets, {.at = at, .size = 68, .color = art::kUnlitStar});
        art::Star(stars, {.at = at, .size = 68});
    }
    return stars;
}

void AddLevelButton(ItemTransition& list, int level) {
    constexpr float kRadius = 52;
    constexpr std::array kColors{art::kGreen, art::kTeal, art::kBlue,  art::kPurple,
                                 art::kPink,  art::kRed,  art::kOrange};
    const std::string id = fmt::format("lvl:{}", level);
    Object& button =
        art::BlankButton(list.object,
                         {.name = id, .size = kLevelSize, .color = art::kDisabled, .radius = kRadius})
            .object;
    Shape face = art::KeyShape(kColors[level % kColors.size()], kRadius);
    face.shadow = 0;
    AddRect(button, "Open").Stretch().object.Add<Image>(face);

    auto& menuBtn = button.Add<MenuBtn>(id);
    menuBtn.isLvlBtn = true;
    menuBtn.btnTxt = AddText(button, "", {.at = {0, 40}, .textSize = 136});
    menuBtn.starts = AddLevelStars(button);
    menuBtn.lockImg =
        art::Icon(button, "menu/padlock", {.name = "Lock", .at = InReadingOrder({88, 98}), .size = 100})
            .object;
}

}  // namespace

void BuildHomePage(Object& stage, GameController_Menu& menu, Object& ratePopup) {
    Object& page = AddGroup(stage, "Home", kHomeOffset);
    ItemTransition& list = AddList(page, kCategoryTile.pitch);
    for (const CategoryCard& card : kCategories) {
        AddTile(list, card.id, fmt::format("menu/{}", card.id), card.titleKey, card.color, kCategoryTile);
    }
    list.Arrange(kCategories.size());
    menu.menuCats = list;

    Object& decor = AddDecor(page, list);
    AddLogo(decor);
    const art::LabelOptions tagline{.at = {0, -282}, .size = {760, 80}, .textSize = 50};
    AddText(decor, "menu.tagline", tagline).object.Add<ClearOfCornerPicture>(tagline.at, tagline.size);
    const art::ButtonOptions rate{
        .name = "rate", .at = Vec2(680, 378) - kHomeOffset, .size = Vec2(92), .color = art::kPink};
    OnTap(art::RoundButton(decor, art::glyph::kStar, rate), [&ratePopup] { ratePopup.SetActive(true); });
}

void BuildGameLists(Object& stage, GameController_Menu& menu) {
    for (const CategoryCard& card : kCategories) {
        ItemTransition& list = AddList(AddGroup(stage, card.titleKey, {0, kListY}), kGameTile.pitch);
        for (const GameEntry& game : stage.GetWorld().Use<GameCatalog>().Games()) {
            if (game.category != card.category) continue;
            AddTile(list, "load:" + game.id, "tiles/" + game.id, game.id, card.color, kGameTile).isGameBtn =
                true;
        }
        const int count = list.object.ChildCount();
        const int pages = (count + ItemTransition::kPerPage - 2) / (ItemTransition::kPerPage - 1);
        list.Arrange(count,
                     count > ItemTransition::kPerPage ? &AddPageTurner(list, pages, card.color) : nullptr);
        menu.*card.list = list;
    }
}

void BuildLevelPage(Object& stage, GameController_Menu& menu) {
    Object& page = AddGroup(stage, "Levels", {0, kLevelListY});
    ItemTransition& list = AddList(page, kLevelPitch);
    for (const GameEntry& game : stage.GetWorld().Use<GameCatalog>().Games()) {
        while (list.object.ChildCount() < game.levels) AddLevelButton(list, list.object.ChildCount());
    }
    menu.menuLevels = list;
    menu.levelHint =
        // Large enough to read on the sky from three metres.
        AddText(AddDecor(page, list), "", {.at = {0, 306}, .textSize = 48, .color = art::kYellowLight});
}

void BuildNavigation(Object& stage, GameController_Menu& menu) {
    menu.menuName =
        AddText(stage, "", {.name = "Title", .at = {0, 396}, .size = {1200, 110}, .textSize = 76});

    const art::ButtonOptions options{
        .name = "back", .at = {0, GameController_Menu::kBackAwayY}, .color = art::kRed};
    Object& back = art::RoundButton(AddGroup(stage, "Foot", {0, -62}), art::glyph::kBack, options).object;
    for (Image* image : back.GetAllInChildren<Image>()) {
        image->mirrored = image->sprite && LocalizationManager::IsRightToLeft();
    }
    back.Add<art::Appear>();
    menu.backBtn = back.Add<MenuBtn>("back");
}

}  // namespace trellis::menu
