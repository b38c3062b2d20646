/*
 * Builds subtrees by running the stored function on a fresh root, either as a live copy that is
 * awakened afterwards or as a cached prototype that is not.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {

SceneObject& Template::Instantiate(Handle<SceneObject> parent) const {
    const std::string name = name_ + "(Clone)";
    SceneObject& root = parent ? parent->AddChild(name) : SceneObject::Create(name);
    // Inside another template, it wakes with the rest of that one.
    const bool nested = root.underConstruction_;
    try {
        // `nested` has to be read before this, since `Fill` sets the same flag on the root.
        Fill(root);
    } catch (...) {
        root.DestroyImmediate();
        throw;
    }
    if (!nested) root.Awaken();
    return root;
}

SceneObject& Template::Prototype() const {
    if (!prototype_) {
        auto root = std::make_shared<SceneObject>();
        root->SetName(name_);
        // If this throws, `prototype_` stays empty and the next call builds anew.
        Fill(*root);
        prototype_ = std::move(root);
    }
    return *prototype_;
}

void Template::Fill(SceneObject& root) const {
    if (!build_) throw InvalidOperationError("The template is empty. Action: give it a build function");
    root.underConstruction_ = true;
    build_(root);
}

}  // namespace Vellamir::Engine
