#include "art/figure/dressing.h"

namespace trellis::art {
namespace {

class JointLink : public Component {
public:
    JointLink(Object& joint, const JointMapping& mapping) : joint_(joint), mapping_(mapping) {}

    void OnLateUpdate() override {
        joint_->SetLocalRotation(mapping_.before * object.LocalRotation() * mapping_.after);
    }

private:
    Handle<Object> joint_;
    const JointMapping mapping_;
};

// What a figure's variants have put on it so far.
struct Worn : Component {
    Look look;
};

class Outfit : public Component {
public:
    Outfit(Variant variant, const Look& look) : variant_(variant), look_(look) {}

    void OnEnable() override {
        Object& figure = *object.Parent();
        Look& worn = figure.Require<Worn>().look;
        // Copied before a Body overwrites the record, so that a Body keeps the hair already worn
        // and a Hair changes only its style and colour.
        const Look hair = variant_ == Variant::Hair ? look_ : worn;
        if (variant_ == Variant::Body) worn = look_;
        worn.hair = hair.hair;
        worn.hairColor = hair.hairColor;
        worn.hat = Hat::None;
        figure.Require<Figure>().SetLook(worn);
    }

private:
    const Variant variant_;
    const Look look_;
};

}  // namespace

Object& LinkJoint(Figure& figure, Object& joint, const JointMapping& mapping) {
    // Otherwise the animator and the link would both write this joint's rotation.
    figure.animator->SetDriven(joint, false);
    return figure.object.AddChild(joint.name + "Link").Add<JointLink>(joint, mapping).object;
}

Object& AddVariant(Figure& figure, Variant variant, const Look& look) {
    if (!figure.object.Get<Worn>()) figure.object.Add<Worn>();
    return figure.object.AddChild("Variant").SetActive(false).Add<Outfit>(variant, look).object;
}

}  // namespace trellis::art
