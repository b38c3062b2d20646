/*
 * Views that turn times, versions and frame rates into text are checked through the text they
 * write. The fixture puts a plain text component on an object, and a view either finds it there or
 * is handed it. Changes of format show at once, while countdowns need simulated time to pass, as
 * they refresh by period and not by frame.
 */
#include <vector>

#include "Common/UI/Text/FPSTextDisplay.h"
#include "Common/UI/Text/TimeSpanFromDateTimeOffsetProvider.h"
#include "Common/UI/Text/TimeSpanViewUpdater.h"
#include "Common/UI/Text/VersionView.h"
#include "Engine/Text/Localization.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

// It keeps the last text written, so a test can read what a view shows without any label or font.
struct Sink : Component, ITextView {
    std::string Text() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }

    std::string text;
};

class TextViewsTest : public Testing::EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Text");
    Sink& sink = object.Add<Sink>();
};

TEST_F(TextViewsTest, TheNiceFormatChangesAtEachBoundary) {
    // The pairs sit on both sides of each change of format. A negative time reads as zero, an
    // exact day drops its hours, 90000 is a day and one hour, and 172800 is the first to use the
    // translatable plural.
    const std::pair<int, const char*> cases[] = {{-1, "0s"},        {59, "59s"},       {60, "1:00"},
                                                 {3599, "59:59"},   {3600, "1:00:00"}, {86400, "1d"},
                                                 {90000, "1d 01h"}, {172800, "2 days"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpanView::NiceTimeSpanFormat(TimeSpan::FromSeconds(seconds)), text);
    }
    // The key is the format itself, placeholder included, so the number is filled in after the
    // translation. The language is switched after the loop, which needs English.
    Localization::ImportCsv("Key,English,French,Spanish,Portuguese\n{0} days,{0} days,{0} jours,,\n");
    Localization::SetCurrentLanguageCode("fr");
    EXPECT_EQ(TimeSpanView::NiceTimeSpanFormat(TimeSpan::FromDays(3)), "3 jours");
}

TEST_F(TextViewsTest, TheLatestChoiceOfFormatHolds) {
    auto& view = object.Add<TimeSpanView>();
    view.ShowSample();
    // The view already has its sample when it gets the sink, and writes it straight away. Each
    // later choice also shows without a frame.
    view.SetTextView(sink);
    EXPECT_EQ(sink.text, "13D 04:32:04");
    view.SetTimeSpanFormatter([](TimeSpan) { return "soon"; });
    EXPECT_EQ(sink.text, "soon");
    // The nice format takes over from the custom formatter. At 13 days it leaves out the hours.
    view.SetUseNiceFormat(true);
    EXPECT_EQ(sink.text, "13 days");
    // An explicit format switches the nice one off again, with one warning. The raw string keeps
    // the backslash that marks the colon as literal.
    view.SetTimeSpanFormat(R"({0:mm\:ss})");
    EXPECT_EQ(sink.text, "32:04");
    EXPECT_EQ(log.Take("disabling it automatically"), 1);
    EXPECT_THROW(view.SetTextView({}), ArgumentNullError);
    EXPECT_THROW(view.SetTimeSpanFormatter({}), ArgumentNullError);
}

TEST_F(TextViewsTest, ACountdownRefreshesOnceASecond) {
    TimeSpanFromDateTimeOffsetProvider deadline;
    // With the offset of 2 hours this is 08:01:00.5 in UTC, a little over a minute ahead of the
    // test's clock.
    deadline.dateTime = {DateTime(2024, 3, 5, 10, 1, 0, 500), TimeSpan::FromHours(2)};
    TimeSpanViewUpdater::SetupWithNiceFormat(sink, [&] { return deadline.TimeSpan(); });
    EXPECT_EQ(sink.text, "1:00");
    RunFor(0.9);
    // Less than a minute is left by now, but the second since the last refresh is not over, so the
    // old text stands.
    EXPECT_EQ(sink.text, "1:00");
    RunFor(0.2);
    EXPECT_EQ(sink.text, "59s");

    // Setting up the same sink again reuses its view. A second one would write to the same text.
    TimeSpanViewUpdater::SetupWithNiceFormat(sink, TimeSpan::Zero);
    EXPECT_EQ(object.GetAll<TimeSpanView>().size(), 1);
}

TEST_F(TextViewsTest, ACountdownShowsEverySecondOnceWhateverTheTimeScale) {
    struct Changes : Component, ITextView {
        std::string Text() const override { return shown.empty() ? "" : shown.back(); }
        void SetText(std::string value) override {
            // Repeats are left out, so a refresh that changes nothing does no harm, while a
            // skipped second or a step back shows up in the list.
            if (value != Text()) shown.push_back(std::move(value));
        }
        std::vector<std::string> shown;
    };
    constexpr int Seconds = 600;
    std::vector<std::string> expected;
    // Both ends count, so 601 texts are expected, from "10:00" down to "0s".
    for (int left = Seconds; left >= 0; --left) {
        expected.push_back(TimeSpanView::NiceTimeSpanFormat(TimeSpan::FromSeconds(left)));
    }

    // At scale 0 scaled time stands still, so the countdown has to run on real time to pass.
    for (const float scale : {1.0F, 0.0F}) {
        Time::SetScale(scale);
        // Half a second into a whole one, so a refresh one frame late or early still reads the same.
        const DateTime deadline = DateTime::UtcNow().AddSeconds(Seconds + 0.5);
        auto& changes = SceneObject::Create("Countdown").Add<Changes>();
        TimeSpanViewUpdater::SetupWithNiceFormat(changes, [deadline] { return deadline - DateTime::UtcNow(); });
        // What the new view showed before it had a provider and a format.
        changes.shown.erase(changes.shown.begin(), changes.shown.end() - 1);
        // The last refresh comes at 600 seconds, with half a second left, and reads "0s". The
        // extra quarter lets it happen without reaching another.
        RunFor(Seconds + 0.25);
        EXPECT_EQ(changes.shown, expected) << "at time scale " << scale;
    }
}

TEST_F(TextViewsTest, AnUpdaterWithoutAProviderWarnsOnceAPeriod) {
    object.Add<TimeSpanViewUpdater>();
    // The warnings fall at about 0, 1 and 2 seconds, which makes three.
    RunFor(2.5);
    EXPECT_EQ(log.Take("TimeSpanProvider has not been defined"), 3);
}

TEST_F(TextViewsTest, LabelsFillThemselves) {
    object.Add<VersionView>();
    // The rate gets an object of its own, so that it does not write over the version in the sink.
    const auto& rate = SceneObject::Create("Rate").Add<FPSTextDisplay>();
    RunFor(3);
    EXPECT_EQ(sink.text, "Version " + info.version);
    EXPECT_EQ(rate.Text(), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace Vellamir::Common
