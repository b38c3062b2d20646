/*
 * Builds the loading screen from a logo and a progress bar, and hands the bar's fill and label to
 * the LoadingScreen component. The tag line appears at the first change of language.
 */
#include "WordSearch/Startup/LoadingScreenTemplate.h"

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/LoadingScreen.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/UI/Menu/Logo.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using namespace Common;

void LoadingScreenTemplate(SceneObject& root) {
    Kit::ScreenFrame(root);

    // This screen is up before the texts are loaded.
    SceneObject& tagLine = *AddLogo(root, 640).Find("TagLine");
    // The logo has to have a child of that name, as the result of Find is dereferenced at once.
    tagLine.SetActive(false);
    Localization::LanguageChanged().Subscribe(&tagLine, [&tagLine] { tagLine.SetActive(true); });

    const Kit::BarParts bar = Kit::Bar(root, "Progress", Kit::At(Anchor::Bottom, {0, 560}, {640, 56}));
    auto& screen = root.Add<LoadingScreen>();
    screen.progressImage = bar.fill;
    screen.progressText = bar.label;
}

}  // namespace Vellamir::WordSearch
