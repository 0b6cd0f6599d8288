#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trellis {

/// A test of one parameter; made by the functions of `when`.
struct Condition {
    enum class Test { Equal, NotEqual, Above, Below, Triggered };

    std::string parameter;
    Test test = Test::Equal;
    float value = 0;
};

namespace when {

inline Condition On(std::string flag) {
    return {std::move(flag), Condition::Test::NotEqual};
}
inline Condition Off(std::string flag) {
    return {std::move(flag), Condition::Test::Equal};
}
inline Condition Equals(std::string parameter, int value) {
    return {std::move(parameter), Condition::Test::Equal, static_cast<float>(value)};
}
inline Condition Above(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Above, value};
}
inline Condition Below(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Below, value};
}
/// Taking the transition clears the trigger.
inline Condition Triggered(std::string trigger) {
    return {std::move(trigger), Condition::Test::Triggered};
}

}  // namespace when

/// The named values that steer a state machine. They need no declaring, and start as 0 or false.
class AnimationParameters {
public:
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    bool Meets(const Condition& condition) const;

private:
    struct Entry {
        std::string name;
        float value;
    };

    std::vector<Entry> entries_;
};

}  // namespace trellis
