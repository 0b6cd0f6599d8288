#include "engine/physics/draggable.h"

#include "engine/render/camera.h"
#include "support/physics_fixture.h"

namespace trellis {
namespace {

using DraggableTest = PhysicsFixture;

TEST_F(DraggableTest, OnlyAPressOnTheColliderBeginsADrag) {
    const Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    for (Object* target : {&Trigger<BoxCollider>("Block", {2, 1, 0}).object,
                           &Solid<CircleCollider2D>("Disc", {-2, 1, 4}).object}) {
        std::string heard;
        auto& draggable = target->Add<Draggable>();
        draggable.pressed.Connect(draggable, [&] { heard += "press "; });
        draggable.dragged.Connect(draggable, [&] { heard += "drag "; });
        draggable.released.Connect(draggable, [&] { heard += "release"; });
        const Vec2 on = camera.WorldToScreen(target->Position());
        const Vec2 off = camera.WorldToScreen({});
        for (const auto& [at, down] :
             {std::pair(off, true), {on, true}, {on, false}, {on, true}, {off, true}, {off, false}}) {
            services.input.pointer = at;
            services.input.primary.Set(down);
            Frames(1);
        }
        EXPECT_EQ(heard, "press drag release") << target->name;
        draggable.SetEnabled(false);
    }
}

}  // namespace
}  // namespace trellis
