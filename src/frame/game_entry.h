#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace trellis {

enum class Category { Sport, Casual, Music };

// The parts of the game panel's body diagram; left and right are the player's own.
enum class BodyPart {
    Head,
    Torso,
    LeftArm,
    RightArm,
    LeftHand,
    RightHand,
    LeftLeg,
    RightLeg,
    LeftFoot,
    RightFoot
};

// All that the frame knows of a game. Its folder defines `GameEntry Entry()`; the list of games adds the
// id and the category. The id also names the scene, the leaderboard, the tile "tiles/<id>" and the texts
// "<id>", "<id>.info" and "<id>.help".
struct GameEntry {
    int levels = 1;
    bool graded = true;  // The play ends in stars.
    std::vector<BodyPart> bodyParts;
    Template buildScene;
    std::string sceneAlias;

    std::string id;
    Category category = Category::Sport;
};

// The games of this build, in the menu's order: `world.Use<GameCatalog>()`.
class GameCatalog : public System {
public:
    explicit GameCatalog(World& world) : world_(world) {}

    // Also registers the game's scene, so the start-up scene and the menu must have theirs first.
    void Add(GameEntry game);
    const std::vector<GameEntry>& Games() const { return games_; }
    const GameEntry* Find(std::string_view id) const;

private:
    World& world_;
    std::vector<GameEntry> games_;
};

}  // namespace trellis
