#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/body/body_pose.h"
#include "platform/body/simulated_feeds.h"
#include "platform/body/skeleton.h"
#include "platform/camera/frame.h"

namespace trellis::playtest {

// Where the drawn player stands, each room a trouble that living rooms have.
enum class Room {
    Plain,
    Dim,      // A third of the light, and the sensor's noise that comes with it.
    Backlit,  // A bright window behind the player, whom the camera's exposure leaves dark.
    Busy,     // Somebody smaller walks across behind the player every few seconds.
    Grainy,   // Strong video compression.
};

// Throws std::runtime_error for a name that is no room.
Room RoomNamed(const std::string& name);
const char* RoomName(Room room);

// A camera's picture in linear light, 0..1 a channel, top row first.
struct Canvas {
    glm::ivec2 size{0};
    std::vector<glm::vec3> pixels;

    Canvas() = default;
    explicit Canvas(glm::ivec2 pictureSize) : size(pictureSize), pixels(std::size_t(size.x) * size.y) {}
    glm::vec3& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    // Gamma-encoded, as a camera sends it, with noise added to its bytes from `noiseFrom` on, in a loop.
    platform::Frame ToFrame(std::span<const std::int8_t> noise = {}, std::size_t noiseFrom = 0) const;
};

// From body space, which is mirrored, to the camera's own picture of that size, which is not.
glm::vec2 ToPicture(glm::vec2 body, glm::ivec2 pictureSize);

// Colours of one person, so that the player and a passer-by differ.
struct Outfit {
    glm::vec3 skin;
    glm::vec3 hair;
    glm::vec3 shirt;
    glm::vec3 trousers;
    glm::vec3 shoes;
};

Outfit PlayerOutfit();
Outfit PasserByOutfit();

// Draws a grown-up, seen from the front and lit from the front left, whose landmarks are `pose`: head,
// neck and face, a short-sleeved shirt, trousers, bare forearms, hands and shoes. Its sizes follow the
// pose's own, so a child or a far player is drawn smaller. A pose with a point that is not finite draws
// nothing.
void DrawPerson(Canvas& canvas, const BodyPose& pose, const Outfit& outfit, float light = 1);

// Paints a room of one kind, with a person in it, frame after frame, on the simulated clock.
class RoomPainter {
public:
    static constexpr glm::ivec2 kPictureSize{480, 360};

    RoomPainter(Room room, std::uint32_t seed);

    // The picture at `seconds` from the first, with the player where `player` has them (nobody if null).
    platform::Frame Paint(const std::optional<BodyPose>& player, double seconds);
    // The same before it is encoded, to draw on.
    Canvas PaintCanvas(const std::optional<BodyPose>& player, double seconds);

private:
    void PaintWalls();
    std::optional<BodyPose> PasserBy(double seconds);

    Room room_;
    platform::BodyChance chance_;
    Canvas background_;
    std::vector<std::int8_t> noise_;
    // Light added to each pixel over the player; empty for none.
    std::vector<glm::vec3> glare_;
    int frames_ = 0;
    platform::Skeleton walker_;
    double walkerSeconds_ = 0;
};

}  // namespace trellis::playtest
