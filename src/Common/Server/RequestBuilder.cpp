#include "Common/Server/RequestBuilder.h"

#include <algorithm>
#include <string_view>

#include "Engine/Text/Strings.h"

namespace Vellamir::Common {
namespace {

/// The steps "." and "..", which survive encoding and which the client resolves against the path before them.
auto CountDotSteps(std::string_view path) {
    return std::ranges::count_if(Engine::Strings::Split(path.substr(0, path.find('?')), '/'),
                                 [](const std::string& step) { return step == "." || step == ".."; });
}

}  // namespace

RequestBuilder::RequestBuilder(std::string baseUrl, std::string pathTemplate)
    : baseUrl_(std::move(baseUrl)), pathTemplate_(std::move(pathTemplate)) {}

std::string RequestBuilder::GetFullUrlRequest() const {
    const std::string path = FillTemplate();
    if (CountDotSteps(path) > CountDotSteps(pathTemplate_)) {
        throw Engine::ArgumentError("A parameter of \"" + pathTemplate_ + "\" would leave its path");
    }
    return baseUrl_ + path + (queries_.empty() ? "" : "?" + EncodeForm(queries_));
}

void RequestBuilder::Set(Form& fields, std::string name, std::string value) {
    const auto field = std::ranges::find(fields, name, &Form::value_type::first);
    if (field == fields.end()) {
        fields.emplace_back(std::move(name), std::move(value));
    } else {
        field->second = std::move(value);
    }
}

std::string RequestBuilder::FillTemplate() const {
    // One pass, so that a value is never searched for the names of other parameters.
    std::string path;
    for (std::string_view rest = pathTemplate_; !rest.empty();) {
        const auto param = std::ranges::find_if(
            pathParams_, [&](const auto& field) { return !field.first.empty() && rest.starts_with(field.first); });
        const bool isParam = param != pathParams_.end();
        path += isParam ? Engine::PercentEncode(param->second) : std::string(1, rest.front());
        rest.remove_prefix(isParam ? param->first.size() : 1);
    }
    return path;
}

}  // namespace Vellamir::Common
