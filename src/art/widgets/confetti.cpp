/*
 * Launches a fixed set of paper pieces when shown and moves them by hand in each update until the
 * time is up. OnEnable resets their places, speeds and the age, so a new showing restarts the
 * burst.
 */
#include "art/widgets/confetti.h"

#include "art/palette.h"
#include "engine/ui/image.h"

namespace trellis::art {
namespace {

constexpr unsigned kPieces = 70;
constexpr float kGravity = 750;
constexpr float kDrag = 2.2F;

}  // namespace

void Confetti::OnEnable() {
    // Creates pieces only at the first showing; later ones reuse them.
    for (unsigned i = pieces_.size(); i < kPieces; ++i) {
        pieces_.push_back({AddRect(object, "Piece", {.size = {26, 16}}).object.Add<Image>(PlayColor(i))});
    }
    age_ = 0;
    const Vec2 corner = CanvasSize(GetWorld()) / 2.F;
    float side = 1;
    for (Piece& piece : pieces_) {
        side = -side;
        piece.image->object.SetLocalPosition({side * corner.x, -corner.y, 0});
        // Always inwards: the first piece starts at the left with side -1 and so flies right.
        piece.velocity = {-side * random_.Range(0.3F, 2.6F) * corner.x, random_.Range(1300.F, 2900.F)};
        piece.spin = random_.Range(4.F, 11.F);
    }
}

void Confetti::OnUpdate() {
    if (age_ > kSeconds) return;
    const float seconds = Time().RealDelta();
    age_ += seconds;
    for (Piece& piece : pieces_) {
        // Dividing by the drag, rather than subtracting it, cannot reverse the velocity in a long
        // frame.
        piece.velocity = (piece.velocity - Vec2(0, kGravity * seconds)) / (1 + kDrag * seconds);
        const float turn = piece.spin * age_;
        Object& paper = piece.image->object;
        paper.SetLocalPosition(paper.LocalPosition() + Vec3(piece.velocity * seconds, 0));
        paper.SetLocalEuler({0, 0, turn * 25}).SetLocalScale({1, 0.2F + std::abs(std::cos(turn)), 1});
    }
}

}  // namespace trellis::art
