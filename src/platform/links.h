#pragma once

#include <functional>
#include <string>

namespace trellis::platform {

// The intent class's own names. NOLINTBEGIN(readability-identifier-naming)
inline constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
inline constexpr const char* ACTION_EDIT = "android.intent.action.EDIT";
// NOLINTEND(readability-identifier-naming)

// A request that another application show `uri`. A plain link has no package.
struct Intent {
    std::string action;
    std::string uri;
    std::string package;
};

class Links {
public:
    void OpenUrl(const std::string& uri) const { StartActivity({ACTION_VIEW, uri, {}}); }
    void StartActivity(const Intent& intent) const {
        if (opener) opener(intent);
    }

    // Without one, nothing is opened.
    std::function<void(const Intent&)> opener;
};

// The desktop has no actions or packages: it gets the URI.
void OpenOnDesktop(const Intent& intent);

}  // namespace trellis::platform
