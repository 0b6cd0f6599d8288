#pragma once

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_entry.h"

namespace trellis {

// The menu's page for the chosen game: what it is, which parts of the body it uses, and the player's record.
class GamePanel : public Component {
public:
    void Open();
    void Close();
    void OnStartGameBtn();
    void OnHelpBtn();

    Handle<Text> gameNameTxt;
    Handle<Text> playtimeTxt;
    Handle<Text> highScoreTxt;
    // The pages: the texts "<id>.info" and "<id>.help".
    Handle<Text> infoTxt;
    Handle<Text> helpTxt;
    std::map<BodyPart, Handle<Image>> bodyParts;
    Handle<Object> helpPop;
    // A horizontal row at the panel's foot, for its buttons.
    Handle<Object> buttonRow;

private:
    void LightBodyParts(const std::string& id);
    void ShowRecord(const std::string& id);
};

// Shows the chosen game's picture, and its title if it has a label, whenever its object is shown.
class ChosenGameTile : public Component {
public:
    void OnEnable() override;

    Handle<Image> picture;
    Handle<Text> title;
};

}  // namespace trellis
