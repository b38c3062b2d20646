/*
 * Turns the rows of the mission table into a JSON list, one object per row and in the same order.
 * BuildMissions copies the cells across and calls Describe to word each mission from the texts. A
 * missing column, a malformed number or a missing term throws, so no partial list is returned.
 */
#include "content/Missions.h"

#include <string>
#include <string_view>

namespace Vellamir::Content {
namespace {

std::string Describe(const Row& mission, const Texts& texts) {
    constexpr std::string_view Goal = "{valueToReach}";

    const std::string key = "Missions/" + mission.Text("Type");
    const auto term = texts.find(key);
    if (term == texts.end()) throw AssetError(mission.place, "there is no term " + key);

    // A copy, since the goal is written into it: "Find {valueToReach} words" with a goal of 5
    // becomes "Find 5 words". Only the first placeholder is replaced.
    std::string description = term->second.Text("English");
    const auto position = description.find(Goal);
    if (position == std::string::npos) throw AssetError(term->second.place, "the text does not state the goal");
    return description.replace(position, Goal.size(), mission.Text("Goal"));
}

}  // namespace

Json BuildMissions(const std::vector<Row>& missions, const Texts& texts) {
    Json configs = Json::array();
    for (const auto& mission : missions) {
        configs.push_back({{"id", mission.Integer("Id")},
                           {"type", mission.Text("Type")},
                           {"valueToReach", mission.Integer("Goal")},
                           {"description", Describe(mission, texts)},
                           {"durationType", mission.Text("Period")},
                           {"reward", mission.Text("Reward")},
                           // Every reward is a consumable, which can be won any number of times.
                           {"rewardIfFirstIsOwned", mission.Text("Reward")},
                           {"minStepToShowNotification", mission.Integer("ToastStep")}});
    }
    return configs;
}

}  // namespace Vellamir::Content
