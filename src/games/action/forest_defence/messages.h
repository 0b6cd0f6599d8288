#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// The pieces of this game call each other's operations by name, so that templates can say what a touch does.
namespace trellis::ForestDefenseGame {

inline constexpr const char* kControllerTag = "GameController";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kTreeTag = "Tree";
// Shots fly through what carries this tag.
inline constexpr const char* kModuleTag = "Module";

struct Argument {
    int Whole() const { return static_cast<int>(number); }

    float number = 0;
    Object* sender = nullptr;
};

// Inherit this beside Component.
class Receiver {
public:
    // Ignores an operation that it does not have.
    virtual void Receive(std::string_view operation, const Argument& argument) = 0;

protected:
    ~Receiver() = default;
};

// To every receiver on `target`, if there is one and it is shown.
void Send(Handle<Object> target, std::string_view operation, const Argument& argument = {});
void SendToController(const Object& from, std::string_view operation, const Argument& argument = {});

namespace Types {

struct TouchFunction {
    std::string functionName = "ChangeScore";
    // Or "TouchTarget" for the object that was touched, or "SelfTarget" for a trigger's own.
    std::string targetTag = kControllerTag;
    float functionParameter = 0;
};

}  // namespace Types

// `self` is whom "SelfTarget" names; without one it is a tag like any other.
void RunTouchFunctions(const std::vector<Types::TouchFunction>& functions, Object& sender, Object& touched,
                       Object* self = nullptr);

}  // namespace trellis::ForestDefenseGame
