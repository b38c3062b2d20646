/*
 * Converts parametric functions and curves to JSON and back, with one list of fields for both
 * directions. `Family` finds the kind, by `typeid` when writing and by the "type" string when
 * reading, and passes the object and an `Archive` to the matching `Fields`. The `Archive` moves
 * each field through `Encode` or `Decode`. A function held in a field goes through
 * `ParametricJson` again, so nested objects take the same path. The key strings are the stored
 * format: a renamed key no longer finds older values.
 */
#include "Common/Math/Geometry/ParametricJson.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Common/Json/VectorConverters.h"
#include "Common/Math/Geometry/Curves/CatmullRom.h"
#include "Common/Math/Geometry/Curves/Helix.h"
#include "Common/Math/Geometry/Curves/Linear.h"
#include "Common/Math/Geometry/Curves/LinearPath.h"
#include "Common/Math/Geometry/Curves/TorusCurve.h"
#include "Common/Math/Geometry/Curves/UniformQuadraticBezier.h"
#include "Common/Math/Geometry/Functions/AlmondParametricFunction.h"
#include "Common/Math/Geometry/Functions/AnimationCurveParametricFunction.h"
#include "Common/Math/Geometry/Functions/ConstantParametricFunction.h"
#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Functions/EllipseParametricFunction.h"
#include "Common/Math/Geometry/Functions/GridParametricFunction.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {
namespace {

using Engine::Json;
using Engine::Vector4;

// The general case, for types that the JSON library converts by itself. The plain overloads below
// win over it for their types. A new one must stand above `Archive`, whose template would not find
// it further down.
template <class T>
Json Encode(const T& value) {
    return value;
}

template <class T>
void Decode(const Json& json, T& value) {
    json.get_to(value);
}

Json Encode(const FunctionPtr& function) {
    return ParametricJson::Write(function);
}

void Decode(const Json& json, FunctionPtr& function) {
    function = ParametricJson::ReadFunction(json);
}

Json Encode(const Engine::Matrix4& matrix) {
    return std::vector{matrix[0], matrix[1], matrix[2], matrix[3]};
}

void Decode(const Json& json, Engine::Matrix4& matrix) {
    // A missing column makes `at` throw, which `Family::Read` reports as a `JsonError`. Columns
    // beyond the fourth are ignored.
    for (int column = 0; column < Engine::Matrix4::length(); ++column) json.at(column).get_to(matrix[column]);
}

Json Encode(const AnimationCurvePtr& curve) {
    if (!curve) return nullptr;
    std::vector<Vector4> keys;
    // A key is packed as x = time, y = value, z = inTangent, w = outTangent. `Decode` unpacks in
    // the same order, so the two must change together.
    for (const auto& key : curve->Keys()) keys.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
    return {{"keys", keys}, {"wrap", curve->GetWrap()}};
}

void Decode(const Json& json, AnimationCurvePtr& curve) {
    std::vector<Engine::Curve::Key> keys;
    for (const Vector4& key : json.at("keys").get<std::vector<Vector4>>()) keys.push_back({key.x, key.y, key.z, key.w});
    auto wrap = Engine::Curve::Wrap::Clamp;
    Engine::ReadField(json, "wrap", wrap);
    curve = std::make_shared<Engine::Curve>(keys, wrap);
}

/// Moves fields between an object and JSON, in either direction, so that each kind lists its fields once.
struct Archive {
    /// Null when writing.
    const Json* source = nullptr;
    Json written;

    template <class T>
    Archive& operator()(const char* key, T& field) {
        // When reading, a field whose key is not found keeps the value that its constructor gave
        // it.
        if (!source) {
            written[key] = Encode(field);
        } else if (const Json* value = Engine::FindField(*source, key)) {
            Decode(*value, field);
        }
        return *this;
    }

    template <class Owner, class Get, class Set>
    void Property(const char* key, Owner& owner, Get get, Set set, const char* formerKey = nullptr) {
        // Works on a copy, as the value is only reachable through its getter and setter. The
        // former key is read first, so the current one wins if both are present: "_width" over
        // "width". Writing uses the current key alone. When reading, the setter runs even if
        // neither key is found, with the value that the getter gave.
        auto value = (owner.*get)();
        if (source && formerKey) (*this)(formerKey, value);
        (*this)(key, value);
        if (source) (owner.*set)(value);
    }
};

// Nothing but the type is stored, so reading gives a default-constructed object.
void Fields(Archive& /*map*/, CustomParametricFunction& /*it*/) {}

void Fields(Archive& map, ConstantParametricFunction& it) {
    map("constant", it.constant);
}

void Fields(Archive& map, AnimationCurveParametricFunction& it) {
    map("xCurve", it.xCurve)("yCurve", it.yCurve)("zCurve", it.zCurve);
}

void Fields(Archive& map, EllipseParametricFunction& it) {
    map("startAngle", it.startAngle)("width", it.width)("height", it.height);
}

void Fields(Archive& map, GridParametricFunction& it) {
    map("width", it.width)("height", it.height);
}

void Fields(Archive& map, AlmondParametricFunction& it) {
    using Almond = AlmondParametricFunction;
    map("startAngle", it.startAngle);
    map.Property("_width", it, &Almond::Width, &Almond::SetWidth, "width");
    map.Property("_xCoeff", it, &Almond::XCoeff, &Almond::SetXCoeff, "xCoeff");
    map.Property("_yCoeff", it, &Almond::YCoeff, &Almond::SetYCoeff, "yCoeff");
}

// The fields that every curve shares. It returns the map, so that a kind can chain its own fields
// onto the call.
Archive& CurveFields(Archive& map, ParametricCurve& it) {
    map.Property("_transformMatrix", it, &ParametricCurve::TransformMatrix, &ParametricCurve::SetTransformMatrix);
    return map("normalProfile", it.normalProfile)("startRatio", it.startRatio)("endRatio", it.endRatio);
}

void Fields(Archive& map, QuadraticBezier& it) {
    CurveFields(map, it)("startPosition", it.startPosition)("endPosition", it.endPosition);
    map("startTangent", it.startTangent)("endTangent", it.endTangent);
}

void Fields(Archive& map, UniformQuadraticBezier& it) {
    // The cast picks the overload for the base. Without it, this function would call itself
    // without end.
    Fields(map, static_cast<QuadraticBezier&>(it));
    map.Property("_NDivision", it, &UniformQuadraticBezier::NDivision, &UniformQuadraticBezier::SetNDivision);
}

void Fields(Archive& map, CatmullRom& it) {
    CurveFields(map, it)("points", it.points)("nSlice", it.nSlice)("isClosed", it.isClosed);
    map("controlPoints", it.controlPoints)("alpha", it.alpha);
}

void Fields(Archive& map, Helix& it) {
    CurveFields(map, it)("nRevolution", it.nRevolution)("parametric", it.parametric);
}

void Fields(Archive& map, Linear& it) {
    CurveFields(map, it)("start", it.start)("end", it.end);
}

void Fields(Archive& map, LinearPath& it) {
    CurveFields(map, it)("points", it.points);
}

void Fields(Archive& map, TorusCurve& it) {
    CurveFields(map, it)("majorRadius", it.majorRadius)("minorRadius", it.minorRadius);
    map("nMajorRevolution", it.nMajorRevolution)("nMinorRevolution", it.nMinorRevolution);
}

/// The kinds of `Base` that have a stored form.
template <class Base, class... Kinds>
struct Family {
    // Takes a non-const object because `Fields` also serves reading. When writing, the fields are
    // only read and no setter is called.
    static Json Write(Base* object) {
        if (!object) return nullptr;
        Archive map;
        const auto write = [&]<class Kind>() {
            map.written["type"] = Engine::TypeName<Kind>();
            Fields(map, static_cast<Kind&>(*object));
            return true;
        };
        // `typeid` compares the exact kind, so a `UniformQuadraticBezier` is not stored as the
        // `QuadraticBezier` it derives from. The chain of `||` stops at the first match, which is
        // why `write` returns true.
        if (((typeid(*object) == typeid(Kinds) && write.template operator()<Kinds>()) || ...)) return map.written;
        throw Engine::NotSupportedError("This kind of curve or function has no stored form");
    }

    // The `try` spans the whole body, so that a missing "type" or a value of the wrong form
    // surfaces as the engine's own error.
    static std::shared_ptr<Base> Read(const Json& json) try {
        if (json.is_null()) return nullptr;
        const auto type = json.at("type").get<std::string>();
        Archive map{&json};
        std::shared_ptr<Base> result;
        // Called with a pointer to the concrete kind, so the right `Fields` is chosen at compile
        // time. Only then is the object stored as a `Base`.
        const auto read = [&](auto object) {
            Fields(map, *object);
            result = object;
            return true;
        };
        // An object is made only for the kind whose name matches. A new kind needs a `Fields`
        // overload above `Family` and a place in the list of `Functions` or `Curves`.
        if (((type == Engine::TypeName<Kinds>() && read(std::make_shared<Kinds>())) || ...)) return result;
        throw Engine::JsonError("Unknown kind of curve or function: " + type);
    } catch (const Json::exception& error) {
        throw Engine::JsonError(error.what());
    }
};

using Functions =
    Family<IParametricFunction, ConstantParametricFunction, AnimationCurveParametricFunction, CustomParametricFunction,
           EllipseParametricFunction, GridParametricFunction, AlmondParametricFunction>;
using Curves =
    Family<ParametricCurve, QuadraticBezier, UniformQuadraticBezier, CatmullRom, Helix, Linear, LinearPath, TorusCurve>;

}  // namespace

// A null function becomes JSON null, which `ReadFunction` turns back into a null pointer. The same
// holds for curves.
Json ParametricJson::Write(const FunctionPtr& function) {
    return Functions::Write(function.get());
}

Json ParametricJson::Write(const CurvePtr& curve) {
    return Curves::Write(curve.get());
}

FunctionPtr ParametricJson::ReadFunction(const Json& json) {
    return Functions::Read(json);
}

CurvePtr ParametricJson::ReadCurve(const Json& json) {
    return Curves::Read(json);
}

}  // namespace Vellamir::Common
