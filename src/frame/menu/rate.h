#pragma once

#include <array>

#include "engine/scene/component.h"

namespace trellis {

// The rating pop-up. Five stars lead to the rating page of the build's store.
class Rate : public Component {
public:
    static constexpr int kStars = 5;

    // `index` is 0..4.
    void SetStars(int index);
    void RateOK();
    // Opens the maker's page in the Cafe Bazaar app.
    void MoreCafe();

    std::array<Handle<Object>, kStars> stars;
    Handle<Object> btn;

private:
    void OpenRatingPage();

    int _RateNum = 0;
};

}  // namespace trellis
