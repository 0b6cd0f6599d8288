#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace trellis::BallRoad {

struct ColorList {
    Color Ground1;
    Color Ground2;
    Color Obstacle;
    Color PlayerMain;
    Color PlayerSub;
    Color backgroundMain;
    Color backgroundSub;
};

// Fades the road's materials from one colour set to the next.
class ColorManager : public Component {
public:
    void OnStart() override;
    void CallChangeColor();

    MaterialPtr ground1Mat = SharedMaterial();
    MaterialPtr ground2Mat = SharedMaterial();
    MaterialPtr obstacleMat = SharedMaterial({.gloss = 0.7F, .emission = 0.35F});
    MaterialPtr playerMainMat = SharedMaterial({.gloss = 1, .emission = 0.15F});
    MaterialPtr playerSubMat = SharedMaterial({.gloss = 1, .emission = 0.15F});
    MaterialPtr backgroundMainMat = SharedMaterial();
    MaterialPtr backgroundSubMat = SharedMaterial();
    // The last of several is never drawn.
    std::vector<ColorList> colorSets;
    int colorIndex = 0;

private:
    void DrawIndex();
    Sequence Fade(MaterialPtr material, Color end);
};

// Follows the ball down the middle of the road, and never goes back.
class CameraManager : public Component {
public:
    void OnUpdate() override;

    Handle<Object> playerObj;
    float smoothTime = 0.3F;
    float yOffset = 0;
    float zOffset = 0;
    float posX = 0;

private:
    Vec3 velocity_{0};
};

enum class ExplosionType { SPHERE, CUBE };

// Shatters its object into a block of small bodies, which stay in the scene.
class Explosion : public Component {
public:
    void Explode();

    float elementSize = 0.2F;  // A piece's edge, and its mass.
    int elementsInRow = 5;
    float explosionForce = 50;
    float explosionRadius = 4;
    float explosionUpward = 0.4F;
    ExplosionType explosionElement = ExplosionType::SPHERE;
    MaterialPtr material;

private:
    void CreatePieces();
};

}  // namespace trellis::BallRoad
