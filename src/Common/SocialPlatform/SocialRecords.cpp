/*
 * Implements the record functions that need the whole store or shared scores.
 */
#include "Common/SocialPlatform/SocialRecords.h"

#include "Common/SocialPlatform/SocialPlatformEditor.h"

namespace Vellamir::Common::SocialPlatform {

void ThrowNoImage() {
    throw Engine::NotImplementedError("The editor's social platform has no images");
}

void LocalUserEditor::LoadFriends(const Callback& callback) {
    friends_ = SocialPlatformEditor::Instance().AllUserProfiles();
    // Filters the copy, so the store keeps its other profiles.
    std::erase_if(friends_, std::not_fn(&UserProfileEditor::IsFriend));
    callback(true);
}

void to_json(Engine::Json& json, const std::shared_ptr<ScoreEditor>& score) {
    json = *score;
}

void from_json(const Engine::Json& json, std::shared_ptr<ScoreEditor>& score) {
    // Makes a new object for each entry read, so pointers are not shared with earlier ones.
    score = std::make_shared<ScoreEditor>(json.get<ScoreEditor>());
}

}  // namespace Vellamir::Common::SocialPlatform
