#pragma once

#include <string>

#include "Common/Services/IInitializable.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// Names a parameter, and holds its number from the first scene load on.
class HashParam : public Engine::Asset, public IInitializable {
public:
    static constexpr int NoHash = -1;

    std::string paramName;

    /// `NoHash` for no asset.
    static int ToInt(const HashParam* param) { return param ? param->ParamHash() : NoHash; }

    const std::string& ParamName() const { return paramName; }
    int ParamHash() const { return paramHash_; }
    operator int() const { return paramHash_; }

    Common::InitializationState InitializationState() const override;
    void Initialize() override { paramHash_ = GetHash(); }

protected:
    virtual int GetHash() const = 0;

    void OnActivated() override;

private:
    int paramHash_ = NoHash;
};

/// Its number is the hash of an `Engine::AnimatorId`.
class AnimatorHashParam final : public HashParam {
    int GetHash() const override;
};

/// Its number is a stable hash of the name.
class ShaderHashParam final : public HashParam {
    int GetHash() const override;
};

}  // namespace Vellamir::Common
