/*
 * Launches one burst of note sprites on a new object of its own, which is destroyed when the
 * particles are done, so the caller has nothing to keep or tidy up.
 */
#include "art/music_notes.h"

#include "art/palette.h"
#include "engine/render/particle_system.h"

namespace trellis::art {

void PlayNotes(Object& anyObject, Vec3 at, float size, Color color, int count) {
    // Hung on the scene root, so the notes do not depend on `anyObject` staying alive; it only
    // leads to the scene.
    Object& notes = anyObject.SceneRoot().AddChild("Notes", at).SetLocalScale(size);
    // Gravity points up here: drag brakes the first leap, and the notes go on rising.
    notes.Add<ParticleSystem>(ParticleOptions{.burst = count,
                                              .destroyWhenDone = true,
                                              .shape = EmitShape::Cone,
                                              .radius = 0.3F,
                                              .spread = 70,
                                              .lifetime = {0.9F, 1.3F},
                                              .speed = {2, 3.5F},
                                              .gravity = {0, 2, 0},
                                              .drag = 3,
                                              .size = {0.4F, 0.6F},
                                              .angle = {-20, 20},
                                              .spin = {-30, 30},
                                              .colors = {color, Paler(color, 0.5F)},
                                              .sprite = "effects/note",
                                              .sortingOrder = 20});
}

}  // namespace trellis::art
